#pragma once

#include <memory>
#include <optional>

#include "AVFoundation/AVPlayer.h"
#include "AVKit/AVPlayerViewController.h"
#include "Assemblys/Modules/WelcomeVideo/WelcomeVideoProtocols.h"
#include "Foundation/NotificationCenter.h"
#include "UIKit/UIViewController.h"

// The app's video over the whole screen, without controls, under a transparent view that takes the tap. The video's
// end or the first tap, whichever comes first, takes the player down and ends the flow.
class WelcomeVideoViewController final : public UIViewController, public WelcomeVideoViewInput {
public:
    NS_RUNTIME_NAME("Orvelle.WelcomeVideoViewController")

    ~WelcomeVideoViewController() override;

    std::shared_ptr<WelcomeVideoViewOutput> output;
    std::shared_ptr<AVPlayer> player;
    std::shared_ptr<AVPlayerViewController> playerController = std::make_shared<AVPlayerViewController>();
    std::shared_ptr<UIView> cleanView = UIView::make();

    void viewDidLoad() override;
    void setScreenTitle(const std::string& title) override { setTitle(title); }

    void setupPlayer();
    // The one ending behind both the video's end and the tap; it acts only the first time.
    void didFinishVideo();

private:
    // Plays the video at `url` in the player controller; false when it cannot be played.
    bool startPlaying(const URL& url);
    // A video that is missing or cannot be played ends the flow as if it had ended at once, on the next turn of the
    // main queue, so the flow is never left on a screen that nothing can end.
    void finishSoon();

    std::optional<NotificationCenter::ObserverToken> endObservation_;
    bool finished_ = false;
};
