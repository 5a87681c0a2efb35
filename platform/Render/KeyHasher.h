/*
 * Builds a hash key step by step: each add() mixes a value into the running key and returns the
 * hasher, so calls chain, and the overloads break geometry, colours and paths down into plain
 * numbers. Different inputs can still share a key.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "QuartzCore/CGColor.h"
#include "QuartzCore/CGGeometry.h"
#include "QuartzCore/CGPath.h"

namespace platform::render {

// Folds values into one hash key: what names a cached surface, or what a frame shows of a layer.
class KeyHasher {
public:
    template <class T>
    KeyHasher& add(const T& value) {
        // The old key takes part in the mix, so order counts: adding 1 then 2 generally differs
        // from 2 then 1.
        key_ ^= std::hash<T>{}(value) + 0x9e3779b97f4a7c15ULL + (key_ << 6) + (key_ >> 2);
        return *this;
    }
    KeyHasher& add(const CGPoint& point) { return add(point.x).add(point.y); }
    KeyHasher& add(const CGSize& size) { return add(size.width).add(size.height); }
    KeyHasher& add(const CGRect& rect) { return add(rect.origin).add(rect.size); }
    KeyHasher& add(const CGColor& color) { return add(color.red).add(color.green).add(color.blue).add(color.alpha); }
    KeyHasher& add(const CGAffineTransform& t) { return add(t.a).add(t.b).add(t.c).add(t.d).add(t.tx).add(t.ty); }
    KeyHasher& add(const CGPath& path) {
        for (const auto& element : path.elements()) {
            add(static_cast<int>(element.type)).add(element.point).add(element.radius);
            add(element.startAngle).add(element.endAngle).add(element.clockwise);
        }
        return add(path.elements().size());
    }
    template <class T>
    KeyHasher& add(const std::optional<T>& value) {
        // The flag goes in first, which sets an empty optional apart from one holding zero.
        add(value.has_value());
        return value ? add(*value) : *this;
    }
    std::size_t key() const { return key_; }

private:
    std::size_t key_ = 0;
};

}  // namespace platform::render
