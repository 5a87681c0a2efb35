#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ObjC/NSObject.h"
#include "QuartzCore/CAAnimation.h"
#include "QuartzCore/CGColor.h"
#include "QuartzCore/CGGeometry.h"
#include "QuartzCore/CGPath.h"

// The corners that a layer's corner radius rounds, combinable as a set (MinY is the top in the interface's
// coordinates).
struct CACornerMask {
    std::uint8_t rawValue = 15;
    static constexpr CACornerMask minXMinY() { return {1}; }
    static constexpr CACornerMask maxXMinY() { return {2}; }
    static constexpr CACornerMask minXMaxY() { return {4}; }
    static constexpr CACornerMask maxXMaxY() { return {8}; }
    static constexpr CACornerMask all() { return {15}; }
    constexpr bool contains(CACornerMask corners) const { return (rawValue & corners.rawValue) == corners.rawValue; }
    friend constexpr CACornerMask operator|(CACornerMask a, CACornerMask b) {
        return {static_cast<std::uint8_t>(a.rawValue | b.rawValue)};
    }
    friend constexpr bool operator==(CACornerMask, CACornerMask) = default;
};

// A layer of the render model: geometry, look and the animations running on it. Nothing here draws; the renderer
// (platform/Render) reads this model. A view's layer lists only the layers added to it directly, not the layers of its subviews.
class CALayer : public NSObject {
    NS_RUNTIME_NAME("CALayer")

    static std::shared_ptr<CALayer> make() { return std::make_shared<CALayer>(); }

    // Geometry. The frame is derived from bounds, position, anchor point and transform, as on the platform.
    CGRect bounds() const { return bounds_; }
    void setBounds(const CGRect& bounds) { bounds_ = bounds; }
    CGPoint position() const { return position_; }
    void setPosition(CGPoint position) { position_ = position; }
    CGPoint anchorPoint() const { return anchorPoint_; }
    void setAnchorPoint(CGPoint anchorPoint) { anchorPoint_ = anchorPoint; }
    CGAffineTransform affineTransform() const { return transform_; }
    void setAffineTransform(const CGAffineTransform& transform) { transform_ = transform; }
    CGRect frame() const;
    void setFrame(const CGRect& frame);

    // Maps points of this layer's coordinate space to its superlayer's and back.
    CGPoint convertToSuperlayer(CGPoint point) const;
    CGPoint convertFromSuperlayer(CGPoint point) const;

    // Look.
    std::optional<CGColor> backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::optional<CGColor> color) { backgroundColor_ = color; }
    CGFloat cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(CGFloat radius) { cornerRadius_ = radius; }
    CACornerMask maskedCorners() const { return maskedCorners_; }
    void setMaskedCorners(CACornerMask corners) { maskedCorners_ = corners; }
    CGFloat borderWidth() const { return borderWidth_; }
    void setBorderWidth(CGFloat width) { borderWidth_ = width; }
    std::optional<CGColor> borderColor() const { return borderColor_; }
    void setBorderColor(std::optional<CGColor> color) { borderColor_ = color; }
    std::optional<CGColor> shadowColor() const { return shadowColor_; }
    void setShadowColor(std::optional<CGColor> color) { shadowColor_ = color; }
    float shadowOpacity() const { return shadowOpacity_; }
    void setShadowOpacity(float opacity) { shadowOpacity_ = opacity; }
    CGSize shadowOffset() const { return shadowOffset_; }
    void setShadowOffset(CGSize offset) { shadowOffset_ = offset; }
    CGFloat shadowRadius() const { return shadowRadius_; }
    void setShadowRadius(CGFloat radius) { shadowRadius_ = radius; }
    // The outline the shadow takes, in the layer's coordinates; none: the shape of what the layer draws.
    const std::optional<CGPath>& shadowPath() const { return shadowPath_; }
    void setShadowPath(std::optional<CGPath> path) { shadowPath_ = std::move(path); }
    float opacity() const { return opacity_; }
    void setOpacity(float opacity) { opacity_ = opacity; }
    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden) { hidden_ = hidden; }
    bool masksToBounds() const { return masksToBounds_; }
    void setMasksToBounds(bool masks) { masksToBounds_ = masks; }
    const std::shared_ptr<CALayer>& mask() const { return mask_; }
    void setMask(std::shared_ptr<CALayer> mask) { mask_ = std::move(mask); }
    const std::optional<std::string>& name() const { return name_; }
    void setName(std::optional<std::string> name) { name_ = std::move(name); }

    // Layer tree.
    const std::vector<std::shared_ptr<CALayer>>& sublayers() const { return sublayers_; }
    std::shared_ptr<CALayer> superlayer() const { return superlayer_.lock(); }
    void addSublayer(const std::shared_ptr<CALayer>& layer);
    void insertSublayer(const std::shared_ptr<CALayer>& layer, std::size_t index);
    void insertSublayerBelow(const std::shared_ptr<CALayer>& layer, const std::shared_ptr<CALayer>& sibling);
    void insertSublayerAbove(const std::shared_ptr<CALayer>& layer, const std::shared_ptr<CALayer>& sibling);
    void removeFromSuperlayer();

    // Animations. A copy of the animation is kept under the key (replacing one with the same key); it starts now
    // unless it has a begin time, and is removed once the current clock passes its end, unless it repeats forever or
    // is not removed on completion. An empty key never replaces another animation.
    void addAnimation(const CAAnimation& animation, const std::string& key);
    std::shared_ptr<const CAAnimation> animationForKey(const std::string& key) const;
    std::vector<std::string> animationKeys() const;
    void removeAnimationForKey(const std::string& key);
    void removeAllAnimations();

private:
    void insertAt(const std::shared_ptr<CALayer>& layer, std::size_t index);

    CGRect bounds_;
    CGPoint position_;
    CGPoint anchorPoint_{0.5, 0.5};
    CGAffineTransform transform_;
    std::optional<CGColor> backgroundColor_;
    CGFloat cornerRadius_ = 0;
    CACornerMask maskedCorners_;
    CGFloat borderWidth_ = 0;
    std::optional<CGColor> borderColor_;
    std::optional<CGColor> shadowColor_ = CGColor{0, 0, 0, 1};
    float shadowOpacity_ = 0;
    CGSize shadowOffset_{0, -3};
    CGFloat shadowRadius_ = 3;
    std::optional<CGPath> shadowPath_;
    float opacity_ = 1;
    bool hidden_ = false;
    bool masksToBounds_ = false;
    std::shared_ptr<CALayer> mask_;
    std::optional<std::string> name_;
    std::vector<std::shared_ptr<CALayer>> sublayers_;
    std::weak_ptr<CALayer> superlayer_;
    std::vector<std::pair<std::string, std::shared_ptr<CAAnimation>>> animations_;
};
