/*
 * Exercises animation, layout, drawing, hit testing, text input and fonts through the public view
 * classes. Time moves when a test advances the manual clock, and pending layout and drawing are
 * run by settle, so checks made before and after these calls separate immediate effects from
 * deferred ones. Expected frames and times are worked out from the numbers set up in each test.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "TestSupport.h"

class ViewTests : public UIKitTest {};

// The first animation would run from 0 to 0.25 and the second runs from 0.1 to 0.35. An
// interrupted animation still reports at its own planned end, but with false.
TEST_F(ViewTests, anInterruptedAnimationCompletesUnfinishedAndAnUninterruptedOneFinished) {
    const auto view = UIView::make({0, 0, 100, 20});
    std::vector<std::string> completions;
    UIView::animate(0.25, 0, 1, 0.5, UIViewAnimationOptions::curveEaseOut(), [&] { view->setAlpha(0); },
                    [&](bool finished) { completions.push_back(std::string("hide ") + (finished ? "true" : "false")); });
    EXPECT_EQ(view->alpha(), 0);  // the model changes at once
    const auto record = view->animationForProperty("alpha");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->duration, 0.25);
    EXPECT_EQ(record->springDamping, 1);
    EXPECT_EQ(record->initialSpringVelocity, 0.5);
    EXPECT_EQ(record->curve, UIViewAnimationCurve::easeOut);
    // The record keeps the alpha from before the change, since the model value has already become
    // 0.
    EXPECT_EQ(std::get<double>(*record->from), 1);

    clock->advance(0.1);
    UIView::animate(0.25, [&] { view->setAlpha(1); },
                    [&](bool finished) { completions.push_back(std::string("show ") + (finished ? "true" : "false")); });
    // The clock is now at 0.24, just short of the first end at 0.25. The next step reaches 0.26,
    // and the last reaches 0.36, past the second end at 0.35.
    clock->advance(0.14);
    EXPECT_TRUE(completions.empty());  // nothing before the first animation's end
    clock->advance(0.02);
    EXPECT_EQ(completions, (std::vector<std::string>{"hide false"}));
    clock->advance(0.1);
    EXPECT_EQ(completions, (std::vector<std::string>{"hide false", "show true"}));
    EXPECT_FALSE(view->animationForProperty("alpha"));
}

TEST_F(ViewTests, aTransitionRunsItsChangesAtOnceAndRecordsACrossDissolve) {
    const auto view = UIView::make({0, 0, 100, 100});
    const auto label = UILabel::make();
    view->addSubview(label);
    bool done = false;
    UIView::transition(view, 0.5, UIViewAnimationOptions::transitionCrossDissolve(), [&] { label->setText("Next"); },
                       [&](bool finished) { done = finished; });
    EXPECT_EQ(label->text(), "Next");
    // The dissolve belongs to the layer of the view passed to transition; the label changed inside
    // it gets no animation of its own.
    EXPECT_FALSE(label->animationForProperty("alpha"));
    const auto transition = std::dynamic_pointer_cast<const CATransition>(view->layer()->animationForKey("transition"));
    ASSERT_TRUE(transition);
    EXPECT_EQ(transition->type, kCATransitionFade);
    // Advancing by exactly the duration is enough for the completion to run.
    clock->advance(0.5);
    EXPECT_TRUE(done);
}

TEST_F(ViewTests, constraintsAndAutoresizingSetFramesInTheLayoutPass) {
    const auto root = std::make_shared<UIViewController>();
    show(root);
    const auto& container = root->view();
    const auto bar = UIView::make();
    container->addSubview(bar);
    const auto bottom = bar->bottomAnchor().constraintEqualTo(container->safeAreaLayoutGuide()->bottomAnchor(), -15);
    NSLayoutConstraint::activate({bar->leftAnchor().constraintEqualTo(container->leftAnchor(), 20),
                                  bar->rightAnchor().constraintEqualTo(container->rightAnchor(), -20),
                                  bar->heightAnchor().constraintEqualToConstant(64), bottom});
    // Starts at the container's full size, so with flexible width and height it should go on
    // matching the container when that is resized.
    const auto filler = UIView::make({0, 0, 390, 844});
    filler->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() | UIViewAutoresizing::flexibleHeight());
    container->addSubview(filler);
    settle();
    // The bottom edge is 844 less the 34 safe area less 15, which is 795; less the height of 64,
    // the top is 731. The width is 390 less 20 on both sides, 350.
    EXPECT_EQ(bar->frame(), (CGRect{20, 844 - 34 - 15 - 64, 350, 64}));

    // Changing the constant of an active constraint is enough to move the bar in the next pass:
    // its top becomes 716.
    bottom->setConstant(-30);
    settle();
    EXPECT_EQ(bar->frame().minY(), 844 - 34 - 30 - 64);

    container->setFrame({0, 0, 300, 400});
    EXPECT_EQ(filler->frame(), (CGRect{0, 0, 300, 400}));  // autoresizing follows at once
    settle();
    // Constraints wait for the layout pass, unlike autoresizing: 300 less 20 on both sides gives
    // 260.
    EXPECT_EQ(bar->frame().width(), 260);
}

namespace {
class DrawingView final : public UIView {
public:
    using UIView::UIView;
    std::vector<CGRect> drawn;
    // Keeps each rectangle passed in, so both the number of draws and the area drawn can be
    // checked.
    void draw(CGRect rect) override { drawn.push_back(rect); }
};
}  // namespace

TEST_F(ViewTests, aViewDrawsItsBoundsOnceInAWindowWithASizeAndAgainWhenAskedTo) {
    const auto root = std::make_shared<UIViewController>();
    const auto view = std::make_shared<DrawingView>(CGRect{10, 10, 0, 40});
    settle();
    EXPECT_TRUE(view->drawn.empty());  // not in a window yet
    show(root);
    root->view()->addSubview(view);
    settle();
    EXPECT_TRUE(view->drawn.empty());  // no size
    view->setFrame({10, 10, 50, 40});
    settle();
    // The second pass has nothing new to draw, and a redraw here would add another rectangle to
    // the list.
    settle();
    // The rectangle is in the view's own bounds, so its origin is 0, 0 although the frame starts
    // at 10, 10.
    EXPECT_EQ(view->drawn, (std::vector<CGRect>{{0, 0, 50, 40}}));
    view->setNeedsDisplay();
    settle();
    EXPECT_EQ(view->drawn.size(), 2u);
    EXPECT_FALSE(view->needsDisplay());
}

TEST_F(ViewTests, hitTestingSkipsHiddenTransparentAndNonInteractiveViewsAndRespectsTransforms) {
    const auto root = UIView::make({0, 0, 200, 200});
    const auto below = UIView::make({0, 0, 100, 100});
    const auto above = UIView::make({0, 0, 100, 100});
    root->addSubview(below);
    root->addSubview(above);
    // Both siblings cover the point; the one added later lies on top and wins.
    EXPECT_EQ(root->hitTest({50, 50}), above);
    above->setHidden(true);
    EXPECT_EQ(root->hitTest({50, 50}), below);
    // Shown again before its alpha is cleared, so that transparency alone explains the next
    // result.
    above->setHidden(false);
    above->setAlpha(0);
    EXPECT_EQ(root->hitTest({50, 50}), below);
    below->setUserInteractionEnabled(false);
    // With one child transparent and the other not interactive, the touch falls through to the
    // parent.
    EXPECT_EQ(root->hitTest({50, 50}), root);

    below->setUserInteractionEnabled(true);
    below->setTransform(CGAffineTransform::makeTranslation(100, 100));
    // The point is mapped back through the translation: 150, 150 in the root is 50, 50 inside the
    // moved view, which its bounds contain.
    EXPECT_EQ(root->hitTest({150, 150}), below);
    EXPECT_EQ(below->convert(CGPoint{0, 0}, root), (CGPoint{100, 100}));
}

TEST_F(ViewTests, typingTellsTheDelegateAndTheContentHeightFollowsTheTextLayout) {
    struct Delegate : UITextViewDelegate {
        std::vector<std::string> events;
        void textViewDidBeginEditing(UITextView&) override { events.push_back("begin"); }
        void textViewDidChange(UITextView& view) override { events.push_back("change " + view.text()); }
        void textViewDidEndEditing(UITextView&) override { events.push_back("end"); }
    };
    const auto delegate = std::make_shared<Delegate>();
    const auto textView = std::make_shared<UITextView>(CGRect(0, 0, 120, 100));
    textView->setFont(UIFont::systemFont(10));
    textView->setTextContainerInset({10, 10, 10, 10});
    textView->setDelegate(delegate);
    // 120 wide, less 2 x 10 inset and 2 x 5 padding, leaves 90 points a line: a word of 30 letters takes two.
    const CGFloat line = UIFont::systemFont(10).lineHeight();
    textView->setText("short");
    // The 20 is the top and bottom inset together; the text height is rounded up before the inset
    // is added.
    EXPECT_EQ(textView->contentSize().height, std::ceil(line) + 20);
    textView->setText(std::string(30, 'a') + "\nb");
    // Two lines for the long word and one for "b". Their total height is rounded up once, not line
    // by line.
    EXPECT_EQ(textView->textLayout().lineCount(), 3u);
    EXPECT_EQ(textView->contentSize().height, std::ceil(3 * line) + 20);
    EXPECT_TRUE(delegate->events.empty());  // programmatic changes are silent

    textView->setText("");
    // The tap starts editing, which accounts for "begin" in the list below.
    EXPECT_TRUE(textView->handleTap({}));
    textView->insertText("h");
    // This letter takes more than one byte in UTF-8, so the deletion after it must remove a whole
    // character, not a single byte, to get back to "h".
    textView->insertText("é");
    textView->deleteBackward();
    EXPECT_TRUE(textView->endEditing(true));
    EXPECT_EQ(delegate->events, (std::vector<std::string>{"begin", "change h", "change hé", "change h", "end"}));
}

TEST_F(ViewTests, fontsAreAvailableOnceAFontFileIsRegistered) {
    // Must come before the registration below, as it shows that the name is unknown until then.
    EXPECT_FALSE(UIFont::named("DejaVuSans", 12));
    EXPECT_TRUE(UIFont::named("System-Bold", 12));
    const auto names = UIFont::registerFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    EXPECT_EQ(names, std::vector<std::string>{"DejaVuSans"});
    const auto font = UIFont::named("DejaVuSans", 12);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->pointSize(), 12);
    EXPECT_TRUE(UIFont::registerFont("/nonexistent.ttf").empty());

    // Text in the registered font is set in its own face, and an alias names the same face.
    const auto widthIn = [](const std::string& name) {
        return platform::TextLayout("Hello world", platform::TextStyle{name, 12}, 0).size().width;
    };
    // A gap of over 2 points shows that the registered face is really used for layout; falling
    // back to the system font would give equal widths.
    EXPECT_GT(std::abs(widthIn("DejaVuSans") - widthIn("System-Regular")), 2);
    // An alias to an unknown font is refused, and the refusal must not keep the same alias from
    // being registered properly next.
    EXPECT_FALSE(UIFont::registerFontAlias("DejaVuSans-Book", "NoSuchFont"));
    EXPECT_TRUE(UIFont::registerFontAlias("DejaVuSans-Book", "DejaVuSans"));
    EXPECT_TRUE(UIFont::named("DejaVuSans-Book", 12));
    EXPECT_EQ(widthIn("DejaVuSans-Book"), widthIn("DejaVuSans"));
}

TEST_F(ViewTests, aLabelsPlainTextReplacesItsAttributedText) {
    const auto label = UILabel::make();
    EXPECT_FALSE(label->attributedText());
    label->setText("Hello");
    // The attributes are edited on a separate object, so the label has to be given the result.
    NSMutableAttributedString text(*label->attributedText());
    text.addAttribute(NSKernAttributeName, 1.5, {0, text.length()});
    label->setAttributedText(text);
    // The range covers all five letters, so index 4, the last one, must carry the kerning too.
    EXPECT_EQ(std::get<double>(*label->attributedText()->attribute(NSKernAttributeName, 4)), 1.5);
    label->setText("Bye");
    // The new plain text must not inherit the kerning from the text it replaces.
    EXPECT_FALSE(label->attributedText()->attribute(NSKernAttributeName, 0));
}
