/*
 * Registers the GenerationTime scene during static initialization and lays it out with
 * constraints. The scene's lambda makes the dark root, then one function fills the upper area and
 * another the panel at the bottom; both store their outlets in the controller and attach them to
 * the root. The small helpers split the work on a view: one makes a label, one ties the sides, one
 * sets the top and the height. They must be applied after the view is in the tree, because UIKit
 * constraints need a common ancestor.
 */
#include "Assemblys/Modules/GenerationTime/GenerationTimeViewController.h"
#include "Common/Modules/StoryboardInstantiation.h"
#include "Resources/Storyboards/DarkScreenLayout.h"
#include "Common/Views/Extensions/UIColorHex.h"

namespace generation_time_storyboard {
// The waiting screen on black: the period ring in a dark disc near the top with the time left under it, and a dark
// panel along the bottom with the title, the explanation and the hide button.
constexpr CGFloat circleSize = 200;
// Side inset of the texts and the button; the panel itself runs from edge to edge.
constexpr CGFloat margin = 24;
// Measured up from the bottom of the safe area, not from the bottom of the screen.
constexpr CGFloat panelHeight = 250;

// Returns a label with no frame and no parent. Autoresizing translation is switched off, so the
// caller has to add it to a view and constrain it before it has a place.
std::shared_ptr<UILabel> makeCentredLabel(platform::InterfaceBuilder& builder, std::string_view outlet,
                                          const UIColor& color) {
    auto label = builder.makeOutlet<UILabel>(outlet);
    label->setTextColor(color);
    label->setTextAlignment(NSTextAlignment::center);
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    return label;
}

// Ties only the left and right edges. It leaves the view's autoresizing translation alone, so the
// caller must have switched that off beforehand, or the generated constraints would conflict with
// these.
void pinSides(UIView& view, UIView& container, CGFloat inset) {
    NSLayoutConstraint::activate({view.leftAnchor().constraintEqualTo(container.leftAnchor(), inset),
                                  view.rightAnchor().constraintEqualTo(container.rightAnchor(), -inset)});
}

// The top is given as an anchor, so a view can hang from its container's top edge or from the
// bottom of the view above it. Together with pinSides this fixes position and size completely.
void pin(UIView& view, NSLayoutYAxisAnchor top, CGFloat offset, CGFloat height) {
    NSLayoutConstraint::activate({view.topAnchor().constraintEqualTo(top, offset),
                                  view.heightAnchor().constraintEqualToConstant(height)});
}

void buildTimeArea(GenerationTimeViewController& self, platform::InterfaceBuilder& builder, UIView& root) {
    self.circleView = builder.makeOutlet<UIView>("circleView", CGRect(0, 0, circleSize, circleSize));
    self.circleView->setBackgroundColor(colorWithHex("1E1E1E"));
    self.circleView->setTranslatesAutoresizingMaskIntoConstraints(false);
    self.progressCircleView = builder.makeOutlet<UIImageView>("progressCircleView", CGRect(0, 0, 120, 120));
    self.progressCircleView->setContentMode(UIViewContentMode::scaleAspectFit);
    self.progressCircleView->setTranslatesAutoresizingMaskIntoConstraints(false);
    self.circleView->addSubview(self.progressCircleView);
    // The ring is centred in the disc by its two centre lines, so it stays in the middle whatever
    // the disc's size.
    NSLayoutConstraint::activate(
        {self.progressCircleView->centerXAnchor().constraintEqualTo(self.circleView->centerXAnchor()),
         self.progressCircleView->centerYAnchor().constraintEqualTo(self.circleView->centerYAnchor())});

    self.leftTimeLabel = makeCentredLabel(builder, "leftTimeLabel", UIColor::white());
    self.leftTimeSubLabel = makeCentredLabel(builder, "leftTimeSubLabel", colorWithHex("8F8F8F"));
    root.addSubview(self.circleView);
    root.addSubview(self.leftTimeLabel);
    root.addSubview(self.leftTimeSubLabel);

    // Clear of a navigation bar, should the flow show one.
    NSLayoutConstraint::activate({self.circleView->centerXAnchor().constraintEqualTo(root.centerXAnchor()),
                                  self.circleView->topAnchor().constraintEqualTo(
                                      root.safeAreaLayoutGuide()->topAnchor(), 64)});
    // The labels form a chain below the disc: the time takes 20 to 78 under its lower edge, and
    // the smaller line starts 2 lower, at 80, and ends at 100. Moving the disc moves both.
    pinSides(*self.leftTimeLabel, root, margin);
    pin(*self.leftTimeLabel, self.circleView->bottomAnchor(), 20, 58);
    pinSides(*self.leftTimeSubLabel, root, margin);
    pin(*self.leftTimeSubLabel, self.leftTimeLabel->bottomAnchor(), 2, 20);
}

void buildBottomPanel(GenerationTimeViewController& self, platform::InterfaceBuilder& builder, UIView& root) {
    self.bottomView = builder.makeOutlet<UIView>("bottomView");
    self.bottomView->setBackgroundColor(colorWithHex("1E1E1E"));
    self.bottomView->setTranslatesAutoresizingMaskIntoConstraints(false);
    root.addSubview(self.bottomView);
    pinSides(*self.bottomView, root, 0);
    // The top is tied to the safe area and the bottom to the screen's edge, so the colour reaches
    // all the way down. With a lower inset of 34 the panel is 250 + 34 = 284 high, and its
    // contents stay within the upper 250.
    NSLayoutConstraint::activate(
        {self.bottomView->topAnchor().constraintEqualTo(root.safeAreaLayoutGuide()->bottomAnchor(), -panelHeight),
         self.bottomView->bottomAnchor().constraintEqualTo(root.bottomAnchor())});

    auto& panel = *self.bottomView;
    self.titleLabel = makeCentredLabel(builder, "titleLabel", UIColor::white());
    self.subLabel = makeCentredLabel(builder, "subLabel", colorWithHex("C7C7C7"));
    // Removes the line limit, so the explanation can wrap within the 66 points it gets below.
    self.subLabel->setNumberOfLines(0);
    self.hideButton = builder.makeOutlet<UIButton>("hideButton");
    self.hideButton->setBackgroundColor(colorWithHex("FFE100"));
    self.hideButton->setTitleColor(colorWithHex("0D0D0D"), UIControl::State::normal);
    self.hideButton->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The element type is spelled out because the list mixes labels and a button, which have
    // different pointer types.
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{self.titleLabel, self.subLabel,
                                                                          self.hideButton}) {
        panel.addSubview(view);
        pinSides(*view, panel, margin);
    }
    // Each offset counts from the panel's top rather than from the row above: the title takes 32
    // to 62, the explanation 72 to 138 and the button 162 to 218. That leaves 32 above the safe
    // area's edge, the same as over the title.
    pin(*self.titleLabel, panel.topAnchor(), 32, 30);
    pin(*self.subLabel, panel.topAnchor(), 72, 66);
    pin(*self.hideButton, panel.topAnchor(), 162, 56);
}

[[maybe_unused]] const bool generationTimeStoryboardRegistered = [] {
    registerScene<GenerationTimeViewController>(
        "GenerationTime", [](GenerationTimeViewController& self, platform::InterfaceBuilder& builder) {
            auto view = makeDarkRoot(builder);
            // The time area goes in first, so the panel would be drawn over it if the two met on a
            // short screen.
            buildTimeArea(self, builder, *view);
            buildBottomPanel(self, builder, *view);
            return view;
        });
    return true;
}();
}  // namespace generation_time_storyboard
