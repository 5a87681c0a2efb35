#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "UIKit/UIView.h"

namespace platform::detail {

// A table or collection view seen the same way: the cells it shows by index path, and how many rows it has.
class ListCells {
public:
    // None when the view is neither a table nor a collection view.
    static std::optional<ListCells> of(const std::shared_ptr<UIView>& view);

    // The shown cells, in index-path order.
    std::vector<std::pair<IndexPath, std::shared_ptr<UIView>>> visible() const;
    std::shared_ptr<UIView> cell(const IndexPath& indexPath) const;
    int rowCount() const;
    // "rows 3 to 7 of 20 are on screen", or "none of its 20 rows is on screen".
    std::string describeVisible() const;

private:
    explicit ListCells(std::shared_ptr<UIView> list) : list_(std::move(list)) {}
    std::shared_ptr<UIView> list_;
};

std::string describe(const IndexPath& indexPath);

}  // namespace platform::detail
