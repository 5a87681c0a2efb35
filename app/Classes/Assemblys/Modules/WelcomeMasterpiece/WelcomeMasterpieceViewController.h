/*
 * Declares the card screen, which serves as the collection view's data source and layout delegate.
 * The presenter drives it through setScreenTitle and reloadCards; the collection view then calls
 * back for the count, the cells and their sizes.
 */
#pragma once

#include <memory>

#include "Assemblys/Modules/WelcomeMasterpiece/WelcomeMasterpieceProtocols.h"
#include "BlurView/TintedBlurView.h"
#include "UIKit/UIButton.h"
#include "UIKit/UICollectionView.h"
#include "UIKit/UILabel.h"
#include "UIKit/UIViewController.h"

// Three looping video cards under a blurred overlay that its button slides away to the left; continue ends the
// flow, with or without the overlay gone.
class WelcomeMasterpieceViewController final : public UIViewController,
                                               public UICollectionViewDataSource,
                                               public UICollectionViewDelegateFlowLayout,
                                               public WelcomeMasterpieceViewInput {
public:
    NS_RUNTIME_NAME("Orvelle.WelcomeMasterpieceViewController")

    std::shared_ptr<WelcomeMasterpieceViewOutput> output;
    // This view and the controls below must be connected before viewDidLoad, which uses them
    // without null checks.
    std::shared_ptr<TintedBlurView> blurView;
    std::shared_ptr<UILabel> blurTitleLabel;
    std::shared_ptr<UILabel> blurSubLabel;
    std::shared_ptr<UIButton> blurButton;
    std::shared_ptr<UIButton> continueButton;
    std::shared_ptr<UICollectionView> collectionView;

    void viewDidLoad() override;
    void setScreenTitle(const std::string& title) override { setTitle(title); }
    // Makes the collection view ask for its count and cells again, so the presenter's list has to
    // be up to date first.
    void reloadCards() override { collectionView->reloadData(); }

    void setupViews();
    void setupActions();
    // Moves the overlay aside without telling the output, so the flow goes on.
    void hideBlurView();

    // The section is ignored: the cards form a single list.
    int numberOfItemsInSection(UICollectionView& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& collectionView,
                                                        const IndexPath& indexPath) override;
    std::optional<CGSize> sizeForItemAt(UICollectionView& collectionView, UICollectionViewLayout& layout,
                                        const IndexPath& indexPath) override;
};
