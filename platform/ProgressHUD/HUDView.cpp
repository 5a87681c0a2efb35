/*
 * Builds a blurred box with an indicator and two labels, centres it over the covered view, and
 * shows or dismisses it with optional fades. build() fills the box once; later content changes
 * mark the HUD for layout, and layoutSubviews measures the texts and places everything. A show, or
 * a dismissal of a visible HUD, moves generation_ on. Delayed work compares the value it captured
 * with the current one, so a timer or fade-out overtaken by a newer call does nothing.
 */
#include "ProgressHUD/HUDView.h"

#include <algorithm>

#include "Dispatch/DispatchQueue.h"
#include "UIKit/MainThread.h"
#include "UIKit/TextMeasure.h"

namespace {
constexpr CGFloat padding = 20;
constexpr CGFloat spacing = 10;
// Also the least height, so a box with little in it is a square.
constexpr CGFloat minimumBoxWidth = 120;
// Room kept between the box and the edges of the view it covers.
constexpr CGFloat margin = 20;

// The box lays nothing out itself: a change of its content (a label's new text) asks the HUD to lay it out again.
class HUDBoxView final : public UIVisualEffectView {
public:
    NS_RUNTIME_NAME("HUDBoxView")
    using UIVisualEffectView::UIVisualEffectView;

    void setNeedsLayout() override {
        UIView::setNeedsLayout();
        // There is no superview until build() adds the box to the HUD.
        if (const auto hud = superview()) hud->setNeedsLayout();
    }
};

CGSize textSize(const UILabel& label, CGFloat width) {
    const auto& text = label.text();
    // layoutSubviews reads a zero height as absent: the label is hidden and takes no gap.
    if (!text || text->empty()) return {0, 0};
    return platform::TextMeasure::size(*text, label.font(), width);
}
}  // namespace

std::shared_ptr<HUDView> HUDView::make(HUDStyle style) {
    auto hud = std::make_shared<HUDView>(Key{}, style);
    // Runs after make_shared because the HUD has no shared owner while its constructor runs.
    hud->build();
    return hud;
}

HUDView::HUDView(Key, HUDStyle style) : style_(style) {}

UIColor HUDView::contentColor() const { return style_ == HUDStyle::dark ? UIColor::white() : UIColor::black(); }

void HUDView::build() {
    setBackgroundColor(UIColor::clear());
    setAutoresizingMask(UIViewAutoresizing::flexibleWidth() | UIViewAutoresizing::flexibleHeight());
    box_ = std::make_shared<HUDBoxView>(
        UIBlurEffect{style_ == HUDStyle::dark ? UIBlurEffectStyle::dark : UIBlurEffectStyle::light});
    box_->layer()->setCornerRadius(10);
    box_->setClipsToBounds(true);
    addSubview(box_);
    const auto makeLabel = [this](UIFont font) {
        auto label = UILabel::make();
        label->setFont(font);
        label->setTextColor(contentColor());
        label->setTextAlignment(NSTextAlignment::center);
        // Zero lifts the line limit, so a long text can wrap.
        label->setNumberOfLines(0);
        box_->addSubview(label);
        return label;
    };
    textLabel_ = makeLabel(UIFont::boldSystemFont(17));
    detailTextLabel_ = makeLabel(UIFont::systemFont(15));
    setIndicatorView(std::make_shared<HUDIndeterminateIndicatorView>());
}

void HUDView::setIndicatorView(std::shared_ptr<HUDIndicatorView> indicator) {
    platform::detail::requireMainThread("HUDView::setIndicatorView");
    if (indicator_) indicator_->removeFromSuperview();
    indicator_ = std::move(indicator);
    if (indicator_) {
        indicator_->setTintColor(contentColor());
        box_->insertSubview(indicator_, 0);
    }
    setNeedsLayout();
}

void HUDView::setProgress(float progress, bool animated) {
    if (indicator_) indicator_->setProgress(progress, animated);
}

void HUDView::show(const std::shared_ptr<UIView>& view, bool animated) {
    platform::detail::requireMainThread("HUDView::show");
    if (!view) return;
    // Read before visible_ changes: a HUD already up must not fade in again, while one that is
    // fading out counts as appearing.
    const bool appears = !visible_;
    ++generation_;
    visible_ = true;
    if (superview() != view) {
        removeFromSuperview();
        setFrame(view->bounds());
        view->addSubview(sharedAs<UIView>());
    } else {
        view->bringSubviewToFront(sharedAs<UIView>());
    }
    if (animated && appears) {
        setAlpha(0);
        UIView::animate(fadeDuration, [this] { setAlpha(1); });
    } else {
        // A finished fade-out leaves alpha at 0, so it must be restored here too.
        setAlpha(1);
    }
}

void HUDView::dismiss(bool animated) {
    platform::detail::requireMainThread("HUDView::dismiss");
    if (!visible_) return;
    visible_ = false;
    const auto generation = ++generation_;
    if (!animated) {
        removeFromSuperview();
        return;
    }
    UIView::animate(fadeDuration, [this] { setAlpha(0); }, [hud = weakAs<HUDView>(), generation](bool) {
        // A show during the fade has moved generation_ on, and the HUD then stays in its view.
        if (const auto self = hud.lock(); self && self->generation_ == generation) self->removeFromSuperview();
    });
}

void HUDView::dismissAfterDelay(double delay, bool animated) {
    // Captured without moving it on, so of two pending delays the shorter wins: its dismissal
    // outdates the other.
    const auto generation = generation_;
    DispatchQueue::main().asyncAfter(DispatchTime::now() + delay, [hud = weakAs<HUDView>(), generation, animated] {
        if (const auto self = hud.lock(); self && self->generation_ == generation) self->dismiss(animated);
    });
}

void HUDView::layoutSubviews() {
    // In a view 390 wide, texts get 390 - 40 - 40 = 310 points; a very narrow view still leaves
    // the indicator's side.
    const CGFloat widest = std::max<CGFloat>(bounds().width() - 2 * margin - 2 * padding, HUDIndicatorView::side);
    const CGSize text = textSize(*textLabel_, widest);
    const CGSize detail = textSize(*detailTextLabel_, widest);
    const CGFloat indicatorSide = indicator_ ? HUDIndicatorView::side : 0;

    CGFloat contentHeight = 0;
    // Gaps go only between parts that are there: an indicator of 50 and a text of 18, without
    // detail, give 50 + 10 + 18 = 78.
    for (const CGFloat part : {indicatorSide, text.height, detail.height}) {
        if (part > 0) contentHeight += (contentHeight > 0 ? spacing : 0) + part;
    }
    const CGFloat contentWidth = std::max({indicatorSide, text.width, detail.width});
    const CGFloat boxWidth = std::max(contentWidth + 2 * padding, minimumBoxWidth);
    const CGFloat boxHeight = std::max(contentHeight + 2 * padding, minimumBoxWidth);
    box_->setFrame({(bounds().width() - boxWidth) / 2, (bounds().height() - boxHeight) / 2, boxWidth, boxHeight});

    // With the indicator alone, the content is 50 high and the box 120, so it starts at 35.
    CGFloat y = (boxHeight - contentHeight) / 2;
    const auto place = [&](UIView& view, CGSize size) {
        view.setHidden(size.height == 0);
        if (size.height == 0) return;
        view.setFrame({(boxWidth - size.width) / 2, y, size.width, size.height});
        y += size.height + spacing;
    };
    if (indicator_) place(*indicator_, {indicatorSide, indicatorSide});
    place(*textLabel_, text);
    place(*detailTextLabel_, detail);
}

std::optional<std::string> HUDView::accessibilityValue() const {
    if (const auto value = UIView::accessibilityValue()) return value;
    std::string text = style_ == HUDStyle::dark ? "dark" : "light";
    if (vibrancyEnabled_) text += ", vibrancy";
    return text;
}
