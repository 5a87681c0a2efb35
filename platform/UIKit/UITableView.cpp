/*
 * Turns the answers of a data source and a delegate into stacked section and row positions, then
 * keeps views for just the part on screen. reloadData drops the shown views and raises a flag; the
 * next layout pass or geometry query reads the data through loadGeometry, and layout compares the
 * result with the visible bounds. Cells are left to cells_, while section headers are tracked
 * here. Positions are content coordinates, as are the bounds, whose origin is the scroll offset.
 */
#include "UIKit/UITableView.h"

#include <algorithm>

#include "Core/FatalError.h"
#include "UIKit/MainThread.h"

void UITableView::setDataSource(const std::shared_ptr<UITableViewDataSource>& dataSource) {
    dataSource_ = dataSource;
    reloadData();
}

void UITableView::setDelegate(const std::shared_ptr<UITableViewDelegate>& delegate) {
    tableDelegate_ = delegate;
    // The base class keeps its own weak pointer, so it is set too; scroll callbacks and table
    // callbacks then reach the same object.
    UIScrollView::setDelegate(delegate);
    reloadData();
}

void UITableView::registerNib(const std::shared_ptr<UINib>& nib, const std::string& reuseIdentifier) {
    cells_.reusePool().registerNib(reuseIdentifier, nib);
}

void UITableView::registerHeaderFooterNib(const std::shared_ptr<UINib>& nib, const std::string& reuseIdentifier) {
    headers_.registerNib(reuseIdentifier, nib);
}

std::shared_ptr<UITableViewCell> UITableView::dequeueReusableCell(const std::string& reuseIdentifier,
                                                                  const IndexPath&) {
    auto cell = cells_.reusePool().dequeue(reuseIdentifier);
    if (!cell) {
        fatalError("unable to dequeue a cell with identifier " + reuseIdentifier +
                   " - must register a nib or a class for the identifier");
    }
    return cell;
}

std::shared_ptr<UITableViewHeaderFooterView> UITableView::dequeueReusableHeaderFooterView(
    const std::string& reuseIdentifier) {
    // Unlike for cells, an empty result is passed on to the caller and does not stop the program.
    return headers_.dequeue(reuseIdentifier);
}

void UITableView::reloadData() {
    cells_.retireAll(*this);
    for (const auto& [section, header] : visibleHeaders_) header->removeFromSuperview();
    visibleHeaders_.clear();
    // Reading waits for the next layout or geometry query, so several reloads in a row cost one
    // read.
    needsReload_ = true;
    setNeedsLayout();
}

void UITableView::reloadRows(const std::vector<IndexPath>& indexPaths, UITableViewRowAnimation) {
    platform::detail::requireMainThread("UITableView::reloadRows");
    loadDataIfNeeded();
    // Heights are read again even when the data was current, because a reloaded row may have a new
    // height and shift the rows after it.
    loadGeometry();
    for (const auto& indexPath : indexPaths) {
        // A row without a cell needs nothing now; its cell is asked for when it scrolls into view.
        if (!cells_.contains(indexPath)) continue;
        cells_.retire(*this, indexPath);
        cells_.show(*this, indexPath, rectForRow(indexPath));
    }
    setNeedsLayout();
}

void UITableView::reloadSections(const std::vector<int>& sections, UITableViewRowAnimation animation) {
    reloadRows(cells_.indexPathsInSections(sections), animation);
}

int UITableView::numberOfSections() {
    loadDataIfNeeded();
    return static_cast<int>(sections_.size());
}

int UITableView::numberOfRowsInSection(int section) {
    loadDataIfNeeded();
    if (section < 0 || section >= static_cast<int>(sections_.size())) return 0;
    return static_cast<int>(sections_[static_cast<std::size_t>(section)].rowHeights.size());
}

CGRect UITableView::rectForRow(const IndexPath& indexPath) {
    loadDataIfNeeded();
    if (indexPath.section < 0 || indexPath.section >= static_cast<int>(sections_.size())) return {};
    const auto& section = sections_[static_cast<std::size_t>(indexPath.section)];
    if (indexPath.row < 0 || indexPath.row >= static_cast<int>(section.rowHeights.size())) return {};
    const auto row = static_cast<std::size_t>(indexPath.row);
    return {0, section.rowTops[row], bounds().width(), section.rowHeights[row]};
}

void UITableView::loadDataIfNeeded() {
    if (!needsReload_) return;
    // Cleared before the read, so a data source that asks the table for a count or a rect from its
    // callbacks does not start the read again; it sees the sections finished so far.
    needsReload_ = false;
    loadGeometry();
}

// Rebuilds sections_ by running y down the content. With a header 28 high and two rows of 44,
// section 0 has row tops 28 and 72, and section 1 starts at 116. Without a data source there are
// no sections and the content height is 0.
void UITableView::loadGeometry() {
    sections_.clear();
    const auto source = dataSource();
    const auto delegate = this->delegate();
    const int sectionCount = source ? std::max(0, source->numberOfSections(*this)) : 0;
    CGFloat y = 0;
    for (int index = 0; index < sectionCount; ++index) {
        Section section;
        section.top = y;
        section.title = source->titleForHeaderInSection(*this, index);
        CGFloat header = delegate ? delegate->heightForHeaderInSection(*this, index) : UITableViewAutomaticDimension;
        if (header == UITableViewAutomaticDimension) header = sectionHeaderHeight_;
        if (header == UITableViewAutomaticDimension) {
            // The view is asked for here just to learn whether there is one, then dropped;
            // updateVisibleViews asks again when the header comes on screen.
            const bool hasHeader = section.title || (delegate && delegate->viewForHeaderInSection(*this, index));
            header = hasHeader ? 28 : 0;
        }
        section.headerHeight = header;
        y += header;
        const int rows = std::max(0, source->numberOfRowsInSection(*this, index));
        for (int row = 0; row < rows; ++row) {
            CGFloat height = delegate ? delegate->heightForRowAt(*this, IndexPath::forRow(row, index))
                                      : UITableViewAutomaticDimension;
            if (height == UITableViewAutomaticDimension) height = rowHeight_;
            section.rowTops.push_back(y);
            section.rowHeights.push_back(height);
            y += height;
        }
        sections_.push_back(std::move(section));
    }
    setContentSize({bounds().width(), y});
}

void UITableView::layoutSubviews() {
    UIScrollView::layoutSubviews();
    loadDataIfNeeded();
    updateVisibleViews();
}

std::shared_ptr<UITableViewCell> UITableView::cellFromDataSource(const IndexPath& indexPath) {
    const auto source = dataSource();
    // No data source gives a null cell, but a data source that returns null for a row stops the
    // program.
    if (!source) return nullptr;
    auto cell = source->cellForRowAt(*this, indexPath);
    if (!cell) fatalError("UITableView dataSource returned a nil cell for row " + std::to_string(indexPath.row));
    return cell;
}

// Walks the rows of all sections on each layout and collects those that touch the bounds. Outgoing
// headers are handled before incoming ones, so a header that just scrolled out can be dequeued by
// the delegate for a section that scrolls in.
void UITableView::updateVisibleViews() {
    const CGRect visible = bounds();
    std::map<IndexPath, CGRect> wanted;
    std::vector<int> wantedHeaders;
    for (std::size_t s = 0; s < sections_.size(); ++s) {
        const auto& section = sections_[s];
        const CGRect headerRect(0, section.top, visible.width(), section.headerHeight);
        if (section.headerHeight > 0 && headerRect.intersects(visible)) wantedHeaders.push_back(static_cast<int>(s));
        for (std::size_t row = 0; row < section.rowHeights.size(); ++row) {
            const CGRect rowRect(0, section.rowTops[row], visible.width(), section.rowHeights[row]);
            if (rowRect.intersects(visible)) {
                wanted[IndexPath::forRow(static_cast<int>(row), static_cast<int>(s))] = rowRect;
            }
        }
    }
    cells_.update(*this, wanted);
    // Loops over a copy, since the body erases from visibleHeaders_.
    for (const auto& [index, header] : std::map(visibleHeaders_)) {
        if (std::find(wantedHeaders.begin(), wantedHeaders.end(), index) == wantedHeaders.end()) {
            header->removeFromSuperview();
            // A header of another view class has no pool to go to and is just let go.
            if (const auto reusable = std::dynamic_pointer_cast<UITableViewHeaderFooterView>(header)) {
                headers_.enqueue(reusable);
            }
            visibleHeaders_.erase(index);
        }
    }
    const auto delegate = this->delegate();
    for (const int index : wantedHeaders) {
        // A header already on screen keeps its view, so the delegate is not asked for it again on
        // each scroll.
        if (visibleHeaders_.contains(index)) continue;
        const auto& section = sections_[static_cast<std::size_t>(index)];
        std::shared_ptr<UIView> header = delegate ? delegate->viewForHeaderInSection(*this, index) : nullptr;
        const CGRect frame{0, section.top, visible.width(), section.headerHeight};
        if (!header) {
            // Made at its size, so that its title label takes its place inside it.
            auto standard = std::make_shared<UITableViewHeaderFooterView>(frame);
            standard->textLabel()->setText(section.title);
            header = standard;
        }
        header->setFrame(frame);
        visibleHeaders_[index] = header;
        addSubview(header);
        if (delegate) delegate->willDisplayHeaderView(*this, header, index);
    }
}

std::shared_ptr<UITableViewCell> UITableView::cellForRow(const IndexPath& indexPath) const {
    return cells_.cell(indexPath);
}

std::vector<std::shared_ptr<UITableViewCell>> UITableView::visibleCells() const { return cells_.cells(); }

std::vector<IndexPath> UITableView::indexPathsForVisibleRows() const { return cells_.indexPaths(); }

std::optional<IndexPath> UITableView::indexPathForCell(const UITableViewCell& cell) const {
    return cells_.indexPathFor(cell);
}

std::shared_ptr<UIView> UITableView::headerViewForSection(int section) const {
    const auto found = visibleHeaders_.find(section);
    return found == visibleHeaders_.end() ? nullptr : found->second;
}

void UITableView::selectRow(std::optional<IndexPath> indexPath, bool, UITableViewScrollPosition) {
    cells_.select(indexPath);
}

void UITableView::deselectRow(const IndexPath& indexPath, bool) { cells_.deselect(indexPath); }

bool UITableView::cellTapped(const IndexPath& indexPath) {
    if (!allowsSelection_) return false;
    // The delegate calls below could release the table, for example by taking down its screen.
    auto keepAlive = sharedAs<UITableView>();
    const auto delegate = this->delegate();
    // The old row is deselected and reported first. A tap on the row already selected skips this
    // part but still reports didSelectRowAt.
    if (const auto selected = cells_.selected(); selected && selected != indexPath) {
        const auto previous = *selected;
        deselectRow(previous, false);
        if (delegate) delegate->didDeselectRowAt(*this, previous);
    }
    selectRow(indexPath, false, UITableViewScrollPosition::none);
    if (delegate) delegate->didSelectRowAt(*this, indexPath);
    return true;
}

void UITableView::scrollToRow(const IndexPath& indexPath, UITableViewScrollPosition position, bool animated) {
    const CGRect row = rectForRow(indexPath);
    // none and top share this value. For a row from 440 to 484 in a table 200 high, middle gives
    // 362 and bottom gives 284.
    CGFloat y = row.minY();
    if (position == UITableViewScrollPosition::middle) y = row.midY() - bounds().height() / 2;
    if (position == UITableViewScrollPosition::bottom) y = row.maxY() - bounds().height();
    const CGPoint minimum = minimumContentOffset();
    const CGPoint maximum = maximumContentOffset();
    // Near either end of the content the clamp wins, so the row may rest short of the asked place.
    setContentOffset({contentOffset().x, std::clamp(y, minimum.y, maximum.y)}, animated);
}
