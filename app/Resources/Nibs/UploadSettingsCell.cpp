/*
 * Registers, during static initialisation, a callback that builds the option row with layout
 * constraints instead of frames. The order matters: the views are made, their autoresizing masks
 * are taken out of the layout, the views are joined into a tree, and only then are the constraints
 * activated. The row's height is left to the table, as the band just follows the content view's
 * edges.
 */
#include "Assemblys/Modules/UploadSettings/Common/UploadSettingsCell.h"
#include "Common/Views/Extensions/UIColorHex.h"
#include "UIKit/UINib.h"

namespace {
// An option row: a rounded band inset from the table's sides, its title on the left and the check mark on the
// right; configure gives the band its colour.
[[maybe_unused]] const bool uploadSettingsCellNibRegistered = [] {
    UINib::registerNib<UploadSettingsCell>("UploadSettingsCell", [](UploadSettingsCell& self,
                                                                    platform::InterfaceBuilder& builder) {
        const auto& content = self.contentView();
        self.childView = builder.makeOutlet<UIView>("childView");
        self.checkmarkView = builder.makeOutlet<UIImageView>("checkmarkView");
        self.titleLabel = builder.makeOutlet<UILabel>("titleLabel");
        self.titleLabel->setTextColor(colorWithHex("1E1E1E"));
        self.checkmarkView->setContentMode(UIViewContentMode::scaleAspectFit);
        // The casts give the list a single element type, which the loop needs to deduce it.
        for (const auto& view : {self.childView, std::static_pointer_cast<UIView>(self.checkmarkView),
                                 std::static_pointer_cast<UIView>(self.titleLabel)}) {
            // Left on, the masks would become constraints of their own and conflict with those
            // below.
            view->setTranslatesAutoresizingMaskIntoConstraints(false);
        }
        // Constraints between two views need a common ancestor when they are activated, so the
        // tree comes first.
        content->addSubview(self.childView);
        self.childView->addSubview(self.checkmarkView);
        self.childView->addSubview(self.titleLabel);
        // Trailing and bottom offsets are negative to point inwards. In a content view 390 wide
        // the band is 350 wide, the check mark spans 306 to 330 within it, and the title 20 to
        // 294. The 4 points above and below leave 8 between neighbouring bands.
        NSLayoutConstraint::activate({
            self.childView->leadingAnchor().constraintEqualTo(content->leadingAnchor(), 20),
            self.childView->trailingAnchor().constraintEqualTo(content->trailingAnchor(), -20),
            self.childView->topAnchor().constraintEqualTo(content->topAnchor(), 4),
            self.childView->bottomAnchor().constraintEqualTo(content->bottomAnchor(), -4),
            self.checkmarkView->trailingAnchor().constraintEqualTo(self.childView->trailingAnchor(), -20),
            self.checkmarkView->centerYAnchor().constraintEqualTo(self.childView->centerYAnchor()),
            self.checkmarkView->widthAnchor().constraintEqualToConstant(24),
            self.checkmarkView->heightAnchor().constraintEqualToConstant(24),
            self.titleLabel->leadingAnchor().constraintEqualTo(self.childView->leadingAnchor(), 20),
            self.titleLabel->trailingAnchor().constraintEqualTo(self.checkmarkView->leadingAnchor(), -12),
            self.titleLabel->centerYAnchor().constraintEqualTo(self.childView->centerYAnchor()),
        });
    });
    return true;
}();
}  // namespace
