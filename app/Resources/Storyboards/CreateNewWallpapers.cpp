/*
 * Registers the CreateNewWallpapers scene during static initialization, through a constant whose
 * initializer calls registerScene. The lambda handed over there builds the view tree: it measures
 * the screen, makes the controls through the builder as named outlets, stores them in the
 * controller's fields and adds them to the root it returns. Positions are plain frames counted
 * down from the top safe-area inset, so changing one row's height means shifting the rows below it
 * by hand.
 */
#include "Assemblys/Modules/CreateNewWallpapers/View/CreateNewWallpapersViewController.h"
#include "Common/Modules/StoryboardInstantiation.h"
#include "Common/Views/Extensions/UIColorHex.h"
#include "Resources/R.h"
#include "UIKit/UIScreen.h"

namespace {
// Light: the close button at the top right, the title, the prompt's caption and its box, and Generate under it.
[[maybe_unused]] const bool createNewWallpapersStoryboardRegistered = [] {
    registerScene<CreateNewWallpapersViewController>(
        "CreateNewWallpapers", [](CreateNewWallpapersViewController& self, platform::InterfaceBuilder& builder) {
            // The screen is measured inside the lambda, so the sizes are those at the moment the
            // scene is built, not at registration.
            const auto screen = UIScreen::main();
            const auto bounds = screen.bounds();
            const CGFloat width = bounds.size.width;
            const CGFloat top = screen.profile().safeAreaInsets.top;
            auto view = builder.make<UIView>(bounds);
            view->setBackgroundColor(UIColor::white());

            // The 44-point button starts 60 from the right edge, which leaves 16 beside it. Its
            // radius of 22 is half its side, which makes it a circle, and the flexible left margin
            // holds it to the right edge when the width changes.
            self.closeButton = builder.makeOutlet<UIButton>("closeButton", CGRect(width - 60, top + 8, 44, 44));
            self.closeButton->setTitle("\u00d7", UIControl::State::normal);
            self.closeButton->setTitleColor(colorWithHex("1E1E1E"), UIControl::State::normal);
            self.closeButton->titleLabel()->setFont(R::font::golosTextRegular(30));
            self.closeButton->setBackgroundColor(colorWithHex("F4F4F4"));
            self.closeButton->layer()->setCornerRadius(22);
            self.closeButton->setAutoresizingMask(UIViewAutoresizing::flexibleLeftMargin());

            self.titleLabel = builder.makeOutlet<UILabel>("titleLabel", CGRect(20, top + 60, width - 40, 32));
            self.titleLabel->setTextColor(colorWithHex("1E1E1E"));

            self.imagePromptLabel = builder.makeOutlet<UILabel>("imagePromptLabel",
                                                                CGRect(20, top + 108, width - 40, 18));
            self.imagePromptLabel->setTextColor(colorWithHex("8F8F8F"));

            // The box runs from top + 132 to top + 352 and the button below starts at top + 372,
            // so a new height here must move that button too to keep the 20-point gap.
            self.imagePromptTextView = builder.makeOutlet<UITextView>("imagePromptTextView",
                                                                      CGRect(20, top + 132, width - 40, 220));
            self.imagePromptTextView->setBackgroundColor(colorWithHex("F4F4F4"));
            self.imagePromptTextView->setFont(R::font::golosTextRegular(16));
            self.imagePromptTextView->setDelegate(self.sharedAs<CreateNewWallpapersViewController>());
            self.imagePromptTextView->setAutoresizingMask(UIViewAutoresizing::flexibleWidth());

            self.generateButton = builder.makeOutlet<UIButton>("generateButton",
                                                               CGRect(20, top + 372, width - 40, 56));
            self.generateButton->setBackgroundColor(colorWithHex("FFE100"));
            self.generateButton->setTitleColor(colorWithHex("1E1E1E"), UIControl::State::normal);
            self.generateButton->setAutoresizingMask(UIViewAutoresizing::flexibleWidth());

            view->addSubview(self.closeButton);
            view->addSubview(self.titleLabel);
            view->addSubview(self.imagePromptLabel);
            view->addSubview(self.imagePromptTextView);
            view->addSubview(self.generateButton);
            return view;
        });
    return true;
}();
}  // namespace
