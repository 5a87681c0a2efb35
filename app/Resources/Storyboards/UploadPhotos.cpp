/*
 * Registers the builder of the photo choice screen, which places its views by frame between the
 * safe area's insets. The header is measured down from the top and the button up from the bottom,
 * and the table fills the gap between them. The masks continue this split when the root is
 * resized: the table stretches while the button keeps its place at the foot.
 */
#include "Assemblys/Modules/UploadPhotos/View/UploadPhotosViewController.h"
#include "Common/Modules/StoryboardInstantiation.h"
#include "Common/Views/Extensions/UIColorHex.h"
#include "UIKit/UIScreen.h"

namespace {
// The photo choice on white: three step bars (the first, this step, lit), the close button and the title, the two
// example rows, and the choose button at the foot of the screen.
[[maybe_unused]] const bool uploadPhotosStoryboardRegistered = [] {
    registerScene<UploadPhotosViewController>(
        "UploadPhotos", [](UploadPhotosViewController& self, platform::InterfaceBuilder& builder) {
            const auto screen = UIScreen::main();
            const auto bounds = screen.bounds();
            const auto insets = screen.profile().safeAreaInsets;
            const CGFloat margin = 16;
            const CGFloat width = bounds.width() - 2 * margin;
            const CGFloat top = insets.top + 44;
            const auto stretches = UIViewAutoresizing::flexibleWidth();

            auto view = builder.make<UIView>(bounds);
            view->setBackgroundColor(UIColor::white());

            constexpr int steps = 3;
            const CGFloat barGap = 6;
            // The bars and their two gaps fill the width between the margins. At 390 that width is
            // 358, so a bar is (358 - 12) / 3, about 115.3, and the last one ends at 374, the
            // right margin.
            const CGFloat barWidth = (width - barGap * (steps - 1)) / steps;
            std::vector<std::shared_ptr<UIView>> bars;
            for (int step = 0; step < steps; ++step) {
                auto bar = builder.make<UIView>(CGRect(margin + step * (barWidth + barGap), top + 8, barWidth, 4));
                bar->setBackgroundColor(colorWithHex(step == 0 ? "DC87F0" : "F4F4F4"));
                // The bar is added to the view before it is moved into the list, because the
                // pointer is null after the move.
                view->addSubview(bar);
                bars.push_back(std::move(bar));
            }
            self.barViews = builder.outletCollection("barViews", std::move(bars));

            // The title gives up 48 points to the close button: 32 for the button and 16 for the
            // gap. At 390 it ends at 326 and the button starts at 342.
            self.titleLabel = builder.makeOutlet<UILabel>("titleLabel", CGRect(margin, top + 28, width - 48, 32));
            self.titleLabel->setTextColor(colorWithHex("1E1E1E"));
            self.titleLabel->setAutoresizingMask(stretches);
            view->addSubview(self.titleLabel);

            self.closeButton =
                builder.makeOutlet<UIButton>("closeButton", CGRect(bounds.width() - margin - 32, top + 28, 32, 32));
            self.closeButton->setTitle("✕", UIControl::State::normal);
            self.closeButton->setTitleColor(colorWithHex("8F8F8F"), UIControl::State::normal);
            self.closeButton->setAutoresizingMask(UIViewAutoresizing::flexibleLeftMargin());
            view->addSubview(self.closeButton);

            const CGFloat buttonHeight = 56;
            // The button stays at least 16 above the screen's edge even where the bottom inset is
            // zero. The type is spelled out because the inset and the literal 16 differ in type.
            const CGFloat buttonTop = bounds.height() - std::max<CGFloat>(insets.bottom, 16) - buttonHeight;
            const CGFloat tableTop = top + 76;
            self.tableView = builder.makeOutlet<UITableView>(
                "tableView", CGRect(0, tableTop, bounds.width(), buttonTop - 12 - tableTop));
            // Two rows need 472 points. A screen 844 high with insets of 47 and 34 gives the table
            // 575, but one 667 high with insets of 20 and 0 gives it 443, so there the rows have
            // to scroll.
            self.tableView->setRowHeight(236);
            self.tableView->setAllowsSelection(false);
            self.tableView->setAutoresizingMask(stretches | UIViewAutoresizing::flexibleHeight());
            view->addSubview(self.tableView);

            self.choosePhotoButton =
                builder.makeOutlet<UIButton>("choosePhotoButton", CGRect(margin, buttonTop, width, buttonHeight));
            self.choosePhotoButton->setBackgroundColor(colorWithHex("FFE100"));
            self.choosePhotoButton->setTitleColor(colorWithHex("1E1E1E"), UIControl::State::normal);
            // The flexible top margin makes the button move with the bottom edge, by the same
            // amount as the table grows, so the 12 points between them remain.
            self.choosePhotoButton->setAutoresizingMask(stretches | UIViewAutoresizing::flexibleTopMargin());
            view->addSubview(self.choosePhotoButton);
            return view;
        });
    return true;
}();
}  // namespace
