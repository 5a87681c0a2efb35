#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "UIKit/ReuseRegistry.h"
#include "UIKit/UIGeometry.h"

namespace platform::detail {

// The cells a table or collection view shows, by index path, with its selected index path and the pool of cells
// waiting for reuse. A cell enters from the owner's data source and leaves to the pool; the owner's delegate hears
// willDisplay and didEndDisplaying, and a tap on a shown cell reaches the owner. The owner befriends this class and
// provides cellFromDataSource(indexPath) (none when it has no data source) and cellTapped(indexPath).
template <class Owner, class Cell>
class VisibleCells {
public:
    ReuseRegistry<Cell>& reusePool() { return reusePool_; }

    bool contains(const IndexPath& indexPath) const { return cells_.contains(indexPath); }
    std::shared_ptr<Cell> cell(const IndexPath& indexPath) const {
        const auto found = cells_.find(indexPath);
        return found == cells_.end() ? nullptr : found->second;
    }
    std::vector<std::shared_ptr<Cell>> cells() const {
        std::vector<std::shared_ptr<Cell>> cells;
        for (const auto& entry : cells_) cells.push_back(entry.second);
        return cells;
    }
    std::vector<IndexPath> indexPaths() const {
        std::vector<IndexPath> indexPaths;
        for (const auto& entry : cells_) indexPaths.push_back(entry.first);
        return indexPaths;
    }
    std::vector<IndexPath> indexPathsInSections(const std::vector<int>& sections) const {
        std::vector<IndexPath> indexPaths;
        for (const auto& entry : cells_) {
            if (std::find(sections.begin(), sections.end(), entry.first.section) != sections.end()) {
                indexPaths.push_back(entry.first);
            }
        }
        return indexPaths;
    }
    std::optional<IndexPath> indexPathFor(const Cell& cell) const {
        for (const auto& [indexPath, shown] : cells_) {
            if (shown.get() == &cell) return indexPath;
        }
        return std::nullopt;
    }

    const std::optional<IndexPath>& selected() const { return selected_; }
    void select(std::optional<IndexPath> indexPath) {
        if (selected_) {
            if (const auto previous = cell(*selected_)) previous->setSelected(false);
        }
        selected_ = indexPath;
        if (selected_) {
            if (const auto current = cell(*selected_)) current->setSelected(true);
        }
    }
    void deselect(const IndexPath& indexPath) {
        if (selected_ != indexPath) return;
        if (const auto shown = cell(indexPath)) shown->setSelected(false);
        selected_.reset();
    }

    // Retires the cells whose index paths are no longer wanted, moves the staying ones to their new frames and shows
    // a cell for each index path that enters, in index-path order.
    void update(Owner& owner, const std::map<IndexPath, CGRect>& wanted) {
        for (const auto& [indexPath, shown] : std::map(cells_)) {
            if (!wanted.contains(indexPath)) retire(owner, indexPath);
        }
        for (const auto& [indexPath, frame] : wanted) {
            if (const auto found = cells_.find(indexPath); found != cells_.end()) {
                found->second->setFrame(frame);
            } else {
                show(owner, indexPath, frame);
            }
        }
    }

    void show(Owner& owner, const IndexPath& indexPath, const CGRect& frame) {
        auto shown = owner.cellFromDataSource(indexPath);
        if (!shown) return;
        shown->setFrame(frame);
        shown->setSelected(selected_ == indexPath);
        shown->setTapHandler([weakOwner = owner.template weakAs<Owner>(), weakCell = std::weak_ptr(shown)] {
            const auto view = weakOwner.lock();
            const auto tapped = weakCell.lock();
            if (!view || !tapped) return false;
            const auto tappedPath = view->indexPathForCell(*tapped);
            return tappedPath && view->cellTapped(*tappedPath);
        });
        cells_[indexPath] = shown;
        owner.insertSubview(shown, 0);
        if (const auto delegate = owner.delegate()) delegate->willDisplay(owner, shown, indexPath);
    }

    // Takes the cell off the screen into the reuse pool; nothing when no cell is shown at the index path.
    void retire(Owner& owner, const IndexPath& indexPath) {
        const auto found = cells_.find(indexPath);
        if (found == cells_.end()) return;
        const auto retired = found->second;
        cells_.erase(found);
        retired->removeFromSuperview();
        retired->setTapHandler(nullptr);
        reusePool_.enqueue(retired);
        if (const auto delegate = owner.delegate()) delegate->didEndDisplaying(owner, retired, indexPath);
    }

    void retireAll(Owner& owner) {
        for (const auto& [indexPath, shown] : std::map(cells_)) retire(owner, indexPath);
    }

private:
    ReuseRegistry<Cell> reusePool_;
    std::map<IndexPath, std::shared_ptr<Cell>> cells_;
    std::optional<IndexPath> selected_;
};

}  // namespace platform::detail
