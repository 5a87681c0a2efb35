/*
 * Draws the border as a gradient layer over the whole view that a stroked mask cuts down to a
 * ring. The layer's name is the only record of it: adding, finding and removing all go by that
 * name.
 */
#include "Common/Views/Extensions/UIViewGradientBorder.h"

#include "QuartzCore/CAShapeLayer.h"
#include "UIKit/UIBezierPath.h"

namespace {
const std::string layerName = "GradientBorderLayer";

bool isBorder(const std::shared_ptr<CALayer>& layer) { return layer->name() == layerName; }
}  // namespace

void addGradientBorder(UIView& view, const std::vector<UIColor>& colors, CGFloat width, CGPoint startPoint,
                       CGPoint endPoint, CGFloat cornerRadius) {
    const auto existing = gradientBorderLayer(view);
    const auto border = existing ? existing : CAGradientLayer::make();
    // Without the name a later call would not find this layer and would add a second one.
    border->setName(layerName);
    border->setFrame(view.bounds());
    border->colors.clear();
    for (const auto& color : colors) border->colors.push_back(color.cgColor());
    border->startPoint = startPoint;
    border->endPoint = endPoint;

    const auto mask = CAShapeLayer::make();
    mask->path = UIBezierPath::roundedRect(view.bounds().insetBy(width / 2, width / 2), cornerRadius).cgPath();
    // The clear fill keeps the middle out of the mask; an opaque fill would let the gradient cover
    // the view.
    mask->fillColor = UIColor::clear().cgColor();
    mask->strokeColor = UIColor::white().cgColor();
    mask->lineWidth = width;
    border->setMask(mask);

    if (!existing) view.layer()->addSublayer(border);
}

std::shared_ptr<CAGradientLayer> gradientBorderLayer(const UIView& view) {
    for (const auto& layer : view.layer()->sublayers()) {
        if (!isBorder(layer)) continue;
        if (auto gradient = std::dynamic_pointer_cast<CAGradientLayer>(layer)) return gradient;
    }
    return nullptr;
}

void removeGradientBorder(UIView& view) {
    // A separate copy of the list, because each removal changes the parent's list during the loop.
    const auto sublayers = view.layer()->sublayers();
    for (const auto& layer : sublayers) {
        if (isBorder(layer)) layer->removeFromSuperlayer();
    }
}
