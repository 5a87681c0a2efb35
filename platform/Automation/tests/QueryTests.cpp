/*
 * Covers how element queries are parsed, resolved and reported on, using a table whose rows all
 * carry the same identifiers, so that an identifier alone is ambiguous. Orders feeds the table and
 * records selections, and OrderCell derives its texts and image from the row number, which tells
 * the rows apart. The first test works on query text alone and needs no window; the others use the
 * fixture, which shows the controller before the test body runs.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Automation/tests/DriverTest.h"

namespace {
// A row that shows a title, a status and a thumbnail; every row has the same identifiers.
class OrderCell : public UITableViewCell {
    NS_RUNTIME_NAME("Orvelle.OrderCell")
    std::shared_ptr<UILabel> title = UILabel::make({10, 10, 200, 20});
    std::shared_ptr<UILabel> status = UILabel::make({10, 40, 200, 20});
    std::shared_ptr<UIImageView> thumbnail = std::make_shared<UIImageView>(CGRect(300, 10, 60, 60));

    // Runs again when a cell is reused for another row. The subviews are added only while `title`
    // has no superview, but the texts and the image are set on each call, as they must replace
    // those of the row before.
    void configure(int row) {
        if (!title->superview()) {
            title->setAccessibilityIdentifier("title");
            status->setAccessibilityIdentifier("status");
            thumbnail->setAccessibilityIdentifier("thumbnail");
            contentView()->addSubview(title);
            contentView()->addSubview(status);
            contentView()->addSubview(thumbnail);
        }
        title->setText("Pack " + std::to_string(row));
        status->setText(row % 2 ? "done" : "waiting");
        // The bitmap is empty. What the tests see is the name in the last argument: "hourglass"
        // for row 0, "pack" for row 1.
        thumbnail->setImage(UIImage::make(platform::Bitmap(), 1, row % 2 ? "pack" : "hourglass"));
    }
};

struct Orders : UITableViewDataSource, UITableViewDelegate {
    std::vector<std::string> selected;
    int numberOfRowsInSection(UITableView&, int) override { return 40; }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table, const IndexPath& indexPath) override {
        auto cell = table.dequeueReusableCell<OrderCell>("Order", indexPath);
        cell->configure(indexPath.row);
        return cell;
    }
    CGFloat heightForRowAt(UITableView&, const IndexPath&) override { return 100; }
    void didSelectRowAt(UITableView&, const IndexPath& indexPath) override {
        // The entry equals the title of the row, so a selection can be compared with what the row
        // shows.
        selected.push_back("Pack " + std::to_string(indexPath.row));
    }
};

class OrdersController : public UIViewController {
    NS_RUNTIME_NAME("Orvelle.OrdersController")
    std::shared_ptr<Orders> orders = std::make_shared<Orders>();
    std::shared_ptr<UITableView> table;

    void viewDidLoad() override {
        auto header = UIView::make({0, 0, 390, 100});
        header->setAccessibilityIdentifier("header");
        auto title = UILabel::make({10, 10, 200, 30});
        // The same identifier as the title label in the rows, so a query needs a scope or a number
        // to tell them apart.
        title->setAccessibilityIdentifier("title");
        title->setText("Orders");
        header->addSubview(title);
        view()->addSubview(header);
        // 450 points of height over rows of 100 show rows 0 to 3 in full and half of row 4, hence
        // the "rows 0 to 4" in the expected messages.
        table = std::make_shared<UITableView>(CGRect(0, 100, 390, 450));
        table->setAccessibilityIdentifier("ordersTable");
        // Has to come before the first cell is dequeued, since the table finds the class by this
        // name.
        table->registerClass<OrderCell>("Order");
        table->setDataSource(orders);
        table->setDelegate(orders);
        view()->addSubview(table);
    }
};

class QueryTests : public DriverTest {
protected:
    QueryTests() { show(screen); }
    std::shared_ptr<OrdersController> screen = std::make_shared<OrdersController>();
};
}  // namespace

TEST(ElementQuery, readsScopesRowsAndMatchNumbersAndWritesThemBack) {
    const std::pair<const char*, const char*> cases[] = {
        {"title", "title"},
        {"ordersTable@2 > title", "ordersTable@2 > title"},
        {"gallery@1.3 > image", "gallery@1.3 > image"},
        {"gallery@0.3", "gallery@3"},
        {"Save[1]", "Save[1]"},
        {"list[1]@4 > Save", "list[1]@4 > Save"},
        {"support@orvelle.app", "support@orvelle.app"},  // not a row: a text
        {"[pie 45%]", "[pie 45%]"},
        {"  header  >  title ", "header > title"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(platform::ElementQuery(text).text(), written) << text;
    // The calls build the same queries as the written form: inRow() and inside() put a scope in
    // front, nth() puts a number behind.
    EXPECT_EQ(platform::ElementQuery("title").inRow("ordersTable", 2).text(), "ordersTable@2 > title");
    EXPECT_EQ(platform::ElementQuery("title").inside("header").nth(0).text(), "header > title[0]");
    EXPECT_THROW(platform::ElementQuery("header > "), platform::AutomationError);
}

TEST_F(QueryTests, findsAnElementInsideARowAnotherElementOrByItsNumber) {
    EXPECT_EQ(driver.text("ordersTable@2 > title"), "Pack 2");
    EXPECT_EQ(driver.text(platform::ElementQuery("status").inRow("ordersTable", 1)), "done");
    EXPECT_EQ(driver.text("header > title"), "Orders");
    // Number 0 is the header's label, which was added before the table. The five visible rows then
    // take numbers 1 to 5, from row 4 down to row 0.
    EXPECT_EQ(driver.text("title[0]"), "Orders");
    EXPECT_EQ(driver.text("title[5]"), "Pack 0");  // in screen order: the table holds its last row's cell first
    // An identifier that matches exactly goes before reading the brackets as a match number. Until
    // now title[1] meant the title of row 4; from here on it is the renamed label in row 0.
    driver.find("title[5]")->setAccessibilityIdentifier("title[1]");  // as an outlet collection names its views
    EXPECT_EQ(driver.text("title[1]"), "Pack 0");
    EXPECT_EQ(driver.find("OrdersController"), screen->view());  // a screen, by its controller's class

    // The label takes no touches itself, so the tap reaches the row under it and selects it.
    driver.tap("ordersTable@3 > status");
    EXPECT_EQ(screen->orders->selected, (std::vector<std::string>{"Pack 3"}));
}

TEST_F(QueryTests, aFailedQuerySaysWhereItLookedAndWhatIsThere) {
    EXPECT_EQ(failureOf([&] { driver.tap("ordersTable@9 > title"); }),
              "Row 9 of 'ordersTable' is not on screen (rows 0 to 4 of 40 are on screen)");
    // The rows do have `status` labels, but the search stays inside the header, and so does the
    // list of what is there.
    EXPECT_EQ(failureOf([&] { driver.tap("header > status"); }),
              "No view matches 'status' inside 'header', which shows: #header, #title \"Orders\"");
    EXPECT_EQ(failureOf([&] { driver.tap("header@1"); }), "'header' (UIView #header) is not a table or collection view");
    // Match numbers start at 0, so this asks for a second match where there is just one.
    EXPECT_EQ(failureOf([&] { driver.tap("Orders[1]"); }).rfind("No match 1 of 'Orders': 1 visible; the screen shows: ", 0),
              0u);
}

TEST_F(QueryTests, listsTheVisibleRowsWithTheirTextsAndImages) {
    // The rows come from top to bottom, although the table holds their cells in the opposite
    // order.
    const auto rows = driver.visibleRows("ordersTable");
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[1].indexPath, IndexPath::forRow(1, 0));
    EXPECT_EQ(rows[1].texts, (std::vector<std::string>{"Pack 1", "done"}));
    EXPECT_EQ(rows[1].images, (std::vector<std::string>{"pack"}));
    const auto text = driver.dumpRows("ordersTable");
    // The inner find() gives the first newline and the outer one the second, so substr() cuts out
    // exactly two lines: the summary and row 0.
    EXPECT_EQ(text.substr(0, text.find('\n', text.find('\n') + 1) + 1),
              "ordersTable: rows 0 to 4 of 40 are on screen\n0 \"Pack 0\" \"waiting\" image=hourglass\n");
    EXPECT_EQ(failureOf([&] { driver.visibleRows("header"); }),
              "'header' (UIView #header) is not a table or collection view");
}

TEST_F(QueryTests, dumpsOneSubtree) {
    EXPECT_EQ(driver.dumpText("header"),
              "UIView #header (0 0 390 100)\n  UILabel #title (10 10 200 30) \"Orders\"\n");
    // The root of this JSON is the element itself, without the "window" key of a full dump.
    const auto json = nlohmann::json::parse(driver.dumpJSON("ordersTable@1 > title"));
    EXPECT_EQ(json["text"], "Pack 1");
}

TEST_F(QueryTests, scrollsAListUntilTheRowIsOnScreenAndBackAgain) {
    // Row 30 starts 30 x 100 = 3000 points down, far outside the 450 visible ones. Going to row 1
    // afterwards needs the other direction.
    driver.scrollTo("ordersTable@30 > status");
    EXPECT_EQ(driver.text("ordersTable@30 > title"), "Pack 30");
    driver.scrollTo("ordersTable@1");
    EXPECT_EQ(driver.text("ordersTable@1 > title"), "Pack 1");
    driver.scrollTo("ordersTable > Pack 36");  // a row not made yet is found by naming its list
    EXPECT_EQ(driver.text("ordersTable@36 > title"), "Pack 36");
    // The rows now on screen are those around 36, and "Pack 3" does not match "Pack 36". As the
    // query names no list either, the driver cannot tell which scroll view to move.
    EXPECT_EQ(failureOf([&] { driver.scrollTo("Pack 3"); }).rfind("No scroll view to scroll to 'Pack 3'; ", 0), 0u);
    // Rows count from 0, so the last of the 40 is row 39. The search ends at the top of the list,
    // which is why the message reports rows 0 to 4.
    EXPECT_EQ(failureOf([&] { driver.scrollTo("ordersTable@40"); })
                  .rfind("'ordersTable@40' did not come on screen while scrolling UITableView #ordersTable to both "
                         "ends; rows 0 to 4 of 40 are on screen",
                         0),
              0u);
}
