#pragma once

#include <memory>
#include <utility>

#include "QuartzCore/CAGradientLayer.h"
#include "UIKit/UIView.h"

// A view class whose layer is a linear gradient from a start to an end colour, set by six properties that interface
// files set. Setting one updates the layer at once; every layout pass applies points, locations and colours again.
template <class Base>
class GradientBacked : public Base {
public:
    using Base::Base;

    const UIColor& startColor() const { return startColor_; }
    void setStartColor(UIColor color) {
        startColor_ = std::move(color);
        applyColors();
    }
    const UIColor& endColor() const { return endColor_; }
    void setEndColor(UIColor color) {
        endColor_ = std::move(color);
        applyColors();
    }
    double startLocation() const { return startLocation_; }
    void setStartLocation(double location) {
        startLocation_ = location;
        applyLocations();
    }
    double endLocation() const { return endLocation_; }
    void setEndLocation(double location) {
        endLocation_ = location;
        applyLocations();
    }
    // Left to right instead of top to bottom.
    bool horizontalMode() const { return horizontalMode_; }
    void setHorizontalMode(bool on) {
        horizontalMode_ = on;
        applyPoints();
    }
    // Corner to corner: from the top left, or with the horizontal mode from the top right.
    bool diagonalMode() const { return diagonalMode_; }
    void setDiagonalMode(bool on) {
        diagonalMode_ = on;
        applyPoints();
    }

    std::shared_ptr<CAGradientLayer> gradientLayer() const {
        return std::static_pointer_cast<CAGradientLayer>(this->layer());
    }

    void layoutSubviews() override {
        Base::layoutSubviews();
        applyPoints();
        applyLocations();
        applyColors();
    }

protected:
    std::shared_ptr<CALayer> makeLayer() const override { return CAGradientLayer::make(); }

private:
    void applyColors() { gradientLayer()->colors = {startColor_.cgColor(), endColor_.cgColor()}; }
    void applyLocations() { gradientLayer()->locations = {startLocation_, endLocation_}; }
    void applyPoints() {
        auto& layer = *gradientLayer();
        if (horizontalMode_) {
            layer.startPoint = diagonalMode_ ? CGPoint{1, 0} : CGPoint{0, 0.5};
            layer.endPoint = diagonalMode_ ? CGPoint{0, 1} : CGPoint{1, 0.5};
        } else {
            layer.startPoint = diagonalMode_ ? CGPoint{0, 0} : CGPoint{0.5, 0};
            layer.endPoint = diagonalMode_ ? CGPoint{1, 1} : CGPoint{0.5, 1};
        }
    }

    UIColor startColor_ = UIColor::black();
    UIColor endColor_ = UIColor::white();
    double startLocation_ = 0.05;
    double endLocation_ = 0.95;
    bool horizontalMode_ = false;
    bool diagonalMode_ = false;
};
