/*
 * Declares the waiting screen's views, its output and the show methods through which the presenter
 * fills it. The output and the views must be set before viewDidLoad, which uses them without a
 * null check.
 */
#pragma once

#include <memory>

#include "Assemblys/Modules/GenerationTime/GenerationTimeProtocols.h"
#include "Common/TabBarPresenter/TabScreenLink.h"
#include "UIKit/UIButton.h"
#include "UIKit/UIImageView.h"
#include "UIKit/UILabel.h"

// The waiting screen: the time left as the server words it, the period picture, and the hide button.
class GenerationTimeViewController final : public UIViewController, public GenerationTimeViewInput {
public:
    NS_RUNTIME_NAME("Orvelle.GenerationTimeViewController")

    std::shared_ptr<GenerationTimeViewOutput> output;
    std::shared_ptr<UIView> circleView;
    // Holds the ring picture; it is never cleared, only replaced.
    std::shared_ptr<UIImageView> progressCircleView;
    std::shared_ptr<UILabel> titleLabel;
    // Starts with the avatar subtitle, which the wallpaper variant overwrites.
    std::shared_ptr<UILabel> subLabel;
    std::shared_ptr<UILabel> leftTimeLabel;
    std::shared_ptr<UILabel> leftTimeSubLabel;
    // Its mask is rebuilt on each layout, since a mask path does not resize with its view.
    std::shared_ptr<UIView> bottomView;
    std::shared_ptr<UIButton> hideButton;
    // Used at load to ask for the dark style.
    TabScreenLink customTabBarController;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    void setScreenTitle(const std::string& title) override;
    void showLeftTime(const std::string& text) override;
    void showPeriod(std::int64_t minutes) override;
    void showSubtitle(const std::string& text) override;

private:
    void setUpViews();
    void setUpActions();
};
