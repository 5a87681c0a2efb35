/*
 * Registers, during static initialisation, the callback that builds the quiz screen. The callback
 * works inwards from both ends of the safe area: segments and title are placed from the top, the
 * button from the bottom, and the table takes the height between them. It fills the controller's
 * outlets, makes the controller the table's data source and delegate, and returns the root view.
 * Only the first question's title is set here.
 */
#include "Assemblys/Modules/BenefitsQuiz/BenefitsQuizViewController.h"
#include "Common/Modules/StoryboardInstantiation.h"
#include "Common/Views/Extensions/UIColorHex.h"
#include "Resources/R.h"
#include "UIKit/UIScreen.h"

namespace benefits_quiz_storyboard {
constexpr CGFloat sideMargin = 20;
constexpr CGFloat barHeight = 4;
constexpr CGFloat barGap = 8;
constexpr int barCount = 3;
constexpr CGFloat titleHeight = 64;
constexpr CGFloat buttonHeight = 56;

// On white: the three progress segments across the top (the first already yellow), the first question, its answers
// as option rows, and the continue button at the foot.
[[maybe_unused]] const bool benefitsQuizStoryboardRegistered = [] {
    registerScene<BenefitsQuizViewController>(
        "BenefitsQuiz", [](BenefitsQuizViewController& self, platform::InterfaceBuilder& builder) {
            const auto bounds = UIScreen::main().bounds();
            // Vertical positions start from the safe area, while the widths use the full bounds.
            const auto safe = UIScreen::main().profile().safeAreaInsets.inset(bounds);
            const CGFloat width = bounds.size.width - 2 * sideMargin;
            auto view = builder.make<UIView>(bounds);
            view->setBackgroundColor(UIColor::white());

            const CGFloat barTop = safe.minY() + 16;
            // Three segments share the width with two gaps between them: on a screen 390 wide,
            // (350 - 16) / 3 gives about 111.3 each.
            const CGFloat barWidth = (width - (barCount - 1) * barGap) / barCount;
            std::vector<std::shared_ptr<UIView>> bars;
            for (int tag = 0; tag < barCount; ++tag) {
                auto bar = builder.make<UIView>(
                    CGRect{sideMargin + tag * (barWidth + barGap), barTop, barWidth, barHeight});
                // Tags run from 0 at the left to 2 at the right, the same order as in the
                // collection.
                bar->setTag(tag);
                bar->setBackgroundColor(colorWithHex(tag == 0 ? "FFE100" : "E3E3E3"));
                view->addSubview(bar);
                bars.push_back(bar);
            }
            self.barViews = builder.outletCollection("barViews", bars);

            const CGRect titleFrame{sideMargin, barTop + barHeight + 32, width, titleHeight};
            self.titleLabel = builder.makeOutlet<UILabel>("titleLabel", titleFrame);
            self.titleLabel->setText(R::string("benefits.quiz.first.title"));
            self.titleLabel->setTextColor(colorWithHex("0D0D0D"));
            // Zero lifts the limit on lines, but the frame stays 64 points high.
            self.titleLabel->setNumberOfLines(0);
            view->addSubview(self.titleLabel);

            // Worked out before the table, whose height depends on the button's top edge.
            const CGRect buttonFrame{sideMargin, safe.maxY() - 24 - buttonHeight, width, buttonHeight};
            // The option rows keep their own side margins, so the table spans the screen.
            const CGFloat tableTop = titleFrame.maxY() + 24;
            // With bounds of 390 x 844 and safe insets of 47 and 34, the title ends at 163, the
            // table starts at 187, the button starts at 730, and the table is 730 - 16 - 187 = 527
            // high. Larger constants above shrink the table by the same amount.
            self.tableView = builder.makeOutlet<UITableView>(
                "tableView", CGRect{0, tableTop, bounds.size.width, buttonFrame.minY() - 16 - tableTop});
            self.tableView->setDataSource(self.sharedAs<BenefitsQuizViewController>());
            self.tableView->setDelegate(self.sharedAs<BenefitsQuizViewController>());
            view->addSubview(self.tableView);

            self.continueButton = builder.makeOutlet<UIButton>("continueButton", buttonFrame);
            self.continueButton->setBackgroundColor(colorWithHex("FFE100"));
            self.continueButton->setTitleColor(colorWithHex("0D0D0D"), UIControl::State::normal);
            view->addSubview(self.continueButton);
            return view;
        });
    return true;
}();
}  // namespace benefits_quiz_storyboard
