/*
 * Declares a scrolling list together with the two interfaces it gets its content from. A data
 * source supplies counts, titles and cells; a delegate supplies heights and header views and hears
 * events. The table holds both weakly, so their owner must keep them alive. It caches the measured
 * sections and keeps the headers on screen apart from those waiting for reuse. Setters that affect
 * heights discard the cache through reloadData.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UIKit/ReuseRegistry.h"
#include "UIKit/UINib.h"
#include "UIKit/UIScrollView.h"
#include "UIKit/UITableViewCell.h"
#include "UIKit/VisibleCells.h"

class UITableView;

// A marker, not a height: the table compares against it with == and puts a default in its place,
// so -1 cannot serve as a real height.
inline constexpr CGFloat UITableViewAutomaticDimension = -1;

class UITableViewDataSource {
public:
    virtual ~UITableViewDataSource() = default;
    virtual int numberOfSections(UITableView&) { return 1; }
    virtual int numberOfRowsInSection(UITableView& tableView, int section) = 0;
    // Must return a cell, as a null one stops the program in cellFromDataSource.
    virtual std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) = 0;
    virtual std::optional<std::string> titleForHeaderInSection(UITableView&, int) { return std::nullopt; }
};

// Extends the scroll delegate so that one object, set once through UITableView::setDelegate, also
// receives scrollViewDidScroll.
class UITableViewDelegate : public UIScrollViewDelegate {
public:
    // UITableViewAutomaticDimension: the table's rowHeight.
    virtual CGFloat heightForRowAt(UITableView&, const IndexPath&) { return UITableViewAutomaticDimension; }
    // UITableViewAutomaticDimension: the table's sectionHeaderHeight when set, else 28 for a section with a header
    // title or view and 0 without.
    virtual CGFloat heightForHeaderInSection(UITableView&, int) { return UITableViewAutomaticDimension; }
    // May be called several times for a section: while heights are measured, if neither a set
    // height nor a title settles the matter, and again when the header appears. Null at that point
    // gives a standard header with the section's title.
    virtual std::shared_ptr<UIView> viewForHeaderInSection(UITableView&, int) { return nullptr; }
    // Called once the header has its frame and is in the table.
    virtual void willDisplayHeaderView(UITableView&, const std::shared_ptr<UIView>&, int) {}
    virtual void willDisplay(UITableView&, const std::shared_ptr<UITableViewCell>&, const IndexPath&) {}
    virtual void didEndDisplaying(UITableView&, const std::shared_ptr<UITableViewCell>&, const IndexPath&) {}
    virtual void didSelectRowAt(UITableView&, const IndexPath&) {}
    virtual void didDeselectRowAt(UITableView&, const IndexPath&) {}
};

enum class UITableViewRowAnimation { fade, right, left, top, bottom, none, middle, automatic = 100 };
// scrollToRow treats none like top.
enum class UITableViewScrollPosition { none, top, middle, bottom };

// A list of rows in sections. Only the rows inside the visible area have cells; a cell that scrolls out is kept for
// reuse under its reuse identifier and handed out again by dequeue. Data is read on the first layout and after
// each reload; the delegate hears willDisplay and didEndDisplaying as cells come and go.
class UITableView : public UIScrollView {
    NS_RUNTIME_NAME("UITableView")
    enum class Style { plain, grouped, insetGrouped };

    UITableView() = default;
    explicit UITableView(const CGRect& frame, Style style = Style::plain) : UIScrollView(frame), style_(style) {}

    Style style() const { return style_; }
    std::shared_ptr<UITableViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(const std::shared_ptr<UITableViewDataSource>& dataSource);
    // Hides the base getter to return the table's own delegate type; null once the delegate is
    // gone.
    std::shared_ptr<UITableViewDelegate> delegate() const { return tableDelegate_.lock(); }
    void setDelegate(const std::shared_ptr<UITableViewDelegate>& delegate);
    CGFloat rowHeight() const { return rowHeight_; }
    void setRowHeight(CGFloat height) { rowHeight_ = height; reloadData(); }
    CGFloat sectionHeaderHeight() const { return sectionHeaderHeight_; }
    void setSectionHeaderHeight(CGFloat height) { sectionHeaderHeight_ = height; reloadData(); }
    bool allowsSelection() const { return allowsSelection_; }
    void setAllowsSelection(bool allows) { allowsSelection_ = allows; }

    void registerNib(const std::shared_ptr<UINib>& nib, const std::string& reuseIdentifier);
    template <class Cell>
    void registerClass(const std::string& reuseIdentifier) {
        // Cell needs a default constructor, as the factory passes no arguments.
        cells_.reusePool().registerFactory(reuseIdentifier, [] { return std::make_shared<Cell>(); });
    }
    void registerHeaderFooterNib(const std::shared_ptr<UINib>& nib, const std::string& reuseIdentifier);
    template <class View>
    void registerHeaderFooterClass(const std::string& reuseIdentifier) {
        headers_.registerFactory(reuseIdentifier, [] { return std::make_shared<View>(); });
    }

    // A cell for the row: a waiting one (after prepareForReuse) or a new one. An identifier nothing was registered
    // for stops the program, as on the platform.
    std::shared_ptr<UITableViewCell> dequeueReusableCell(const std::string& reuseIdentifier, const IndexPath& indexPath);
    // The same, as a Cell; none when the cell is of another class.
    template <class Cell>
    std::shared_ptr<Cell> dequeueReusableCell(const std::string& reuseIdentifier, const IndexPath& indexPath) {
        // Without a template argument the call resolves to the plain overload, so this does not
        // recurse.
        return std::dynamic_pointer_cast<Cell>(dequeueReusableCell(reuseIdentifier, indexPath));
    }
    std::shared_ptr<UITableViewHeaderFooterView> dequeueReusableHeaderFooterView(const std::string& reuseIdentifier);

    void reloadData();
    void reloadRows(const std::vector<IndexPath>& indexPaths, UITableViewRowAnimation animation);
    void reloadSections(const std::vector<int>& sections, UITableViewRowAnimation animation);

    // Not const, because a pending reload is carried out before the count is given.
    int numberOfSections();
    int numberOfRowsInSection(int section);
    CGRect rectForRow(const IndexPath& indexPath);
    std::shared_ptr<UITableViewCell> cellForRow(const IndexPath& indexPath) const;
    std::vector<std::shared_ptr<UITableViewCell>> visibleCells() const;
    std::vector<IndexPath> indexPathsForVisibleRows() const;
    std::optional<IndexPath> indexPathForCell(const UITableViewCell& cell) const;
    // Null when the section has no header on screen.
    std::shared_ptr<UIView> headerViewForSection(int section) const;

    std::optional<IndexPath> indexPathForSelectedRow() const { return cells_.selected(); }
    void selectRow(std::optional<IndexPath> indexPath, bool animated, UITableViewScrollPosition position);
    void deselectRow(const IndexPath& indexPath, bool animated);
    void scrollToRow(const IndexPath& indexPath, UITableViewScrollPosition position, bool animated);

    void layoutSubviews() override;

private:
    // cells_ is handed the table when it shows, updates or retires cells, and friendship opens
    // private members such as cellFromDataSource and cellTapped to it.
    friend class platform::detail::VisibleCells<UITableView, UITableViewCell>;

    // One section's measured geometry, in content coordinates. The header starts at top and the
    // first row at top + headerHeight. rowTops and rowHeights run in step, with one entry for each
    // row, and must stay equally long.
    struct Section {
        CGFloat top = 0;
        CGFloat headerHeight = 0;
        std::optional<std::string> title;
        std::vector<CGFloat> rowTops;
        std::vector<CGFloat> rowHeights;
    };

    void loadDataIfNeeded();
    void loadGeometry();
    void updateVisibleViews();
    std::shared_ptr<UITableViewCell> cellFromDataSource(const IndexPath& indexPath);
    bool cellTapped(const IndexPath& indexPath);

    Style style_ = Style::plain;
    std::weak_ptr<UITableViewDataSource> dataSource_;
    std::weak_ptr<UITableViewDelegate> tableDelegate_;
    CGFloat rowHeight_ = 44;
    CGFloat sectionHeaderHeight_ = UITableViewAutomaticDimension;
    bool allowsSelection_ = true;
    // Starts true so that the first layout or count query reads the data.
    bool needsReload_ = true;
    // Can be stale while needsReload_ is true, so call loadDataIfNeeded before reading it.
    std::vector<Section> sections_;
    platform::detail::VisibleCells<UITableView, UITableViewCell> cells_;
    platform::detail::ReuseRegistry<UITableViewHeaderFooterView> headers_;
    // Headers now in the table, keyed by section index. Reusable ones move to headers_ when they
    // scroll out.
    std::map<int, std::shared_ptr<UIView>> visibleHeaders_;
};
