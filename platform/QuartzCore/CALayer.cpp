/*
 * Implements the layer tree, the geometry between a layer and its parent, and the list of running
 * animations. A parent owns its sublayers through shared pointers while a child refers back
 * weakly, so the tree forms no ownership cycle; insertAt and removeFromSuperlayer keep the two
 * sides in step. Frames and point conversions go through one shared mapping. Animations are stored
 * as copies, and finite ones remove themselves through a timer on the main queue.
 */
#include "QuartzCore/CALayer.h"

#include <algorithm>

#include "Dispatch/DispatchQueue.h"

namespace {
// Moves the anchor to the origin, applies the transform around it, then moves it to position. With
// size 100x50, anchor (0.5, 0.5), position (60, 45) and no transform, (0, 0) goes to (-50, -25)
// and then to (10, 20). The origin of bounds is left to the callers.
CGAffineTransform toSuperlayer(const CGRect& bounds, CGPoint position, CGPoint anchor, const CGAffineTransform& t) {
    return CGAffineTransform::makeTranslation(-anchor.x * bounds.size.width, -anchor.y * bounds.size.height)
        .concatenating(t)
        .concatenating(CGAffineTransform::makeTranslation(position.x, position.y));
}
}  // namespace

CGRect CALayer::frame() const {
    const auto map = toSuperlayer(bounds_, position_, anchorPoint_, transform_);
    return map.apply(CGRect(CGPoint{}, bounds_.size));
}

// Solves frame() for position as if there were no transform: frame (10, 20, 100, 50) with anchor
// (0.5, 0.5) gives position (60, 45). The origin of bounds stays as it was.
void CALayer::setFrame(const CGRect& frame) {
    bounds_.size = frame.size;
    position_ = {frame.origin.x + anchorPoint_.x * frame.size.width, frame.origin.y + anchorPoint_.y * frame.size.height};
}

CGPoint CALayer::convertToSuperlayer(CGPoint point) const {
    const CGPoint local{point.x - bounds_.origin.x, point.y - bounds_.origin.y};
    return toSuperlayer(bounds_, position_, anchorPoint_, transform_).apply(local);
}

// Undoes convertToSuperlayer step by step in reverse, so the bounds origin is added back last.
CGPoint CALayer::convertFromSuperlayer(CGPoint point) const {
    const CGPoint local = toSuperlayer(bounds_, position_, anchorPoint_, transform_).inverted().apply(point);
    return {local.x + bounds_.origin.x, local.y + bounds_.origin.y};
}

void CALayer::insertAt(const std::shared_ptr<CALayer>& layer, std::size_t index) {
    if (!layer || layer.get() == this) return;
    auto keepAlive = layer;
    // Detaching first keeps a layer under one parent at a time. If that parent is this layer, the
    // list has just shrunk, so the index is clamped after it: re-adding one of 3 sublayers passes
    // 3, which becomes 2.
    layer->removeFromSuperlayer();
    index = std::min(index, sublayers_.size());
    sublayers_.insert(sublayers_.begin() + static_cast<std::ptrdiff_t>(index), layer);
    layer->superlayer_ = sharedAs<CALayer>();
}

void CALayer::addSublayer(const std::shared_ptr<CALayer>& layer) { insertAt(layer, sublayers_.size()); }

void CALayer::insertSublayer(const std::shared_ptr<CALayer>& layer, std::size_t index) { insertAt(layer, index); }

void CALayer::insertSublayerBelow(const std::shared_ptr<CALayer>& layer, const std::shared_ptr<CALayer>& sibling) {
    const auto found = std::find(sublayers_.begin(), sublayers_.end(), sibling);
    insertAt(layer, found == sublayers_.end() ? 0 : static_cast<std::size_t>(found - sublayers_.begin()));
}

void CALayer::insertSublayerAbove(const std::shared_ptr<CALayer>& layer, const std::shared_ptr<CALayer>& sibling) {
    const auto found = std::find(sublayers_.begin(), sublayers_.end(), sibling);
    insertAt(layer, found == sublayers_.end() ? sublayers_.size()
                                              : static_cast<std::size_t>(found - sublayers_.begin()) + 1);
}

void CALayer::removeFromSuperlayer() {
    auto parent = superlayer_.lock();
    // The link is cleared before the erase, which may drop the last reference to this layer; touch
    // no member after it.
    superlayer_.reset();
    if (!parent) return;
    auto& siblings = parent->sublayers_;
    siblings.erase(std::remove_if(siblings.begin(), siblings.end(), [this](const auto& l) { return l.get() == this; }),
                   siblings.end());
}

void CALayer::addAnimation(const CAAnimation& animation, const std::string& key) {
    auto added = animation.copy();
    if (added->beginTime == 0) added->beginTime = CACurrentMediaTime();
    // A named animation replaces its predecessor, while animations with an empty key pile up side
    // by side.
    if (!key.empty()) removeAnimationForKey(key);
    animations_.emplace_back(key, added);
    const auto active = added->activeDuration();
    if (!active || !added->isRemovedOnCompletion) return;
    // beginTime counts seconds from the clock's start, which DispatchTime{} stands for. A start at
    // 5 with the default duration ends at 5.25.
    const auto end = DispatchTime{} + (added->beginTime + *active);
    // Weak references keep the timer from prolonging either life. Matching by identity rather than
    // by key protects an animation that has since replaced this one under the same key.
    DispatchQueue::main().asyncAfter(end, [weakLayer = weakAs<CALayer>(), weakAnimation = std::weak_ptr(added)] {
        const auto layer = weakLayer.lock();
        const auto ended = weakAnimation.lock();
        if (!layer || !ended) return;
        auto& list = layer->animations_;
        list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& entry) { return entry.second == ended; }),
                   list.end());
    });
}

// An empty key finds nothing, even when unnamed animations are running.
std::shared_ptr<const CAAnimation> CALayer::animationForKey(const std::string& key) const {
    for (const auto& [entryKey, animation] : animations_) {
        if (!key.empty() && entryKey == key) return animation;
    }
    return nullptr;
}

std::vector<std::string> CALayer::animationKeys() const {
    std::vector<std::string> keys;
    for (const auto& entry : animations_) keys.push_back(entry.first);
    return keys;
}

void CALayer::removeAnimationForKey(const std::string& key) {
    animations_.erase(std::remove_if(animations_.begin(), animations_.end(),
                                     [&](const auto& entry) { return entry.first == key; }),
                      animations_.end());
}

void CALayer::removeAllAnimations() { animations_.clear(); }
