/*
 * Declares the search screen, which is at once the view its presenter talks to and the data source
 * and delegate of its grid and prompt. The presenter drives it through the SearchAIViewInput
 * methods, and user actions leave through `output`. The output and the view pointers must be set
 * before viewDidLoad, which uses them unchecked.
 */
#pragma once

#include <memory>
#include <vector>

#include "Assemblys/Modules/SearchAI/SearchAIProtocols.h"
#include "Assemblys/Modules/SearchAI/Common/SearchAICell.h"
#include "Common/TabBarPresenter/TabScreenLink.h"
#include "Common/Views/Extensions/PromptPlaceholder.h"
#include "ProgressHUD/HUDView.h"
#include "UIKit/UICollectionView.h"
#include "UIKit/UILabel.h"
#include "UIKit/UITextView.h"
#include "UIKit/UIViewController.h"

class SearchAIViewController final : public UIViewController,
                                     public SearchAIViewInput,
                                     public UICollectionViewDataSource,
                                     public UICollectionViewDelegateFlowLayout,
                                     public UITextViewDelegate {
public:
    NS_RUNTIME_NAME("Orvelle.SearchAIViewController")

    // The prompt stops growing and scrolls from this content height on.
    static constexpr CGFloat promptScrollingHeight = 75;

    SearchAIViewController();

    // A strong pointer: the presenter refers back to this view weakly, so the two form no cycle.
    std::shared_ptr<SearchAIViewOutput> output;
    std::shared_ptr<UILabel> titleLabel;
    std::shared_ptr<UITextView> promptTextView;
    std::shared_ptr<UIView> searchView;
    std::shared_ptr<UILabel> searchViewLabel;
    std::shared_ptr<UILabel> exampleTextSearchLabel;
    std::shared_ptr<UICollectionView> collectionView;
    // One progress view serves the whole life of the screen; showProgress puts it over the root
    // view.
    const std::shared_ptr<HUDView> hud = HUDView::make(HUDStyle::light);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // A touch outside the prompt closes the keyboard.
    void touchesBegan(const UITouches& touches, const UIEvent* event) override;

    // SearchAIViewInput
    void setGridHidden(bool hidden) override;
    // Takes the list by value and moves it in, then reloads the grid so that its cells match the
    // new list.
    void reloadGrid(std::vector<std::shared_ptr<SearchAIImages>> items) override;
    void showProgress() override;
    void hideProgress() override;

    // UICollectionViewDataSource, UICollectionViewDelegateFlowLayout
    int numberOfItemsInSection(UICollectionView& collection, int section) override;
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& collection,
                                                        const IndexPath& indexPath) override;
    void didSelectItemAt(UICollectionView& collection, const IndexPath& indexPath) override;
    std::optional<CGSize> sizeForItemAt(UICollectionView& collection, UICollectionViewLayout& layout,
                                        const IndexPath& indexPath) override;

    // UITextViewDelegate
    void textViewDidBeginEditing(UITextView& textView) override;
    void textViewDidEndEditing(UITextView& textView) override;
    void textViewDidChange(UITextView& textView) override;

private:
    void setUpInterface();
    void search();
    // `row` is the result's place when its cell was configured; it is checked against the current
    // list when the save ends.
    void saveImage(std::shared_ptr<UIImage> image, int row, const std::weak_ptr<SearchAICell>& cell);

    // Shows and removes the hint in the prompt, and also judges whether a prompt is worth
    // searching for.
    PromptPlaceholder placeholder_;
    TabScreenLink tabScreen_;
    // In grid order: an item's index in the grid is its index here. Only reloadGrid replaces the
    // list.
    std::vector<std::shared_ptr<SearchAIImages>> items_;
};
