/*
 * Registers the builder of the section header, a 48-point strip as wide as the screen with one
 * white label.
 */
#include "Assemblys/Modules/PackPreview/Common/PackPreviewCell.h"
#include "UIKit/UINib.h"
#include "UIKit/UIScreen.h"

namespace {
// A style's name over its section, across the grid.
[[maybe_unused]] const bool packPreviewReusableViewNibRegistered = [] {
    UINib::registerNib<PackPreviewReusableView>(
        "PackPreviewReusableView", [](PackPreviewReusableView& self, platform::InterfaceBuilder& builder) {
            const auto width = UIScreen::main().bounds().size.width;
            self.setFrame(CGRect(0, 0, width, 48));
            // The label keeps 20 points free at each side and 8 above and below.
            self.titleLabel = builder.makeOutlet<UILabel>("titleLabel", CGRect(20, 8, width - 40, 32));
            self.titleLabel->setTextColor(UIColor::white());
            // The label goes straight into the view itself, not into a content view.
            self.addSubview(self.titleLabel);
        });
    return true;
}();
}  // namespace
