/*
 * Wraps a CGColor as an immutable-style value: the factories and withAlphaComponent build new
 * colours, and nothing here changes an existing one except assignment. Components are stored as
 * given, without clamping to a range.
 */
#pragma once

#include "QuartzCore/CGColor.h"
#include "QuartzCore/CGGeometry.h"

// A colour value. Two colours are equal when their four components are equal.
class UIColor {
public:
    UIColor(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha = 1) : color_{red, green, blue, alpha} {}
    explicit UIColor(const CGColor& color) : color_(color) {}
    static UIColor withWhite(CGFloat white, CGFloat alpha = 1) { return {white, white, white, alpha}; }

    static UIColor black() { return withWhite(0); }
    static UIColor white() { return withWhite(1); }
    // Black at zero alpha, so withAlphaComponent(1) on it gives opaque black, and it does not
    // equal a white with zero alpha.
    static UIColor clear() { return withWhite(0, 0); }
    static UIColor gray() { return withWhite(0.5); }
    static UIColor lightGray() { return withWhite(2.0 / 3); }
    static UIColor darkGray() { return withWhite(1.0 / 3); }
    static UIColor red() { return {1, 0, 0}; }
    static UIColor green() { return {0, 1, 0}; }
    static UIColor blue() { return {0, 0, 1}; }

    UIColor withAlphaComponent(CGFloat alpha) const { return {color_.red, color_.green, color_.blue, alpha}; }

    CGFloat redComponent() const { return color_.red; }
    CGFloat greenComponent() const { return color_.green; }
    CGFloat blueComponent() const { return color_.blue; }
    CGFloat alphaComponent() const { return color_.alpha; }
    const CGColor& cgColor() const { return color_; }

    // Compares components exactly, with no tolerance, so colours reached by different arithmetic
    // may differ.
    friend bool operator==(const UIColor&, const UIColor&) = default;

private:
    CGColor color_;
};
