/*
 * Shows the waiting screen and turns the minutes left into a ring picture. Loading sets the fixed
 * texts, fonts and defaults first and then tells the output, which answers with the order's values
 * through the show methods. The hide tap goes to the output as well, and each layout pass rounds
 * the bottom panel again.
 */
#include "Assemblys/Modules/GenerationTime/GenerationTimeViewController.h"

#include "Assemblys/Modules/GenerationTime/GenerationTimePeriod.h"
#include "Common/Views/Extensions/UIViewAnimations.h"
#include "Common/Views/Extensions/UIViewInspectable.h"
#include "Resources/R.h"

namespace {
constexpr CGFloat bottomCornerRadius = 20;
// The panel sits at the bottom of the screen, so only its upper corners are rounded.
constexpr UIRectCorner bottomViewCorners = UIRectCorner::topLeft() | UIRectCorner::topRight();

std::shared_ptr<UIImage> periodImage(GenerationPeriod period) {
    switch (period) {
        case GenerationPeriod::first: return R::image::firstPeriod();
        case GenerationPeriod::second: return R::image::secondPeriod();
        case GenerationPeriod::third: return R::image::thirdPeriod();
        case GenerationPeriod::last: return R::image::lastPeriod();
    }
    // Reached only by a value outside the enumerators.
    return nullptr;
}
}  // namespace

void GenerationTimeViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    setUpViews();
    setUpActions();
    // Must come last: the output may replace the subtitle and the picture at once, and a later
    // set-up would put the defaults back.
    output->viewIsReady();
}

void GenerationTimeViewController::viewDidLayoutSubviews() {
    UIViewController::viewDidLayoutSubviews();
    // The mask is made for the bounds it is given, so it follows every change of size.
    roundCorners(*bottomView, bottomViewCorners, bottomCornerRadius);
}

void GenerationTimeViewController::setUpViews() {
    // Half the height as the radius makes a square view a circle; it is taken once, from the
    // bounds at load.
    setCornerRadius(*circleView, circleView->bounds().height() / 2);
    circleView->setClipsToBounds(true);
    leftTimeLabel->setFont(R::font::golosTextDemiBold(48));
    leftTimeSubLabel->setText(R::string("generation.time.until.generate.title"));
    leftTimeSubLabel->setFont(R::font::golosTextRegular(14));
    // The default that stays when the measure chooses no picture, as with 10 minutes.
    progressCircleView->setImage(R::image::thirdPeriod());
    titleLabel->setText(R::string("generation.time.title"));
    titleLabel->setFont(R::font::golosTextDemiBold(24));
    subLabel->setText(R::string("generation.time.avatars.sub.title"));
    subLabel->setFont(R::font::golosTextRegular(16));
    setCornerRadius(*hideButton, 10);
    hideButton->setTitle(R::string("generation.time.hide.button.title"), UIControl::State::normal);
    hideButton->titleLabel()->setFont(R::font::golosTextMedium(16));
    roundCorners(*bottomView, bottomViewCorners, bottomCornerRadius);
    customTabBarController.setNavigationRootInterfaceStyle(*this, UIUserInterfaceStyle::dark);
}

void GenerationTimeViewController::setUpActions() {
    // The button is owned by this controller, so the weak capture avoids a cycle.
    hideButton->onTap([self = weakAs<GenerationTimeViewController>()] {
        if (const auto controller = self.lock()) controller->output->didTapHide();
    });
}

void GenerationTimeViewController::setScreenTitle(const std::string& title) { setTitle(title); }

void GenerationTimeViewController::showLeftTime(const std::string& text) { leftTimeLabel->setText(text); }

void GenerationTimeViewController::showPeriod(std::int64_t minutes) {
    // 15 minutes measure about 2.67 and give the second picture; 10 measure exactly 4, give
    // nothing, and leave the image as it is.
    if (const auto period = generationPeriod(generationPeriodMeasure(minutes))) {
        progressCircleView->setImage(periodImage(*period));
    }
}

void GenerationTimeViewController::showSubtitle(const std::string& text) { subLabel->setText(text); }
