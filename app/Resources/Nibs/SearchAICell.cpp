/*
 * Registers, during static initialisation, the callback that builds the search result cell in
 * code, keyed by the cell's class name. The bool exists so that its initialiser runs. The callback
 * sizes the cell, fills the two outlets and adds them to the content view, with the glyph from
 * downloadGlyph inside the control. Autoresizing masks then carry the 165 x 158 layout to other
 * cell sizes.
 */
#include "Assemblys/Modules/SearchAI/Common/SearchAICell.h"
#include "Common/Modules/StoryboardInstantiation.h"
#include "QuartzCore/CAShapeLayer.h"
#include "UIKit/UIBezierPath.h"
#include "UIKit/UINib.h"

namespace {
// A white arrow into a tray: the download glyph on the control, drawn in a 20-point square.
std::shared_ptr<UIView> downloadGlyph(platform::InterfaceBuilder& builder, const CGRect& frame) {
    auto glyph = builder.make<UIView>(frame);
    // Hit testing passes over the glyph, so a touch on the arrow lands on the control under it.
    glyph->setUserInteractionEnabled(false);
    UIBezierPath path;
    path.moveTo({10, 2});
    path.addLineTo({10, 13});
    path.moveTo({5, 8.5});
    path.addLineTo({10, 13.5});
    path.addLineTo({15, 8.5});
    path.moveTo({3, 14});
    path.addLineTo({3, 18});
    path.addLineTo({17, 18});
    path.addLineTo({17, 14});
    auto shape = CAShapeLayer::make();
    shape->path = path.cgPath();
    // The platform's default fill is opaque black and would paint the inside of the tray.
    shape->fillColor = std::nullopt;
    shape->strokeColor = CGColor{1, 1, 1, 1};
    shape->lineWidth = 2;
    shape->lineCap = kCALineCapRound;
    shape->setFrame({0, 0, 20, 20});
    glyph->layer()->addSublayer(shape);
    return glyph;
}

// The result's image fills the cell; the download control sits in its lower right corner.
[[maybe_unused]] const bool searchAICellNibRegistered = [] {
    UINib::registerNib<SearchAICell>(
        className<SearchAICell>(), [](SearchAICell& self, platform::InterfaceBuilder& builder) {
            const CGRect frame(0, 0, 165, 158);
            self.setFrame(frame);
            self.imageView = builder.makeOutlet<UIImageView>("imageView", frame);
            self.imageView->setClipsToBounds(true);
            self.imageView->setBackgroundColor(UIColor::withWhite(1, 0.08));
            self.imageView->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() |
                                                UIViewAutoresizing::flexibleHeight());
            // 46 is the 36-point side plus a 10-point gap: x is 165 - 46 = 119, so the right edge
            // lies at 155.
            self.blurView = builder.makeOutlet<UIView>("blurView", CGRect(frame.size.width - 46, frame.size.height - 46,
                                                                          36, 36));
            self.blurView->setAutoresizingMask(UIViewAutoresizing::flexibleLeftMargin() |
                                               UIViewAutoresizing::flexibleTopMargin());
            self.blurView->addSubview(downloadGlyph(builder, CGRect(8, 8, 20, 20)));
            // Later subviews draw over earlier ones, so the control has to follow the picture.
            self.contentView()->addSubview(self.imageView);
            self.contentView()->addSubview(self.blurView);
        });
    return true;
}();
}  // namespace
