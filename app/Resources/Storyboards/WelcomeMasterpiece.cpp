/*
 * Builds the "WelcomeMasterpiece" scene and registers it while static objects are initialised. The
 * continue button's frame is computed first, from the foot of the safe area, because the
 * carousel's height is what remains above it. The overlay's parts are placed around the middle of
 * the screen. Views are stacked in the order they are added: carousel, overlay, continue button.
 */
#include "Assemblys/Modules/WelcomeMasterpiece/WelcomeMasterpieceViewController.h"
#include "Common/Modules/StoryboardInstantiation.h"
#include "Resources/Storyboards/DarkScreenLayout.h"
#include "Common/Views/Extensions/UIColorHex.h"
#include "Common/Views/Extensions/UIViewInspectable.h"
#include "UIKit/UICollectionViewLayout.h"
#include "UIKit/UIScreen.h"

namespace welcome_masterpiece_storyboard {
constexpr CGFloat sideMargin = 20;
constexpr CGFloat buttonHeight = 56;
constexpr CGFloat gap = 24;
constexpr CGFloat cardSpacing = 16;
// The layout below uses this only to centre the cards and sets no item size, so the cards must
// come out at this width for the centring to hold.
constexpr CGFloat cardWidth = 314;
constexpr CGFloat overlayTitleHeight = 110;
constexpr CGFloat overlaySubHeight = 48;

// Makes a white label under the given outlet name that wraps over as many lines as its frame can
// show. The flexible margins above and below share a change in the overlay's height between them,
// and the flexible width keeps the side margins as they are.
std::shared_ptr<UILabel> makeOverlayLabel(platform::InterfaceBuilder& builder, std::string_view outlet,
                                          const std::string& text, const CGRect& frame) {
    auto label = builder.makeOutlet<UILabel>(outlet, frame);
    label->setText(text);
    label->setTextColor(UIColor::white());
    label->setNumberOfLines(0);
    label->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() | UIViewAutoresizing::flexibleTopMargin() |
                               UIViewAutoresizing::flexibleBottomMargin());
    return label;
}

// The carousel of cards between the top of the safe area and the continue button; over the carousel the blurred
// overlay with its title, its sub text and the outlined button that slides it away. Continue lies above the
// overlay: it works before the overlay has gone.
[[maybe_unused]] const bool welcomeMasterpieceStoryboardRegistered = [] {
    registerScene<WelcomeMasterpieceViewController>(
        "WelcomeMasterpiece", [](WelcomeMasterpieceViewController& self, platform::InterfaceBuilder& builder) {
            const auto bounds = UIScreen::main().bounds();
            const auto safe = UIScreen::main().profile().safeAreaInsets.inset(bounds);
            const CGFloat width = bounds.size.width;
            auto view = makeDarkRoot(builder);

            // On a screen 812 high with a bottom inset of 34, maxY is 778 and the button's top is
            // 778 - 24 - 56 = 698.
            const CGRect continueFrame{sideMargin, safe.maxY() - gap - buttonHeight, width - 2 * sideMargin,
                                       buttonHeight};
            auto layout = std::make_shared<UICollectionViewFlowLayout>();
            layout->scrollDirection = UICollectionViewScrollDirection::horizontal;
            layout->minimumLineSpacing = cardSpacing;
            // On a width of 375, (375 - 314) / 2 = 30.5 on each side lets the first and last cards
            // rest in the middle. The first card then ends at 344.5 and the next starts 16 later,
            // at 360.5, so 14.5 of it shows.
            const CGFloat sideInset = (width - cardWidth) / 2;
            layout->sectionInset = {0, sideInset, 0, sideInset};
            const CGFloat carouselTop = safe.minY() + gap;
            // The carousel ends one gap above the button. With minY at 44 and the button at 698,
            // it runs from 68 to 674.
            self.collectionView = builder.makeOutlet<UICollectionView>(
                "collectionView", CGRect{0, carouselTop, width, continueFrame.minY() - gap - carouselTop}, layout);
            self.collectionView->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() |
                                                     UIViewAutoresizing::flexibleHeight());
            self.collectionView->setBackgroundColor(UIColor::clear());
            self.collectionView->setShowsHorizontalScrollIndicator(false);
            self.collectionView->setDataSource(self.sharedAs<WelcomeMasterpieceViewController>());
            self.collectionView->setDelegate(self.sharedAs<WelcomeMasterpieceViewController>());
            view->addSubview(self.collectionView);

            self.blurView = builder.makeOutlet<TintedBlurView>("blurView", bounds);
            self.blurView->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() |
                                               UIViewAutoresizing::flexibleHeight());
            self.blurView->setBlurRadius(24);
            self.blurView->setBlurTint(colorWithHex("0D0D0D"));
            self.blurView->setBlurTintAlpha(0.55);
            view->addSubview(self.blurView);
            // The title, sub text and button go into the blur view's content, not the root view,
            // so they move with the overlay.
            const auto& overlay = self.blurView->contentView();
            const CGFloat middle = bounds.midY();
            const CGFloat textWidth = width - 2 * sideMargin;
            // The sub text is centred on the middle and the other parts are placed from its edges.
            // With the middle at 406 it covers 382 to 430, the title 256 to 366, 16 above it, and
            // the button 462 to 518, 32 below it.
            self.blurTitleLabel = makeOverlayLabel(
                builder, "blurTitleLabel", "Your masterpiece",
                {sideMargin, middle - overlaySubHeight / 2 - 16 - overlayTitleHeight, textWidth, overlayTitleHeight});
            self.blurSubLabel = makeOverlayLabel(
                builder, "blurSubLabel", "Avatars, portraits and art in any style, made from your own photos.",
                {sideMargin, middle - overlaySubHeight / 2, textWidth, overlaySubHeight});
            self.blurSubLabel->setTextColor(colorWithHex("F4F4F4"));
            self.blurButton = builder.makeOutlet<UIButton>(
                "blurButton", CGRect{sideMargin, middle + overlaySubHeight / 2 + 32, textWidth, buttonHeight});
            self.blurButton->setTitle("Show me", UIControl::State::normal);
            self.blurButton->setTitleColor(UIColor::white(), UIControl::State::normal);
            setBorderColor(*self.blurButton, UIColor::white());
            setBorderWidth(*self.blurButton, 1);
            for (const auto& part : std::vector<std::shared_ptr<UIView>>{self.blurTitleLabel, self.blurSubLabel,
                                                                         self.blurButton}) {
                overlay->addSubview(part);
            }

            self.continueButton = builder.makeOutlet<UIButton>("continueButton", continueFrame);
            self.continueButton->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() |
                                                     UIViewAutoresizing::flexibleTopMargin());
            self.continueButton->setTitle("Continue", UIControl::State::normal);
            self.continueButton->setTitleColor(colorWithHex("0D0D0D"), UIControl::State::normal);
            self.continueButton->setBackgroundColor(colorWithHex("FFE100"));
            view->addSubview(self.continueButton);
            return view;
        });
    return true;
}();
}  // namespace welcome_masterpiece_storyboard
