/*
 * Shows a card in two steps: waking from the nib places the player's view in the rounded frame,
 * then configure sets the caption and, the first time a URL is present, the video. The end
 * notification of that video calls restartVideo, which makes it loop, and the destructor removes
 * the observer.
 */
#include "Assemblys/Modules/WelcomeMasterpiece/WelcomeMasterpieceCell.h"

#include "Common/Views/Extensions/UIViewInspectable.h"
#include "Resources/R.h"

WelcomeMasterpieceCell::~WelcomeMasterpieceCell() {
    // The token is empty in a cell that was never given a video.
    if (endObservation_) NotificationCenter::defaultCenter().removeObserver(*endObservation_);
}

void WelcomeMasterpieceCell::awakeFromNib() {
    UICollectionViewCell::awakeFromNib();
    playerController->setShowsPlaybackControls(false);
    playerController->setRequiresLinearPlayback(true);
    const auto& playerView = playerController->view();
    playerView->setFrame(childView->bounds());
    // As a controller's own view, it follows the frame it is placed in.
    playerView->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() | UIViewAutoresizing::flexibleHeight());
    playerController->setVideoGravity(AVLayerVideoGravity::resizeAspectFill);
    // Index 0 puts the video behind whatever else childView holds.
    childView->insertSubview(playerView, 0);
    setCornerRadius(*childView, 15);
    // The player's view is a subview, so without clipping its square corners would show past the
    // rounded ones.
    childView->setClipsToBounds(true);
    titleLabel->setFont(R::font::golosTextRegular(16));
}

void WelcomeMasterpieceCell::configure(const WelcomeMasterpieceItem& item) {
    titleLabel->setText(item.title);
    // A reused cell leaves here with its player kept, which also prevents a second observer from
    // replacing the token of the first.
    if (!item.url || player) return;
    player = std::make_shared<AVPlayer>(*item.url);
    player->setMuted(true);
    playerController->setPlayer(player);
    playerController->player()->play();
    // Bound to this player's own item, so the end of another card's video does not restart this
    // one.
    endObservation_ = NotificationCenter::defaultCenter().addObserver(
        AVPlayerItemDidPlayToEndTimeNotification, player->currentItem().get(), nullptr,
        [self = weakAs<WelcomeMasterpieceCell>()](const Notification&) {
            if (const auto cell = self.lock()) cell->restartVideo();
        });
}

void WelcomeMasterpieceCell::restartVideo() {
    if (!player) return;
    // A player that has reached the end stays there, so it has to be moved back before it can play
    // again.
    player->seek(CMTime::zero());
    player->play();
}
