/*
 * Runs the card carousel and the overlay above it. Loading styles the views, registers the cell
 * and connects the buttons before it tells the output, which fills the cards and triggers a
 * reload. The collection view then asks for count, cells and sizes, with the count and contents
 * read afresh from the output, so no copy of the cards is held here.
 */
#include "Assemblys/Modules/WelcomeMasterpiece/WelcomeMasterpieceViewController.h"

#include "Assemblys/Modules/WelcomeMasterpiece/WelcomeMasterpieceCell.h"
#include "Common/Views/Extensions/ReusableCells.h"
#include "Common/Views/Extensions/UIViewInspectable.h"
#include "Foundation/StringCase.h"
#include "Resources/R.h"

namespace {
constexpr CGFloat masterpieceCardWidth = 314;
constexpr double overlaySlideSeconds = 0.7;
}  // namespace

void WelcomeMasterpieceViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    setupViews();
    setupActions();
    // Comes last because the presenter reloads the collection view from inside this call, and the
    // cell class must be registered by then.
    output->viewIsReady();
}

void WelcomeMasterpieceViewController::setupViews() {
    // The capitals are made from the label's present text, and a label without text is left alone.
    if (const auto& title = blurTitleLabel->text()) blurTitleLabel->setText(StringCase::uppercased(*title));
    blurTitleLabel->setFont(R::font::golosTextSemiBold(45));
    blurSubLabel->setFont(R::font::golosTextRegular(16));
    blurButton->titleLabel()->setFont(R::font::golosTextSemiBold(16));
    setCornerRadius(*blurButton, 10);
    continueButton->titleLabel()->setFont(R::font::golosTextSemiBold(16));
    setCornerRadius(*continueButton, 10);
    registerCell<WelcomeMasterpieceCell>(*collectionView);
}

void WelcomeMasterpieceViewController::setupActions() {
    // Weak, since the controller owns the button that keeps this handler.
    blurButton->onTap([self = weakAs<WelcomeMasterpieceViewController>()] {
        if (const auto screen = self.lock()) screen->hideBlurView();
    });
    continueButton->onTap([self = weakAs<WelcomeMasterpieceViewController>()] {
        if (const auto screen = self.lock()) screen->output->didTapContinue();
    });
}

void WelcomeMasterpieceViewController::hideBlurView() {
    // The shift is the full width of the view, so a view 390 points wide moves the overlay by
    // -390. It is moved out of sight but stays in the hierarchy.
    UIView::animate(overlaySlideSeconds, [this] {
        blurView->setTransform(CGAffineTransform::makeTranslation(-view()->frame().size.width, 0));
    });
}

int WelcomeMasterpieceViewController::numberOfItemsInSection(UICollectionView&, int) {
    return static_cast<int>(output->cards().size());
}

std::shared_ptr<UICollectionViewCell> WelcomeMasterpieceViewController::cellForItemAt(UICollectionView& collection,
                                                                                      const IndexPath& indexPath) {
    const auto cell = dequeueReusableCell<WelcomeMasterpieceCell>(collection, indexPath);
    // The collection view needs a cell for each index path, so a failed dequeue yields a blank
    // one.
    if (!cell) return std::make_shared<UICollectionViewCell>();
    // at() throws if the row lies outside the list, so count and cells have to come from the same
    // cards.
    cell->configure(output->cards().at(indexPath.row));
    return cell;
}

std::optional<CGSize> WelcomeMasterpieceViewController::sizeForItemAt(UICollectionView& collection,
                                                                      UICollectionViewLayout&, const IndexPath&) {
    // The height follows the carousel's current frame; the width is fixed.
    return CGSize{masterpieceCardWidth, collection.frame().size.height};
}
