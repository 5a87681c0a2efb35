/*
 * Gives tables and collection views one interface by casting the held view to whichever of the two
 * it is on each call. Instances come from the factory, which checks the class first, and the other
 * methods count on that check. Nothing is cached: each call asks the list again, so the answers
 * follow scrolling and reloading.
 */
#include "Automation/ListCells.h"

#include <algorithm>

#include "UIKit/UICollectionView.h"
#include "UIKit/UITableView.h"

namespace platform::detail {

std::optional<ListCells> ListCells::of(const std::shared_ptr<UIView>& view) {
    if (std::dynamic_pointer_cast<UITableView>(view) || std::dynamic_pointer_cast<UICollectionView>(view)) {
        return ListCells(view);
    }
    return std::nullopt;
}

std::vector<std::pair<IndexPath, std::shared_ptr<UIView>>> ListCells::visible() const {
    std::vector<std::pair<IndexPath, std::shared_ptr<UIView>>> cells;
    const auto collect = [&cells](const auto& list) {
        for (const auto& cell : list.visibleCells()) {
            // A cell the list gives no index path for is left out.
            if (const auto indexPath = list.indexPathForCell(*cell)) cells.emplace_back(*indexPath, cell);
        }
    };
    if (const auto table = std::dynamic_pointer_cast<UITableView>(list_)) {
        collect(*table);
    } else {
        // The cast can't fail here: the factory lets in only the two classes, and the table was
        // ruled out above.
        collect(*std::dynamic_pointer_cast<UICollectionView>(list_));
    }
    std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return cells;
}

// Null when the row is not among the shown cells, even if the list has such a row.
std::shared_ptr<UIView> ListCells::cell(const IndexPath& indexPath) const {
    for (const auto& [shown, cell] : visible()) {
        if (shown == indexPath) return cell;
    }
    return nullptr;
}

int ListCells::rowCount() const {
    int count = 0;
    if (const auto table = std::dynamic_pointer_cast<UITableView>(list_)) {
        for (int section = 0; section < table->numberOfSections(); ++section) {
            count += table->numberOfRowsInSection(section);
        }
    } else {
        const auto collection = std::dynamic_pointer_cast<UICollectionView>(list_);
        for (int section = 0; section < collection->numberOfSections(); ++section) {
            count += collection->numberOfItemsInSection(section);
        }
    }
    return count;
}

std::string ListCells::describeVisible() const {
    const auto cells = visible();
    const auto total = std::to_string(rowCount());
    if (cells.empty()) return "none of its " + total + " rows is on screen";
    // The sort in visible() makes the first and last cells the ends of the range. With sections of
    // 3 and 4 rows, all shown, this reads "rows 0 to 1.3 of 7 are on screen".
    return "rows " + describe(cells.front().first) + " to " + describe(cells.back().first) + " of " + total +
           " are on screen";
}

std::string describe(const IndexPath& indexPath) {
    return indexPath.section == 0 ? std::to_string(indexPath.row)
                                  : std::to_string(indexPath.section) + "." + std::to_string(indexPath.row);
}

}  // namespace platform::detail
