/*
 * Shows the items its layout places inside the bounds and recycles views that leave them. Changing
 * the layout, data source or delegate calls reloadData, which only drops the views and marks the
 * data stale. The next layout pass or count query then asks the data source for counts and
 * prepares the layout, and updateVisibleViews matches the views on screen to the layout's
 * attributes. Cells are handled by cells_, supplementary views by a map and a reuse registry here.
 */
#include "UIKit/UICollectionView.h"

#include <algorithm>

#include "Core/FatalError.h"
#include "UIKit/MainThread.h"

UICollectionView::UICollectionView(const CGRect& frame, std::shared_ptr<UICollectionViewLayout> layout)
    : UIScrollView(frame), layout_(std::move(layout)) {}

std::shared_ptr<UICollectionView> UICollectionView::make(const CGRect& frame,
                                                         std::shared_ptr<UICollectionViewLayout> layout) {
    auto view = std::make_shared<UICollectionView>(frame, std::move(layout));
    // The layout is attached here and not in the constructor, because no shared_ptr owns the view
    // while its constructor runs.
    view->setCollectionViewLayout(view->layout_);
    return view;
}

void UICollectionView::initWithCoder() {
    UIScrollView::initWithCoder();
    setCollectionViewLayout(layout_);
}

void UICollectionView::setCollectionViewLayout(std::shared_ptr<UICollectionViewLayout> layout) {
    layout_ = std::move(layout);
    // The layout must know its view before the reload below leads to prepare.
    if (layout_) layout_->setCollectionView(sharedAs<UICollectionView>());
    reloadData();
}

void UICollectionView::setDataSource(const std::shared_ptr<UICollectionViewDataSource>& dataSource) {
    dataSource_ = dataSource;
    reloadData();
}

void UICollectionView::setDelegate(const std::shared_ptr<UICollectionViewDelegate>& delegate) {
    collectionDelegate_ = delegate;
    // The scroll view keeps its own reference for scrolling callbacks, while collectionDelegate_
    // keeps the wider type.
    UIScrollView::setDelegate(delegate);
    reloadData();
}

void UICollectionView::registerNib(const std::shared_ptr<UINib>& nib, const std::string& reuseIdentifier) {
    cells_.reusePool().registerNib(reuseIdentifier, nib);
}

void UICollectionView::registerSupplementaryNib(const std::shared_ptr<UINib>& nib, const std::string& kind,
                                                const std::string& reuseIdentifier) {
    // Kind and identifier form one key, so a header and a footer may share an identifier. Kind
    // "header" with identifier "a" becomes "header/a"; dequeuing must build the same key.
    supplementary_.registerNib(kind + "/" + reuseIdentifier, nib);
}

std::shared_ptr<UICollectionViewCell> UICollectionView::dequeueReusableCell(const std::string& reuseIdentifier,
                                                                            const IndexPath&) {
    auto cell = cells_.reusePool().dequeue(reuseIdentifier);
    // Null means the pool had nothing to give for this identifier.
    if (!cell) {
        fatalError("could not dequeue a view of kind: UICollectionElementKindCell with identifier " + reuseIdentifier +
                   " - must register a nib or a class for the identifier");
    }
    return cell;
}

std::shared_ptr<UICollectionReusableView> UICollectionView::dequeueReusableSupplementaryView(
    const std::string& kind, const std::string& reuseIdentifier, const IndexPath&) {
    auto view = supplementary_.dequeue(kind + "/" + reuseIdentifier);
    if (!view) {
        fatalError("could not dequeue a view of kind: " + kind + " with identifier " + reuseIdentifier +
                   " - must register a nib or a class for the identifier");
    }
    return view;
}

void UICollectionView::reloadData() {
    // Views go at once, but the data source is not asked for anything until loadDataIfNeeded runs,
    // so several reloads in a row cost one round of questions.
    cells_.retireAll(*this);
    for (const auto& [key, view] : visibleSupplementary_) {
        view->removeFromSuperview();
        supplementary_.enqueue(view);
    }
    // Cleared after the loop, since erasing entries inside it would invalidate the iteration.
    visibleSupplementary_.clear();
    needsReload_ = true;
    setNeedsLayout();
}

void UICollectionView::reloadItems(const std::vector<IndexPath>& indexPaths) {
    platform::detail::requireMainThread("UICollectionView::reloadItems");
    // If a full reload was pending, its cells are already retired, so the loop below finds nothing
    // to replace and the next layout pass shows the items.
    loadDataIfNeeded();
    prepareLayout();
    for (const auto& indexPath : indexPaths) {
        // An item without a cell has nothing stale on screen.
        if (!cells_.contains(indexPath)) continue;
        cells_.retire(*this, indexPath);
        // An item the layout no longer places loses its old cell and gets no new one.
        if (const auto attributes = layoutAttributesForItem(indexPath)) {
            cells_.show(*this, indexPath, attributes->frame);
        }
    }
    setNeedsLayout();
}

void UICollectionView::reloadSections(const std::vector<int>& sections) {
    // Narrowed to the items cells_ reports for these sections, not to every item the sections
    // hold.
    reloadItems(cells_.indexPathsInSections(sections));
}

void UICollectionView::loadDataIfNeeded() {
    if (!needsReload_) return;
    // Cleared before any question is asked: the data source or the layout may call
    // numberOfSections or numberOfItemsInSection in return, which would otherwise start this load
    // again.
    needsReload_ = false;
    itemCounts_.clear();
    const auto source = dataSource();
    // No data source means no sections, and a negative count is taken as 0. The local source also
    // keeps the object alive through the loop.
    const int sections = source ? std::max(0, source->numberOfSections(*this)) : 0;
    for (int section = 0; section < sections; ++section) {
        itemCounts_.push_back(std::max(0, source->numberOfItemsInSection(*this, section)));
    }
    prepareLayout();
}

void UICollectionView::prepareLayout() {
    if (!layout_) return;
    // The content size is read after prepare, so it reflects the new arrangement.
    layout_->prepare();
    setContentSize(layout_->collectionViewContentSize());
}

int UICollectionView::numberOfSections() {
    loadDataIfNeeded();
    return static_cast<int>(itemCounts_.size());
}

int UICollectionView::numberOfItemsInSection(int section) {
    loadDataIfNeeded();
    // An unknown section has no items, so callers need not check the range first.
    if (section < 0 || section >= static_cast<int>(itemCounts_.size())) return 0;
    return itemCounts_[static_cast<std::size_t>(section)];
}

std::optional<UICollectionViewLayoutAttributes> UICollectionView::layoutAttributesForItem(const IndexPath& indexPath) {
    loadDataIfNeeded();
    return layout_ ? layout_->layoutAttributesForItem(indexPath) : std::nullopt;
}

void UICollectionView::layoutSubviews() {
    UIScrollView::layoutSubviews();
    // Read before the load clears it. A load prepares the layout itself, so the flag saves
    // preparing it twice in one pass.
    const bool reloading = needsReload_;
    loadDataIfNeeded();
    // The layout depends on the view's size, which may have changed since it was prepared.
    if (!reloading) prepareLayout();
    updateVisibleViews();
}

std::shared_ptr<UICollectionViewCell> UICollectionView::cellFromDataSource(const IndexPath& indexPath) {
    const auto source = dataSource();
    if (!source) return nullptr;
    auto cell = source->cellForItemAt(*this, indexPath);
    // A data source must answer with a cell for each item it is asked about; null stops the
    // program.
    if (!cell) fatalError("the collection view's data source did not return a valid cell");
    return cell;
}

void UICollectionView::updateVisibleViews() {
    if (!layout_) return;
    const auto elements = layout_->layoutAttributesForElements(bounds());
    std::map<IndexPath, CGRect> wantedCells;
    std::map<SupplementaryKey, CGRect> wantedSupplementary;
    for (const auto& attributes : elements) {
        // Attributes with an element kind describe a supplementary view, those without one a cell.
        if (attributes.representedElementKind) {
            wantedSupplementary[{*attributes.representedElementKind, attributes.indexPath}] = attributes.frame;
        } else {
            wantedCells[attributes.indexPath] = attributes.frame;
        }
    }
    cells_.update(*this, wantedCells);
    // Walks a copy, because the body erases from the real map. The copy also keeps each view alive
    // after its entry is gone.
    for (const auto& [key, view] : std::map(visibleSupplementary_)) {
        if (wantedSupplementary.contains(key)) continue;
        view->removeFromSuperview();
        supplementary_.enqueue(view);
        visibleSupplementary_.erase(key);
    }
    const auto source = dataSource();
    for (const auto& [key, frame] : wantedSupplementary) {
        // A view already on screen is moved and kept, without asking the data source again.
        if (const auto found = visibleSupplementary_.find(key); found != visibleSupplementary_.end()) {
            found->second->setFrame(frame);
            continue;
        }
        auto view = source ? source->viewForSupplementaryElementOfKind(*this, key.first, key.second) : nullptr;
        // Nothing is stored for a null answer, so the data source is asked again on the next pass
        // while the element stays in view.
        if (!view) continue;
        view->setFrame(frame);
        visibleSupplementary_[key] = view;
        addSubview(view);
    }
}

// Null when the item has no cell at the moment, even if the item exists.
std::shared_ptr<UICollectionViewCell> UICollectionView::cellForItem(const IndexPath& indexPath) const {
    return cells_.cell(indexPath);
}

std::vector<std::shared_ptr<UICollectionViewCell>> UICollectionView::visibleCells() const { return cells_.cells(); }

std::vector<IndexPath> UICollectionView::indexPathsForVisibleItems() const { return cells_.indexPaths(); }

std::optional<IndexPath> UICollectionView::indexPathForCell(const UICollectionViewCell& cell) const {
    return cells_.indexPathFor(cell);
}

std::shared_ptr<UICollectionReusableView> UICollectionView::supplementaryView(const std::string& kind,
                                                                              const IndexPath& indexPath) const {
    const auto found = visibleSupplementary_.find({kind, indexPath});
    return found == visibleSupplementary_.end() ? nullptr : found->second;
}

void UICollectionView::selectItem(std::optional<IndexPath> indexPath, bool, UICollectionViewScrollPosition) {
    cells_.select(indexPath);
}

std::vector<IndexPath> UICollectionView::indexPathsForSelectedItems() const {
    // Selection is a single optional path, so the list has one entry or none.
    const auto& selected = cells_.selected();
    return selected ? std::vector<IndexPath>{*selected} : std::vector<IndexPath>{};
}

bool UICollectionView::cellTapped(const IndexPath& indexPath) {
    // The delegate may drop the last outside reference to this view while it handles the tap.
    auto keepAlive = sharedAs<UICollectionView>();
    // Selected before the delegate is told, so indexPathsForSelectedItems already reflects the tap
    // inside didSelectItemAt.
    selectItem(indexPath, false, UICollectionViewScrollPosition::none);
    if (const auto delegate = this->delegate()) delegate->didSelectItemAt(*this, indexPath);
    return true;
}

void UICollectionView::scrollToItem(const IndexPath& indexPath, UICollectionViewScrollPosition position, bool animated) {
    // This also loads pending data, so the content size is current before the limits are read
    // below.
    const auto attributes = layoutAttributesForItem(indexPath);
    if (!attributes) return;
    const CGRect item = attributes->frame;
    const CGSize size = bounds().size;
    CGPoint offset = contentOffset();
    // Each position changes one axis and leaves the other. For an item from y 500 to 600 in a view
    // 400 high, top gives 500, centeredVertically 550 - 200 = 350 and bottom 600 - 400 = 200.
    switch (position) {
        case UICollectionViewScrollPosition::centeredHorizontally: offset.x = item.midX() - size.width / 2; break;
        case UICollectionViewScrollPosition::left: offset.x = item.minX(); break;
        case UICollectionViewScrollPosition::right: offset.x = item.maxX() - size.width; break;
        case UICollectionViewScrollPosition::centeredVertically: offset.y = item.midY() - size.height / 2; break;
        case UICollectionViewScrollPosition::top: offset.y = item.minY(); break;
        case UICollectionViewScrollPosition::bottom: offset.y = item.maxY() - size.height; break;
        case UICollectionViewScrollPosition::none: break;
    }
    const CGPoint minimum = minimumContentOffset();
    const CGPoint maximum = maximumContentOffset();
    // Keeps the target within the scrollable range: a wanted y of 500 with a maximum of 450
    // becomes 450. std::clamp needs the minimum to be no greater than the maximum on both axes.
    setContentOffset({std::clamp(offset.x, minimum.x, maximum.x), std::clamp(offset.y, minimum.y, maximum.y)},
                     animated);
}
