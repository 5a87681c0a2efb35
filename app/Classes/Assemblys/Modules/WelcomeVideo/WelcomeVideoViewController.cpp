/*
 * Plays the bundled video under a transparent tap view and reports one ending to the output.
 * Loading the view sets up the player, then the tap, then tells the output it is ready. The tap,
 * the end notification and the fallback for an unplayable video all lead to didFinishVideo, where
 * finished_ lets only the first through.
 */
#include "Assemblys/Modules/WelcomeVideo/WelcomeVideoViewController.h"

#include "Common/Views/Extensions/UIColorHex.h"
#include "Dispatch/DispatchQueue.h"
#include "Resources/R.h"

WelcomeVideoViewController::~WelcomeVideoViewController() {
    // The token is empty when no video was found, because setupPlayer then returns before anything
    // is observed.
    if (endObservation_) NotificationCenter::defaultCenter().removeObserver(*endObservation_);
}

void WelcomeVideoViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    setupPlayer();
    // The screen owns cleanView, so a strong capture here would be a cycle that keeps both alive.
    cleanView->addTapGesture([self = weakAs<WelcomeVideoViewController>()] {
        if (const auto screen = self.lock()) screen->didFinishVideo();
    });
    output->viewIsReady();
}

void WelcomeVideoViewController::setupPlayer() {
    const auto url = R::file::welcomeVideoMp4();
    if (!url) {
        finishSoon();
        return;
    }
    playerController->setShowsPlaybackControls(false);
    playerController->setRequiresLinearPlayback(true);
    const auto& playerView = playerController->view();
    playerView->setAccessibilityIdentifier("playerView");
    playerView->setFrame(view()->bounds());
    playerController->setVideoGravity(AVLayerVideoGravity::resizeAspectFill);
    playerView->setBackgroundColor(colorWithHex("0D0D0D"));
    cleanView->setAccessibilityIdentifier("cleanView");
    cleanView->setFrame(view()->bounds());
    view()->addSubview(playerView);
    cleanView->setBackgroundColor(UIColor::clear());
    playerView->setUserInteractionEnabled(false);
    // Added after the player's view so that it lies on top and receives the tap.
    view()->addSubview(cleanView);
    if (!startPlaying(*url)) finishSoon();
}

bool WelcomeVideoViewController::startPlaying(const URL& url) {
    player = std::make_shared<AVPlayer>(url);
    playerController->setPlayer(player);
    playerController->player()->play();
    const auto& item = player->currentItem();
    // Observing this item alone keeps the end of some other video from ending this screen.
    endObservation_ = NotificationCenter::defaultCenter().addObserver(
        AVPlayerItemDidPlayToEndTimeNotification, item.get(), &DispatchQueue::main(),
        [self = weakAs<WelcomeVideoViewController>()](const Notification&) {
            if (const auto screen = self.lock()) screen->didFinishVideo();
        });
    return item->status() == AVPlayerItemStatus::readyToPlay;
}

void WelcomeVideoViewController::finishSoon() {
    // Queued rather than called directly, so that viewDidLoad can report viewIsReady before the
    // output hears of the end.
    DispatchQueue::main().async([self = weakAs<WelcomeVideoViewController>()] {
        if (const auto screen = self.lock()) screen->didFinishVideo();
    });
}

void WelcomeVideoViewController::didFinishVideo() {
    if (finished_) return;
    // Set before the teardown and the output call, so an ending that arrives during either is
    // ignored.
    finished_ = true;
    playerController->willMoveToParent(nullptr);
    playerController->view()->removeFromSuperview();
    playerController->removeFromParent();
    player.reset();
    // The old controller also holds the player, so resetting the member alone would not release
    // it.
    playerController = std::make_shared<AVPlayerViewController>();
    // Comes last, since the output may let go of this screen; the callers' locked pointers keep it
    // alive until the call returns.
    output->didFinishVideo();
}
