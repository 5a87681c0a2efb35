#pragma once

#include <memory>
#include <vector>

#include "UIKit/UIView.h"

// Lays its arranged subviews out in a row or a column; hidden ones take no room.
class UIStackView final : public UIView {
    NS_RUNTIME_NAME("UIStackView")

    enum class Axis { horizontal, vertical };
    // fill: the last visible view takes what the others' sizes leave; fillEqually: all the same size.
    enum class Distribution { fill, fillEqually };
    // fill: as deep as the stack; center: own size, centred across the axis.
    enum class Alignment { fill, center };

    using UIView::UIView;

    const std::vector<std::shared_ptr<UIView>>& arrangedSubviews() const { return arranged_; }
    void addArrangedSubview(const std::shared_ptr<UIView>& view);
    void removeArrangedSubview(const std::shared_ptr<UIView>& view);
    Axis axis() const { return axis_; }
    void setAxis(Axis axis) { axis_ = axis; setNeedsLayout(); }
    CGFloat spacing() const { return spacing_; }
    void setSpacing(CGFloat spacing) { spacing_ = spacing; setNeedsLayout(); }
    Distribution distribution() const { return distribution_; }
    void setDistribution(Distribution distribution) { distribution_ = distribution; setNeedsLayout(); }
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment) { alignment_ = alignment; setNeedsLayout(); }

    void layoutSubviews() override;

private:
    std::vector<std::shared_ptr<UIView>> arranged_;
    Axis axis_ = Axis::horizontal;
    CGFloat spacing_ = 0;
    Distribution distribution_ = Distribution::fill;
    Alignment alignment_ = Alignment::fill;
};
