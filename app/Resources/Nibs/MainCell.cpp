/*
 * The function registered here under the name "MainCell" builds the cell in code. Everything
 * visible hangs off one card view, and only that card is added to the content view. The builder
 * ties the two labels and the card to single outlets and the previews to an outlet collection.
 */
#include "Assemblys/Modules/Main/Common/MainCell.h"
#include "Common/Views/Extensions/UIColorHex.h"
#include "UIKit/UINib.h"
#include "UIKit/UIScreen.h"

namespace {
// A card across the screen: the title, the count of images under it, and a row of five square previews.
[[maybe_unused]] const bool mainCellNibRegistered = [] {
    UINib::registerNib<MainCell>("MainCell", [](MainCell& self, platform::InterfaceBuilder& builder) {
        const auto width = UIScreen::main().bounds().size.width;
        constexpr CGFloat height = 140;
        constexpr int previews = 5;
        constexpr CGFloat spacing = 6;
        self.setFrame(CGRect(0, 0, width, height));
        self.setBackgroundColor(UIColor::clear());
        const auto cardWidth = width - 40;
        // The card is inset 20 points at the sides and 6 at the top and bottom, so it is 128
        // points high inside the 140-point cell.
        self.parentView = builder.makeOutlet<UIView>("parentView", CGRect(20, 6, cardWidth, height - 12));
        self.parentView->setBackgroundColor(colorWithHex("1E1E1E"));
        self.titleLabel = builder.makeOutlet<UILabel>("titleLabel", CGRect(16, 10, cardWidth - 32, 28));
        self.titleLabel->setTextColor(UIColor::white());
        self.avatarsCountLabel = builder.makeOutlet<UILabel>("avatarsCountLabel", CGRect(16, 38, cardWidth - 32, 16));
        self.avatarsCountLabel->setTextColor(colorWithHex("8F8F8F"));
        self.parentView->addSubview(self.titleLabel);
        self.parentView->addSubview(self.avatarsCountLabel);

        // The row gives up 16 points at each side and four gaps of 6. A 390-point screen has a
        // 350-point card and previews of (350 - 32 - 24) / 5 = 58.8 points; a 430-point one would
        // give 66.8 and is held to 60, so the row ends at 120 at the latest, inside the card.
        const auto side = std::min<CGFloat>(60, (cardWidth - 32 - spacing * (previews - 1)) / previews);
        std::vector<std::shared_ptr<UIImageView>> views;
        for (int index = 0; index < previews; ++index) {
            auto preview = builder.make<UIImageView>(CGRect(16 + index * (side + spacing), 60, side, side));
            preview->setClipsToBounds(true);
            preview->layer()->setCornerRadius(10);
            preview->setBackgroundColor(colorWithHex("0D0D0D"));
            self.parentView->addSubview(preview);
            views.push_back(preview);
        }
        // The collection is given the previews from left to right, the order in which the loop
        // made them.
        self.photosImageView = builder.outletCollection("photosImageView", views);

        self.contentView()->addSubview(self.parentView);
    });
    return true;
}();
}  // namespace
