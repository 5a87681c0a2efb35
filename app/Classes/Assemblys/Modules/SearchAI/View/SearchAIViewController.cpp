/*
 * Runs the search screen: a valid prompt goes to the presenter, whose results come back through
 * reloadGrid and fill the grid. A tap on a cell's download control goes to the presenter with the
 * loaded image, and the callback marks the result and hides the control. A tap elsewhere on the
 * cell opens the preview. Closures hold the controller and the cells weakly, so that views do not
 * keep their owner alive.
 */
#include "Assemblys/Modules/SearchAI/View/SearchAIViewController.h"

#include "Assemblys/Modules/SearchAI/Common/SearchAICell.h"
#include "Common/Views/Extensions/ReusableCells.h"
#include "Common/Views/Extensions/UIColorHex.h"
#include "Common/Views/Extensions/UIViewAnimations.h"
#include "Common/Views/Extensions/UIViewInspectable.h"
#include "Resources/R.h"
#include "UIKit/UIScreen.h"

SearchAIViewController::SearchAIViewController()
    : placeholder_(R::string("search.ai.placeholder.title"), colorWithHex("8F8F8F"), UIColor::white()) {}

void SearchAIViewController::viewDidLoad() {
    // The interface is set up before the presenter is told, because viewIsReady calls back at once
    // to set the title and hide the grid.
    setUpInterface();
    searchView->addTapGesture([self = std::weak_ptr(sharedAs<SearchAIViewController>())] {
        if (const auto controller = self.lock()) controller->search();
    });
    output->viewIsReady();
}

void SearchAIViewController::setUpInterface() {
    titleLabel->setText(R::string("search.ai.title"));
    titleLabel->setFont(R::font::golosTextDemiBold(21));

    setCornerRadius(*promptTextView, 10);
    placeholder_.show(*promptTextView);
    promptTextView->setTextContainerInset({10, 10, 10, 10});

    setCornerRadius(*searchView, 10);
    searchViewLabel->setText(R::string("search.ai.search.button.title"));
    searchViewLabel->setFont(R::font::golosTextMedium(16));

    exampleTextSearchLabel->setText(R::string("search.ai.example.sub.title"));
    exampleTextSearchLabel->setFont(R::font::golosTextRegular(14));

    registerCell<SearchAICell>(*collectionView);
}

void SearchAIViewController::viewWillAppear(bool) {
    // Runs at each appearance, so it also brings back the tab bar that didSelectItemAt hid for the
    // preview.
    tabScreen_.setTabBarHidden(*this, false);
    tabScreen_.setNavigationRootInterfaceStyle(*this, UIUserInterfaceStyle::dark);
}

void SearchAIViewController::touchesBegan(const UITouches&, const UIEvent*) { view()->endEditing(true); }

void SearchAIViewController::search() {
    const auto prompt = promptTextView->text();
    // Validity is the placeholder's decision because its hint is real text in the text view:
    // without this check an untouched prompt would search for the hint itself.
    if (!placeholder_.isValidPrompt(prompt)) {
        shake(*promptTextView, 0.5);
        return;
    }
    // Nothing shows the example again, so it stays hidden on this screen even when the search
    // fails.
    exampleTextSearchLabel->setHidden(true);
    output->search(prompt);
}

void SearchAIViewController::setGridHidden(bool hidden) { collectionView->setHidden(hidden); }

void SearchAIViewController::reloadGrid(std::vector<std::shared_ptr<SearchAIImages>> items) {
    // The vector is this controller's own, but its elements are shared with the presenter, so a
    // mark set on one is seen by both.
    items_ = std::move(items);
    collectionView->reloadData();
}

void SearchAIViewController::showProgress() { hud->show(view()); }

void SearchAIViewController::hideProgress() { hud->dismiss(); }

int SearchAIViewController::numberOfItemsInSection(UICollectionView&, int) { return static_cast<int>(items_.size()); }

std::shared_ptr<UICollectionViewCell> SearchAIViewController::cellForItemAt(UICollectionView& collection,
                                                                            const IndexPath& indexPath) {
    const auto cell = dequeueReusableCell<SearchAICell>(collection, indexPath);
    if (!cell) return std::make_shared<UICollectionViewCell>();
    cell->configure(*items_.at(static_cast<std::size_t>(indexPath.item())));
    // Set at each dequeue because prepareForReuse clears it. The cell is captured weakly, since a
    // strong pointer inside its own callback would keep it alive forever.
    cell->downloadImageTapped = [self = std::weak_ptr(sharedAs<SearchAIViewController>()), row = indexPath.item(),
                                 asking = std::weak_ptr(cell)](std::shared_ptr<UIImage> image) {
        const auto controller = self.lock();
        // The image is null until it has loaded, and a tap before then saves nothing.
        if (image && controller) controller->saveImage(std::move(image), row, asking);
    };
    return cell;
}

// Once saved, the result keeps its mark for as long as this list of results is shown, and the cell that asked loses
// its control. A save that ends after a newer search marks the result now at the same row, if there is one.
void SearchAIViewController::saveImage(std::shared_ptr<UIImage> image, int row,
                                       const std::weak_ptr<SearchAICell>& cell) {
    output->saveImage(std::move(image), [self = std::weak_ptr(sharedAs<SearchAIViewController>()), row, cell] {
        if (const auto controller = self.lock(); controller && row < static_cast<int>(controller->items_.size())) {
            controller->items_[static_cast<std::size_t>(row)]->isDownloaded = true;
        }
        if (const auto asking = cell.lock()) {
            asking->isDownloaded = true;
            asking->blurView->setHidden(true);
        }
    });
}

void SearchAIViewController::didSelectItemAt(UICollectionView&, const IndexPath& indexPath) {
    const auto& src = items_.at(static_cast<std::size_t>(indexPath.item()))->src;
    // Checked before the tab bar is hidden; otherwise a result without an address would lose the
    // bar and open nothing.
    if (!src) return;
    tabScreen_.setTabBarHidden(*this, true);
    output->openPreview(*src);
}

std::optional<CGSize> SearchAIViewController::sizeForItemAt(UICollectionView&, UICollectionViewLayout&,
                                                            const IndexPath&) {
    // Half the screen width less 60 points, so two cells fit side by side: a width of 390 gives
    // (390 - 60) * 0.5 = 165.
    return CGSize((UIScreen::main().bounds().size.width - 60) * 0.5, 158);
}

void SearchAIViewController::textViewDidBeginEditing(UITextView& textView) { placeholder_.beginEditing(textView); }

void SearchAIViewController::textViewDidEndEditing(UITextView& textView) { placeholder_.endEditing(textView); }

void SearchAIViewController::textViewDidChange(UITextView& textView) {
    PromptPlaceholder::fitScrolling(textView, promptScrollingHeight, *view());
}
