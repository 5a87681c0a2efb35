/*
 * Checks the decorative views through the layers, sizes and layout flags they produce, without
 * rendering anything. The ring tests compare each arc layer with angles worked out by hand in
 * degrees, and the gradient tests run one shared template over both gradient classes. Several
 * tests build their view through InterfaceBuilder, the way an interface file would. Within a test
 * the steps build on each other, since the same view is changed and checked again.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "Common/Views/Decorative/ANSegmentIndicator.h"
#include "Common/Views/Decorative/ContainerView.h"
#include "Common/Views/Decorative/GradientButton.h"
#include "Common/Views/Decorative/GradientView.h"
#include "Common/Views/Decorative/TableViewPlaceholderLabel.h"
#include "Common/Views/Extensions/UIColorHex.h"
#include "UIKit/InterfaceBuilder.h"

namespace {
CGFloat degrees(CGFloat radians) { return radians * 180 / std::numbers::pi; }

// What one arc layer of the ring draws.
struct Arc {
    CGFloat startDegrees;
    CGFloat endDegrees;
};

// The size check comes first because the loop indexes both lists together. A failed ASSERT leaves
// only this helper, and the calling test goes on.
void expectArcs(const std::vector<std::shared_ptr<CAShapeLayer>>& layers, const std::vector<Arc>& arcs,
                const ANSegmentIndicator& ring, const UIColor& color, CGFloat strokeEnd) {
    ASSERT_EQ(layers.size(), arcs.size());
    const CGSize size = ring.bounds().size;
    for (std::size_t index = 0; index < arcs.size(); ++index) {
        SCOPED_TRACE(::testing::Message() << "segment " << index);
        const auto& layer = *layers[index];
        // The path is dereferenced next, so a missing one has to stop the helper here.
        ASSERT_TRUE(layer.path);
        ASSERT_EQ(layer.path->elements().size(), 1u);
        const auto& arc = layer.path->elements().front();
        EXPECT_EQ(arc.type, CGPath::ElementType::arc);
        EXPECT_EQ(arc.point, (CGPoint{size.width / 2, size.height / 2}));
        EXPECT_DOUBLE_EQ(arc.radius, size.height / 2 - ring.settings.segmentWidth / 2);
        // The angles went from degrees to radians and back, so they are compared with a small
        // tolerance instead of exactly.
        EXPECT_NEAR(degrees(arc.startAngle), arcs[index].startDegrees, 1e-9);
        EXPECT_NEAR(degrees(arc.endAngle), arcs[index].endDegrees, 1e-9);
        EXPECT_TRUE(arc.clockwise);
        EXPECT_EQ(layer.strokeColor, color.cgColor());
        EXPECT_EQ(layer.fillColor, UIColor::clear().cgColor());
        EXPECT_EQ(layer.lineWidth, ring.settings.segmentWidth);
        EXPECT_EQ(layer.lineCap, ring.settings.segmentBorderType);
        EXPECT_EQ(layer.strokeStart, 0);
        EXPECT_EQ(layer.strokeEnd, strokeEnd);
        EXPECT_EQ(layer.superlayer(), ring.layer());
    }
}

// Four quarters of 90 degrees, each holding a 78-degree sweep with 6 degrees free on both sides: 0
// + 6 = 6 and 6 + 78 = 84.
const std::vector<Arc> defaultArcs{{6, 84}, {96, 174}, {186, 264}, {276, 354}};
}  // namespace

TEST(ANSegmentIndicator, drawsFourGreyArcsAndFourEmptyRedArcsAboveThemForItsBoundsAtCreation) {
    // As an interface file makes it: with its frame, then the coder hook.
    const auto ring = platform::InterfaceBuilder().make<ANSegmentIndicator>(CGRect{10, 10, 120, 100});
    expectArcs(ring->staticSegments(), defaultArcs, *ring, UIColor::gray(), 1);
    expectArcs(ring->segments(), defaultArcs, *ring, UIColor::red(), 0);
    EXPECT_EQ(ring->segments().front()->lineCap, kCALineCapRound);
    const auto& sublayers = ring->layer()->sublayers();
    ASSERT_EQ(sublayers.size(), 8u);
    // Indexes 0 to 3 are the background and 4 to 7 the progress arcs; checking the two layers at
    // the border shows which group lies on top.
    EXPECT_EQ(sublayers[3], ring->staticSegments().back());
    EXPECT_EQ(sublayers[4], ring->segments().front());

    // Copies the path itself and not the pointer, so a change made in place would be noticed as
    // well.
    const auto before = *ring->segments().front()->path;
    ring->setFrame({10, 10, 200, 200});
    ring->layoutIfNeeded();
    EXPECT_EQ(*ring->segments().front()->path, before);  // not redrawn for a new size
}

TEST(ANSegmentIndicator, aRedrawFollowsTheSettingsAndReplacesTheEarlierArcs) {
    struct Case {
        const char* name;
        ANSegmentIndicatorSettings settings;
        std::vector<Arc> arcs;
        std::size_t staticCount;
    };
    // Starts from the defaults and applies one change, so a case names only the settings that
    // matter to it.
    const auto with = [](auto change) {
        ANSegmentIndicatorSettings settings;
        change(settings);
        return settings;
    };
    const Case cases[] = {
        {"defaults", with([](auto&) {}), defaultArcs, 4},
        {"no segments", with([](auto& s) { s.segmentsCount = 0; }), {}, 0},
        {"three without gaps or width",
         with([](auto& s) {
             s.segmentsCount = 3;
             s.segmentWidth = 0;
             // With no gap and no width the sweep is 360 / 3 = 120 and the half gap 0, so each arc
             // starts where the last one ends.
             s.spaceBetweenSegments = 0;
         }),
         {{0, 120}, {120, 240}, {240, 360}},
         3},
        // sweep (360 - 2 * 20) / 2 - 4 = 156, half gap 20 / 2 + 4 / 2 = 12, all after a 90-degree padding
        {"two, wide, padded",
         with([](auto& s) {
             s.segmentsCount = 2;
             s.segmentWidth = 4;
             s.spaceBetweenSegments = 20;
             // The first arc starts at 90 + 12 = 102 and ends at 102 + 156 = 258. The second
             // starts at 90 + 3 * 12 + 156 = 282 and ends at 438, since angles past 360 are not
             // wrapped.
             s.startPointPadding = 90;
             s.segmentBorderType = kCALineCapButt;
             s.segmentColor = colorWithHex("DC87F0");
             s.defaultSegmentColor = colorWithHex("2B2B2B");
         }),
         {{102, 258}, {282, 438}},
         2},
        {"background hidden", with([](auto& s) { s.isStaticSegmentsVisible = false; }), defaultArcs, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto ring = std::make_shared<ANSegmentIndicator>(CGRect{0, 0, 80, 80});
        // The constructor has already drawn eight arcs from the defaults, so new settings show
        // only after both drawing calls.
        ring->settings = c.settings;
        ring->drawStaticSegments();
        ring->drawSegments();
        // A hidden background leaves no static arcs, while the progress arcs stay as listed.
        const auto staticArcs = c.staticCount ? c.arcs : std::vector<Arc>{};
        expectArcs(ring->staticSegments(), staticArcs, *ring, c.settings.defaultSegmentColor, 1);
        expectArcs(ring->segments(), c.arcs, *ring, c.settings.segmentColor, 0);
        // Arcs left over from the constructor's drawing would make this count too high.
        EXPECT_EQ(ring->layer()->sublayers().size(), c.staticCount + c.arcs.size());
    }
}

namespace {
// Works on any view class with the gradient properties; one view goes through all the steps, so
// later checks rely on values set earlier.
template <class Gradient>
void expectGradientFollowsItsProperties() {
    const auto view = platform::InterfaceBuilder().make<Gradient>();
    const auto layer = view->gradientLayer();
    // The gradient is the view's own layer and not a sublayer, so it fills the view without being
    // resized.
    ASSERT_EQ(view->layer(), layer);

    view->layoutIfNeeded();  // a layout pass applies the defaults
    EXPECT_EQ(layer->colors, (std::vector<CGColor>{UIColor::black().cgColor(), UIColor::white().cgColor()}));
    EXPECT_EQ(layer->locations, (std::vector<double>{0.05, 0.95}));

    view->setStartColor(colorWithHex("DC87F0"));
    view->setEndColor(colorWithHex("6A4CFF"));
    EXPECT_EQ(layer->colors,
              (std::vector<CGColor>{colorWithHex("DC87F0").cgColor(), colorWithHex("6A4CFF").cgColor()}));
    view->setStartLocation(0.2);
    // Setting one location writes both again, so the other must keep its value.
    EXPECT_EQ(layer->locations, (std::vector<double>{0.2, 0.95}));
    view->setEndLocation(0.7);
    EXPECT_EQ(layer->locations, (std::vector<double>{0.2, 0.7}));

    struct Case {
        bool horizontal;
        bool diagonal;
        CGPoint start;
        CGPoint end;
    };
    const Case cases[] = {
        {false, false, {0.5, 0}, {0.5, 1}},
        {false, true, {0, 0}, {1, 1}},  // top left to bottom right
        {true, false, {0, 0.5}, {1, 0.5}},
        {true, true, {1, 0}, {0, 1}},  // top right to bottom left
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "horizontal " << c.horizontal << ", diagonal " << c.diagonal);
        // Both modes are set each time because the view keeps them between cases. The last case
        // leaves both on, which the final check relies on.
        view->setHorizontalMode(c.horizontal);
        view->setDiagonalMode(c.diagonal);
        EXPECT_EQ(layer->startPoint, c.start);
        EXPECT_EQ(layer->endPoint, c.end);
    }

    // Layout puts back what was changed on the layer behind the view's back.
    layer->colors.clear();
    layer->locations.clear();
    layer->startPoint = {0.3, 0.3};
    // Changing the layer directly does not ask the view for layout, so the pass has to be
    // requested.
    view->setNeedsLayout();
    view->layoutIfNeeded();
    EXPECT_EQ(layer->colors.size(), 2u);
    EXPECT_EQ(layer->locations, (std::vector<double>{0.2, 0.7}));
    // The top right start point of the last case, with both modes on.
    EXPECT_EQ(layer->startPoint, (CGPoint{1, 0}));
}
}  // namespace

TEST(GradientViews, theViewAndTheButtonSetTheirGradientLayerFromTheirProperties) {
    {
        // Both classes run the same template lines, so the trace tells which one failed.
        SCOPED_TRACE("GradientView");
        expectGradientFollowsItsProperties<GradientView>();
    }
    {
        SCOPED_TRACE("GradientButton");
        expectGradientFollowsItsProperties<GradientButton>();
    }
}

namespace {
// Counts the layout passes that reach the controller's view.
class CountingController final : public UIViewController {
public:
    int layouts = 0;
    void viewDidLayoutSubviews() override { ++layouts; }
};
}  // namespace

TEST(ContainerView, passesLayoutRequestsOnToItsControllersView) {
    const auto container = std::make_shared<ContainerView>(CGRect{0, 0, 100, 100});
    container->layoutIfNeeded();  // without a controller: a plain view
    EXPECT_FALSE(container->needsLayout());

    const auto controller = std::make_shared<CountingController>();
    container->controller = controller;
    // Uses up the controller view's first layout pass, so that a flag seen later can only come
    // from the container.
    controller->view()->layoutIfNeeded();
    ASSERT_FALSE(controller->view()->needsLayout());

    container->setNeedsLayout();
    EXPECT_TRUE(container->needsLayout());
    EXPECT_TRUE(controller->view()->needsLayout());
    container->layoutIfNeeded();
    EXPECT_FALSE(container->needsLayout());
    // One pass from the direct call above and one passed on by the container.
    EXPECT_EQ(controller->layouts, 2);

    // The last pass cleared the controller view's layout flag, so finding it set again shows that
    // the constraint request arrived.
    container->setNeedsUpdateConstraints();
    EXPECT_TRUE(controller->view()->needsLayout());
}

TEST(TableViewPlaceholderLabel, isLargerThanItsTextByItsInsetAndDrawsTheTextInsideIt) {
    const auto plain = UILabel::make();
    plain->setText("Nothing here yet");
    const auto label = platform::InterfaceBuilder().make<TableViewPlaceholderLabel>(CGRect{0, 0, 200, 50});
    label->setText("Nothing here yet");
    // The inset starts at zero, so until it is set the label measures and draws like a plain one.
    EXPECT_EQ(label->intrinsicContentSize(), plain->intrinsicContentSize());
    EXPECT_EQ(label->textDrawingRect(label->bounds()), label->bounds());

    label->inset = {10, 10, 10, 10};
    const CGSize text = plain->intrinsicContentSize();
    // Ten points on each of two opposite sides add 20 to both width and height.
    EXPECT_EQ(label->intrinsicContentSize(), (CGSize{text.width + 20, text.height + 20}));
    label->inset = {5, 10, 15, 20};  // top, left, bottom, right
    // Four different sides show up any mix-up: the origin is left 10 and top 5, the width 200 - 10
    // - 20 = 170 and the height 50 - 5 - 15 = 30.
    EXPECT_EQ(label->textDrawingRect(label->bounds()), (CGRect{10, 5, 170, 30}));
    EXPECT_EQ(plain->textDrawingRect({0, 0, 200, 50}), (CGRect{0, 0, 200, 50}));
}
