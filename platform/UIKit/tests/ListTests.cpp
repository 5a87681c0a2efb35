/*
 * Checks which cells a table and a collection view create, reuse and place. Small data sources
 * supply the content, and the table's one also acts as delegate and logs show, hide and select
 * events. A test registers its cell class, sets the data source, and calls layoutIfNeeded before
 * looking at cells, since layout is what brings them in. Sizes are fixed, so each expected frame
 * and offset can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"

namespace {
class RowCell : public UITableViewCell {
    // Counts prepareForReuse calls, so a value above zero proves that the cell has been through
    // the pool.
    NS_RUNTIME_NAME("Orvelle.RowCell")
    int reuses = 0;
    void prepareForReuse() override { ++reuses; }
};

// Never registered with a table; it is the wrong type to ask for.
class OtherCell : public UITableViewCell {
    NS_RUNTIME_NAME("Orvelle.OtherCell")
};

struct Rows : UITableViewDataSource, UITableViewDelegate {
    int count = 100;
    std::vector<std::string> events;
    // Raw pointers used as identities for counting; they do not keep cells alive and must not be
    // dereferenced.
    std::set<UITableViewCell*> distinctCells;
    int numberOfRowsInSection(UITableView&, int) override { return count; }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table, const IndexPath& indexPath) override {
        // The table must have RowCell registered under "Row" before its first layout, as the
        // result is used without a check.
        auto cell = table.dequeueReusableCell<RowCell>("Row", indexPath);
        distinctCells.insert(cell.get());
        cell->textLabel()->setText("row " + std::to_string(indexPath.row));
        return cell;
    }
    CGFloat heightForRowAt(UITableView&, const IndexPath&) override { return 100; }
    void willDisplay(UITableView&, const std::shared_ptr<UITableViewCell>&, const IndexPath& indexPath) override {
        events.push_back("show " + std::to_string(indexPath.row));
    }
    void didEndDisplaying(UITableView&, const std::shared_ptr<UITableViewCell>&, const IndexPath& indexPath) override {
        events.push_back("hide " + std::to_string(indexPath.row));
    }
    void didSelectRowAt(UITableView&, const IndexPath& indexPath) override {
        events.push_back("select " + std::to_string(indexPath.row));
    }
};
}  // namespace

class ListTests : public UIKitTest {};

TEST_F(ListTests, onlyVisibleRowsHaveCellsAndScrolledOutCellsAreReused) {
    const auto rows = std::make_shared<Rows>();
    const auto table = std::make_shared<UITableView>(CGRect(0, 0, 390, 300));
    table->registerClass<RowCell>("Row");
    table->setDataSource(rows);
    table->setDelegate(rows);
    table->layoutIfNeeded();
    // The view covers 0 to 300 and rows are 100 high, so rows 0 to 2 fit; row 3 starts exactly at
    // the lower edge and does not count as visible.
    EXPECT_EQ(rows->events, (std::vector<std::string>{"show 0", "show 1", "show 2"}));
    EXPECT_EQ(table->contentSize().height, 10000);

    rows->events.clear();
    table->setContentOffset({0, 150});
    table->layoutIfNeeded();
    // The view now covers 150 to 450, which touches rows 1 to 4. Row 0 is hidden before the new
    // rows are shown, so its cell is already in the pool when row 3 asks for one.
    EXPECT_EQ(rows->events, (std::vector<std::string>{"hide 0", "show 3", "show 4"}));

    // Ends at the largest offset, 10000 - 300 = 9700. Layout runs at every stop, so rows are
    // retired and shown step by step.
    for (int offset = 300; offset <= 9700; offset += 100) {
        table->setContentOffset({0, static_cast<CGFloat>(offset)});
        table->layoutIfNeeded();
    }
    // No more than four rows are on screen at once, as at offset 150, so the limit of five leaves
    // one to spare.
    EXPECT_LE(rows->distinctCells.size(), 5u);  // a hundred rows, a handful of cells
    EXPECT_EQ(table->visibleCells().size(), 3u);
    // At offset 9700 rows 97 to 99 are visible; 98 is the middle one. Its frame is in content
    // coordinates, hence y = 98 * 100.
    const auto cell = std::dynamic_pointer_cast<RowCell>(table->cellForRow(IndexPath::forRow(98, 0)));
    ASSERT_TRUE(cell);
    EXPECT_GT(cell->reuses, 0);
    EXPECT_EQ(cell->frame(), (CGRect{0, 9800, 390, 100}));

    rows->events.clear();
    // The tap goes through the handler set when the cell was shown, which looks up the cell's
    // current index path. A reused cell therefore reports row 98 and not an earlier row.
    EXPECT_TRUE(cell->handleTap({}));
    EXPECT_EQ(rows->events, (std::vector<std::string>{"select 98"}));
    EXPECT_EQ(table->indexPathForSelectedRow(), IndexPath::forRow(98, 0));
}

TEST_F(ListTests, dequeueAsAnotherClassGivesNone) {
    const auto table = std::make_shared<UITableView>(CGRect(0, 0, 100, 100));
    table->registerNib(UINib::make<RowCell>("RowCell", nullptr), "Row");
    EXPECT_TRUE(table->dequeueReusableCell<RowCell>("Row", {}));
    // The identifier is known but yields a RowCell, so asking for another class gives an empty
    // result and does not stop the program.
    EXPECT_FALSE(table->dequeueReusableCell<OtherCell>("Row", {}));
}

TEST_F(ListTests, aSectionTitleShowsInAStandardHeaderWhoseLabelIsInsetInsideIt) {
    struct Titled : Rows {
        std::optional<std::string> titleForHeaderInSection(UITableView&, int) override { return "Gender"; }
    };
    const auto rows = std::make_shared<Titled>();
    rows->count = 1;
    const auto table = std::make_shared<UITableView>(CGRect(0, 0, 390, 300));
    table->registerClass<RowCell>("Row");
    table->setDataSource(rows);
    table->setDelegate(rows);
    table->layoutIfNeeded();
    const auto header = std::dynamic_pointer_cast<UITableViewHeaderFooterView>(table->headerViewForSection(0));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->frame(), CGRect(0, 0, 390, 28));
    EXPECT_EQ(header->textLabel()->text(), "Gender");
    // The label is inset by 16 on both sides: 390 - 2 * 16 = 358.
    EXPECT_EQ(header->textLabel()->frame(), CGRect(16, 0, 358, 28));
}

TEST(ListDeathTest, dequeueOfAnUnregisteredIdentifierStops) {
    // Unlike a wrong class, an identifier that was never registered ends the process, so the call
    // runs in a child process.
    EXPECT_DEATH(std::make_shared<UITableView>()->dequeueReusableCell("Nothing", {}),
                 "unable to dequeue a cell with identifier Nothing");
}

namespace {
class Tile : public UICollectionViewCell {
    NS_RUNTIME_NAME("Orvelle.Tile")
};
class Header : public UICollectionReusableView {
    NS_RUNTIME_NAME("Orvelle.Header")
};

struct Tiles : UICollectionViewDataSource, UICollectionViewDelegateFlowLayout {
    // One entry per section: five items, then an empty section that should still get its header.
    std::vector<int> counts{5, 0};
    int numberOfSections(UICollectionView&) override { return static_cast<int>(counts.size()); }
    int numberOfItemsInSection(UICollectionView&, int section) override {
        return counts[static_cast<std::size_t>(section)];
    }
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& view, const IndexPath& indexPath) override {
        return view.dequeueReusableCell("Tile", indexPath);
    }
    std::shared_ptr<UICollectionReusableView> viewForSupplementaryElementOfKind(UICollectionView& view,
                                                                               const std::string& kind,
                                                                               const IndexPath& indexPath) override {
        return view.dequeueReusableSupplementaryView(kind, "Header", indexPath);
    }
    std::optional<CGSize> sizeForItemAt(UICollectionView&, UICollectionViewLayout&, const IndexPath&) override {
        return CGSize{165, 158};
    }
};
}  // namespace

TEST_F(ListTests, aFlowLayoutFillsRowsBetweenTheInsetsWithHeadersPerSection) {
    const auto layout = std::make_shared<UICollectionViewFlowLayout>();
    // 390 less 20 on either side leaves 350 for a row, enough for two 165-wide tiles but not
    // three.
    layout->sectionInset = {0, 20, 0, 20};
    layout->headerReferenceSize = {0, 40};
    const auto view = UICollectionView::make({0, 0, 390, 844}, layout);
    const auto tiles = std::make_shared<Tiles>();
    view->registerClass<Tile>("Tile");
    view->registerSupplementaryClass<Header>(UICollectionElementKindSectionHeader, "Header");
    view->setDataSource(tiles);
    view->setDelegate(tiles);
    view->layoutIfNeeded();

    EXPECT_EQ(view->cellForItem(IndexPath::forItem(0, 0))->frame(), (CGRect{20, 40, 165, 158}));
    // The two tiles take 330 of the 350, and the remaining 20 goes between them: 20 + 165 + 20 =
    // 205.
    EXPECT_EQ(view->cellForItem(IndexPath::forItem(1, 0))->frame(), (CGRect{205, 40, 165, 158}));
    // The second line starts below the 40 header, one tile and a line gap of 10: 40 + 158 + 10 =
    // 208.
    EXPECT_EQ(view->cellForItem(IndexPath::forItem(2, 0))->frame(), (CGRect{20, 208, 165, 158}));
    EXPECT_EQ(view->cellForItem(IndexPath::forItem(4, 0))->frame().minX(), 20);  // a last line keeps to the left
    EXPECT_TRUE(view->supplementaryView(UICollectionElementKindSectionHeader, IndexPath::forItem(0, 1)));
    // The first header, three lines of tiles with two gaps, and the empty section's header: 574 in
    // all.
    EXPECT_EQ(view->contentSize().height, 40 + 3 * 158 + 2 * 10 + 40);
}

TEST_F(ListTests, scrollingToAnItemCentresItAlongAHorizontalStrip) {
    const auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->scrollDirection = UICollectionViewScrollDirection::horizontal;
    layout->itemSize = {64, 64};
    layout->minimumLineSpacing = 8;
    const auto view = UICollectionView::make({0, 0, 300, 64}, layout);
    const auto tiles = std::make_shared<Tiles>();
    tiles->counts = {10};
    view->registerClass<Tile>("Tile");
    // No delegate is set, so sizeForItemAt is not asked and the layout's own 64 by 64 item size
    // applies.
    view->setDataSource(tiles);
    view->layoutIfNeeded();
    view->scrollToItem(IndexPath::forItem(4, 0), UICollectionViewScrollPosition::centeredHorizontally, false);
    // Items repeat every 64 + 8 = 72. Item 4 starts at 288 and has its middle at 320; taking off
    // half the view's width gives 170.
    EXPECT_EQ(view->contentOffset().x, 4 * 72 + 32 - 150);
    view->scrollToItem(IndexPath::forItem(9, 0), UICollectionViewScrollPosition::centeredHorizontally, false);
    // Centring item 9 would need 9 * 72 + 32 - 150 = 530, but the content is 712 wide, so the
    // offset stops at 712 - 300 = 412.
    EXPECT_EQ(view->contentOffset().x, 10 * 64 + 9 * 8 - 300);  // kept within the content
}
