#pragma once

#include <memory>
#include <optional>

#include "AVFoundation/AVPlayer.h"
#include "AVKit/AVPlayerViewController.h"
#include "Assemblys/Modules/WelcomeMasterpiece/WelcomeMasterpieceItem.h"
#include "Foundation/NotificationCenter.h"
#include "UIKit/UICollectionViewCell.h"
#include "UIKit/UILabel.h"

// One card: its video, muted and looping without controls in a rounded frame, over its caption. A cell keeps the
// video it was first given when it is reused; only its caption follows the item.
class WelcomeMasterpieceCell final : public UICollectionViewCell {
public:
    NS_RUNTIME_NAME("Orvelle.WelcomeMasterpieceCell")
    using UICollectionViewCell::UICollectionViewCell;
    ~WelcomeMasterpieceCell() override;

    std::shared_ptr<UIView> childView;
    std::shared_ptr<AVPlayer> player;
    std::shared_ptr<AVPlayerViewController> playerController = std::make_shared<AVPlayerViewController>();
    std::shared_ptr<UILabel> titleLabel;

    void awakeFromNib() override;
    void configure(const WelcomeMasterpieceItem& item);
    // Plays the video again from its start.
    void restartVideo();

private:
    std::optional<NotificationCenter::ObserverToken> endObservation_;
};
