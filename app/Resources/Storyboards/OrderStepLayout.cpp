/*
 * Builds the shared frame of an order step: it creates the bars, buttons and title, adds them to
 * the root with the caller's content, and then pins everything with one batch of constraints. The
 * vertical chain runs from the close button through the title and the content to the continue
 * button, and the bars hang on the close button's centre. The views are handed back so that the
 * screen can store them as its outlets.
 */
#include "Resources/Storyboards/OrderStepLayout.h"

#include "Common/Views/Extensions/UIColorHex.h"
#include "Resources/R.h"

namespace {
constexpr int orderStepCount = 3;
constexpr CGFloat stepMargin = 20;
constexpr CGFloat stepBarWidth = 40;
constexpr CGFloat stepBarHeight = 4;
constexpr CGFloat stepBarSpacing = 6;

// Bars with an index below stepsDone are dark: 2 gives dark, dark, light. Zero or less leaves them
// all light, and 3 or more makes them all dark. Their order in the collection is their order from
// left to right.
std::vector<std::shared_ptr<UIView>> makeBars(platform::InterfaceBuilder& builder, int stepsDone) {
    std::vector<std::shared_ptr<UIView>> bars;
    for (int step = 0; step < orderStepCount; ++step) {
        auto bar = builder.make<UIView>();
        bar->setBackgroundColor(colorWithHex(step < stepsDone ? "1E1E1E" : "E3E3E3"));
        bar->setTranslatesAutoresizingMaskIntoConstraints(false);
        bars.push_back(std::move(bar));
    }
    return builder.outletCollection("barViews", std::move(bars));
}
}  // namespace

OrderStepViews layOutOrderStep(platform::InterfaceBuilder& builder, UIView& root, int stepsDone,
                               const std::shared_ptr<UIView>& content) {
    root.setBackgroundColor(UIColor::white());
    // The braces fill the struct by position, so these values have to follow the order of its
    // members.
    OrderStepViews views{makeBars(builder, stepsDone), builder.makeOutlet<UIButton>("closeButton"),
                         builder.makeOutlet<UILabel>("titleLabel"), builder.makeOutlet<UIButton>("continueButton")};

    views.closeButton->setTitle("\u00D7", UIControl::State::normal);
    views.closeButton->setTitleColor(colorWithHex("1E1E1E"), UIControl::State::normal);
    views.closeButton->titleLabel()->setFont(R::font::golosTextRegular(34));
    views.titleLabel->setTextColor(colorWithHex("1E1E1E"));
    views.continueButton->setBackgroundColor(colorWithHex("1E1E1E"));
    views.continueButton->setTitleColor(UIColor::white(), UIControl::State::normal);

    // In the order of their constraints: a view is placed after the views it is placed against.
    for (const auto& view : {std::static_pointer_cast<UIView>(views.closeButton),
                             std::static_pointer_cast<UIView>(views.titleLabel),
                             std::static_pointer_cast<UIView>(views.continueButton), content}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        root.addSubview(view);
    }
    for (const auto& bar : views.barViews) root.addSubview(bar);

    const auto& safeArea = root.safeAreaLayoutGuide();
    const auto& close = views.closeButton;
    // Measured from the top of the safe area, the close button spans 4 to 48 and the title starts
    // at 64. At the bottom the continue button takes 56 points above a gap of 16, so the content
    // ends 88 above the safe area's edge. The title has no height constraint: its text sets its
    // height and the content takes what remains.
    std::vector<std::shared_ptr<NSLayoutConstraint>> constraints{
        close->leadingAnchor().constraintEqualTo(safeArea->leadingAnchor(), 8),
        close->topAnchor().constraintEqualTo(safeArea->topAnchor(), 4),
        close->widthAnchor().constraintEqualToConstant(44),
        close->heightAnchor().constraintEqualToConstant(44),
        views.titleLabel->leadingAnchor().constraintEqualTo(safeArea->leadingAnchor(), stepMargin),
        views.titleLabel->trailingAnchor().constraintEqualTo(safeArea->trailingAnchor(), -stepMargin),
        views.titleLabel->topAnchor().constraintEqualTo(close->bottomAnchor(), 16),
        content->leadingAnchor().constraintEqualTo(safeArea->leadingAnchor()),
        content->trailingAnchor().constraintEqualTo(safeArea->trailingAnchor()),
        content->topAnchor().constraintEqualTo(views.titleLabel->bottomAnchor(), 16),
        content->bottomAnchor().constraintEqualTo(views.continueButton->topAnchor(), -16),
        views.continueButton->leadingAnchor().constraintEqualTo(safeArea->leadingAnchor(), stepMargin),
        views.continueButton->trailingAnchor().constraintEqualTo(safeArea->trailingAnchor(), -stepMargin),
        views.continueButton->bottomAnchor().constraintEqualTo(safeArea->bottomAnchor(), -16),
        views.continueButton->heightAnchor().constraintEqualToConstant(56),
    };
    // The bars sit in a row centred on the screen, level with the close button.
    const CGFloat rowWidth = orderStepCount * stepBarWidth + (orderStepCount - 1) * stepBarSpacing;
    for (std::size_t index = 0; index < views.barViews.size(); ++index) {
        const auto& bar = views.barViews[index];
        const CGFloat offset =
            -rowWidth / 2 + stepBarWidth / 2 + static_cast<CGFloat>(index) * (stepBarWidth + stepBarSpacing);
        constraints.push_back(bar->centerXAnchor().constraintEqualTo(safeArea->centerXAnchor(), offset));
        constraints.push_back(bar->centerYAnchor().constraintEqualTo(close->centerYAnchor()));
        constraints.push_back(bar->widthAnchor().constraintEqualToConstant(stepBarWidth));
        constraints.push_back(bar->heightAnchor().constraintEqualToConstant(stepBarHeight));
    }
    // Activation waits until every view is under the root, since constraints between views without
    // a common ancestor are invalid.
    NSLayoutConstraint::activate(constraints);
    return views;
}
