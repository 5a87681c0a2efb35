/*
 * Registers the EnhanceUpload scene during static initialization and builds its view tree with
 * constraints, so unlike a frame-based scene it takes no screen measurements of its own. The
 * layers are added from back to front: photo, shade, back control, card. Each view joins its
 * parent before its constraints are activated, because UIKit needs the two sides of a constraint
 * to share an ancestor. The controller keeps the outlets, while the shade and the card are plain
 * views held by the tree.
 */
#include "Assemblys/Modules/EnhanceUpload/View/EnhanceUploadViewController.h"
#include "Common/Modules/StoryboardInstantiation.h"
#include "Common/Views/Extensions/UIViewInspectable.h"
#include "Resources/Storyboards/DarkScreenLayout.h"
#include "Resources/Storyboards/EnhanceLayout.h"

namespace {
using namespace enhance_layout;

// The picked photo over the whole screen, a back button at the top left and, near the bottom, a card with the
// state's title, the progress bar and its caption.
[[maybe_unused]] const bool enhanceUploadStoryboardRegistered = [] {
    registerScene<EnhanceUploadViewController>(
        "EnhanceUpload", [](EnhanceUploadViewController& self, platform::InterfaceBuilder& builder) {
            auto view = makeDarkRoot(builder);

            self.backgroundImageView = builder.makeOutlet<UIImageView>("backgroundImageView");
            self.backgroundImageView->setContentMode(UIViewContentMode::scaleAspectFill);
            // A photo scaled to fill can be larger than its view, and clipping hides the overflow.
            self.backgroundImageView->setClipsToBounds(true);
            view->addSubview(self.backgroundImageView);
            pinEdges(*self.backgroundImageView, *view);

            // A translucent black layer between the photo and the controls, which keeps white text
            // readable on a bright picture. It must be added after the photo and before the
            // controls, or it would miss the one or dim the others.
            auto shade = builder.make<UIView>();
            shade->setBackgroundColor(UIColor::black().withAlphaComponent(0.35));
            view->addSubview(shade);
            pinEdges(*shade, *view);

            self.backTitleLabel = builder.makeOutlet<UILabel>("backTitleLabel");
            self.backTitleLabel->setTextColor(UIColor::white());
            self.backButton = builder.makeOutlet<UIButton>("backButton");
            // The label and the button get the same 120 by 44 place. The button is added second
            // and so lies on top, which makes the area over the text tappable. The casts give both
            // list elements one type, without which the list could not be deduced.
            for (const auto& part : {std::static_pointer_cast<UIView>(self.backTitleLabel),
                                     std::static_pointer_cast<UIView>(self.backButton)}) {
                view->addSubview(part);
                part->setTranslatesAutoresizingMaskIntoConstraints(false);
                NSLayoutConstraint::activate(
                    {part->leadingAnchor().constraintEqualTo(view->leadingAnchor(), 20),
                     part->topAnchor().constraintEqualTo(view->safeAreaLayoutGuide()->topAnchor(), 8),
                     part->widthAnchor().constraintEqualToConstant(120),
                     part->heightAnchor().constraintEqualToConstant(44)});
            }

            auto card = builder.make<UIView>();
            card->setBackgroundColor(cardColor().withAlphaComponent(0.92));
            setCornerRadius(*card, 20);
            view->addSubview(card);
            // Fixes the sides and the height but no vertical position, so the bottom constraint
            // that follows is needed to complete the layout. It puts the card 24 above the safe
            // area's lower edge.
            pinSides(*card, *view, 16, 140);
            NSLayoutConstraint::activate(
                {card->bottomAnchor().constraintEqualTo(view->safeAreaLayoutGuide()->bottomAnchor(), -24)});

            self.titleLabel = builder.makeOutlet<UILabel>("titleLabel");
            self.titleLabel->setTextColor(UIColor::white());
            self.titleLabel->setTextAlignment(NSTextAlignment::center);
            self.progressView = builder.makeOutlet<UIProgressView>("progressView");
            // Starts the bar with a tenth filled, so it doesn't look empty when the screen opens.
            self.progressView->setProgress(0.1);
            self.progressView->setProgressTintColor(accentColor());
            self.progressView->setTrackTintColor(secondaryTextColor().withAlphaComponent(0.4));
            self.progressTitleLabel = builder.makeOutlet<UILabel>("progressTitleLabel");
            self.progressTitleLabel->setTextColor(colorWithHex("C7C7C7"));
            self.progressTitleLabel->setTextAlignment(NSTextAlignment::center);
            // Each row is paired with its top offset and its height inside the card. The title
            // takes 24 to 52, the bar 70 to 76 and the caption 92 to 114, which leaves 26 below it
            // in the 140-point card. A taller row means moving the ones after it.
            const std::pair<std::shared_ptr<UIView>, std::pair<CGFloat, CGFloat>> rows[] = {
                {self.titleLabel, {24, 28}}, {self.progressView, {70, 6}}, {self.progressTitleLabel, {92, 22}}};
            for (const auto& [row, place] : rows) {
                card->addSubview(row);
                // Sets the sides and the height; the row's top offset is added separately below.
                pinSides(*row, *card, 20, place.second);
                NSLayoutConstraint::activate({row->topAnchor().constraintEqualTo(card->topAnchor(), place.first)});
            }
            return view;
        });
    return true;
}();
}  // namespace
