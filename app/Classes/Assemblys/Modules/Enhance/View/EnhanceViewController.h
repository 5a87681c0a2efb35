/*
 * Declares one controller that is at once the view, the grid's data source and layout delegate,
 * and the photo picker's delegate. The presenter reaches it through EnhanceViewInput and it
 * answers through output, which viewDidLoad already uses and so has to be set before the view
 * loads. Rows come from the presenter's list; the controller keeps no copy of its own.
 */
#pragma once

#include <memory>

#include "Assemblys/Modules/Enhance/EnhanceProtocols.h"
#include "Common/TabBarPresenter/TabScreenLink.h"
#include "PhotosUI/PHPickerViewController.h"
#include "UIKit/UICollectionView.h"
#include "UIKit/UILabel.h"
#include "UIKit/UIStackView.h"
#include "UIKit/UIViewController.h"

class EnhanceCell;

// The Enhance tab's root: the upscaled images in a two-column grid, or the empty state, and the button that starts
// a new enhancement with a picked photo.
class EnhanceViewController final : public UIViewController,
                                    public EnhanceViewInput,
                                    public UICollectionViewDataSource,
                                    public UICollectionViewDelegateFlowLayout,
                                    public PHPickerViewControllerDelegate {
public:
    NS_RUNTIME_NAME("Orvelle.EnhanceViewController")

    std::shared_ptr<EnhanceViewOutput> output;
    // These views are used without null checks from viewDidLoad on, so they must be connected by
    // then.
    std::shared_ptr<UILabel> titleLabel;
    std::shared_ptr<UIStackView> noEnhanceStackView;
    std::shared_ptr<UILabel> noEnhanceTitleLabel;
    std::shared_ptr<UILabel> noEnhanceSubTitleLabel;
    std::shared_ptr<UICollectionView> collectionView;
    std::shared_ptr<UIView> createEnhanceView;
    std::shared_ptr<UILabel> createEnhanceTitleLabel;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void reload() override;

    int numberOfItemsInSection(UICollectionView& collection, int section) override;
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& collection,
                                                        const IndexPath& indexPath) override;
    std::optional<CGSize> sizeForItemAt(UICollectionView& collection, UICollectionViewLayout& layout,
                                        const IndexPath& indexPath) override;
    void didSelectItemAt(UICollectionView& collection, const IndexPath& indexPath) override;

    void didFinishPicking(PHPickerViewController& picker, std::vector<PHPickerResult> results) override;

private:
    void setupInterface();
    // Has to follow every change of the items, as reload does, or the grid and the placeholder
    // fall out of step.
    void applyEmptyState();
    void refreshOrders();
    // The row must match the current items, since the item is looked up before the asynchronous
    // read starts.
    void downloadImage(const IndexPath& indexPath, const std::shared_ptr<EnhanceCell>& cell);

    TabScreenLink tabScreen_;
};
