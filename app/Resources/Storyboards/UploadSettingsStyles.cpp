/*
 * Builds the "UploadSettingsStyles" scene and registers it while static objects are initialised.
 * The grid and its flow layout come first, since layOutOrderStep needs the grid as the content of
 * step 3; what it returns then fills the controller's remaining outlets.
 */
#include "Assemblys/Modules/UploadSettingsStyles/View/UploadSettingsStylesViewController.h"
#include "Common/Modules/StoryboardInstantiation.h"
#include "Resources/Storyboards/OrderStepLayout.h"
#include "UIKit/UICollectionViewLayout.h"

namespace {
// The style step, the last of the order's three: the grid of tiles between the title and the button.
[[maybe_unused]] const bool uploadSettingsStylesStoryboardRegistered = [] {
    registerScene<UploadSettingsStylesViewController>(
        "UploadSettingsStyles", [](UploadSettingsStylesViewController& self, platform::InterfaceBuilder& builder) {
            auto view = builder.make<UIView>();
            auto layout = std::make_shared<UICollectionViewFlowLayout>();
            // The insets run top, left, bottom, right. On a screen 375 wide the sides leave 343
            // for the tiles and the gaps between them.
            layout->sectionInset = {8, 16, 16, 16};
            layout->minimumInteritemSpacing = 8;
            layout->minimumLineSpacing = 16;
            // The grid is made with an empty frame and gets no other here; layOutOrderStep
            // receives it below.
            self.collectionView = builder.outlet("collectionView", UICollectionView::make({}, layout));
            self.collectionView->setBackgroundColor(UIColor::white());
            const auto controller = self.sharedAs<UploadSettingsStylesViewController>();
            self.collectionView->setDataSource(controller);
            self.collectionView->setDelegate(controller);
            auto step = layOutOrderStep(builder, *view, 3, self.collectionView);
            self.barViews = std::move(step.barViews);
            self.closeButton = std::move(step.closeButton);
            self.titleLabel = std::move(step.titleLabel);
            self.continueButton = std::move(step.continueButton);
            return view;
        });
    return true;
}();
}  // namespace
