/*
 * Runs the order list screen: it sets texts and fonts, passes taps to the presenter through output
 * and fills the table from output->orders(). The presenter answers with reload(), which redraws
 * the rows and chooses between the table and the empty state. Loading shows the service's current
 * orders, and each appearance asks for fresh ones.
 */
#include "Assemblys/Modules/Main/View/MainViewController.h"

#include "Assemblys/Modules/Main/Common/MainCell.h"
#include "Common/Utilities/QueueKind.h"
#include "Common/Views/Extensions/ReusableCells.h"
#include "Common/Views/Extensions/UIViewInspectable.h"
#include "Resources/R.h"

void MainViewController::viewDidLoad() {
    // The labels and views are dereferenced without a check, so they must be set before
    // viewDidLoad runs.
    setUpInterface();
    // The tap callbacks are kept by views this screen owns, so a strong capture would keep the
    // screen alive in a cycle.
    const auto weakSelf = std::weak_ptr(sharedAs<MainViewController>());
    // Once the screen is laid out, the empty state follows the rows the presenter gave.
    performOnQueue(
        [weakSelf] {
            if (const auto self = weakSelf.lock()) self->updateEmptyState();
        },
        QueueKind::main);
    menuButton->onTap([weakSelf] {
        if (const auto self = weakSelf.lock()) self->output->didTapMenu();
    });
    newAvatarsView->addTapGesture([weakSelf] {
        const auto self = weakSelf.lock();
        if (!self) return;
        self->output->didTapCreate();
        self->hideTabBar();
    });
    // Comes last because it leads back into reload(), which needs the cell class registered by
    // setUpInterface.
    output->viewIsReady();
}

void MainViewController::setUpInterface() {
    titleLabel->setText(R::string("main.title"));
    titleLabel->setFont(R::font::golosTextDemiBold(21));
    noAvatarsTitleLabel->setText(R::string("main.no.avatars.stack.main.title"));
    noAvatarsTitleLabel->setFont(R::font::golosTextRegular(16));
    noAvatarsSubLabel->setText(R::string("main.no.avatars.stack.sub.title"));
    noAvatarsSubLabel->setFont(R::font::golosTextRegular(12));
    setCornerRadius(*newAvatarsView, 10);
    newAvatarsTitleLabel->setText(R::string("main.create.avatars.button.title"));
    newAvatarsTitleLabel->setFont(R::font::golosTextMedium(16));
    registerCell<MainCell>(*tableView);
}

// Each return to the list brings the tab bar back in the dark style before the rows are refreshed.
void MainViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    tabScreen_.setTabBarHidden(*this, false);
    tabScreen_.setNavigationRootInterfaceStyle(*this, UIUserInterfaceStyle::dark);
    output->refreshOrders();
}

void MainViewController::reload() {
    tableView->reloadData();
    updateEmptyState();
}

void MainViewController::updateEmptyState() {
    const auto empty = output->orders().empty();
    // One flag drives both views, so exactly one of them is visible.
    tableView->setHidden(empty);
    noAvatarsStackView->setHidden(!empty);
}

void MainViewController::hideTabBar() { tabScreen_.setTabBarHidden(*this, true); }

int MainViewController::numberOfRowsInSection(UITableView&, int) {
    return static_cast<int>(output->orders().size());
}

std::shared_ptr<UITableViewCell> MainViewController::cellForRowAt(UITableView& table, const IndexPath& indexPath) {
    const auto cell = dequeueReusableCell<MainCell>(table, indexPath);
    if (!cell) return std::make_shared<UITableViewCell>();
    // The row is not checked here: it has to come from the count numberOfRowsInSection gave for
    // the same orders.
    const auto& order = output->orders()[indexPath.row];
    std::vector<std::shared_ptr<OrdersImages>> images;
    for (const auto& category : order.items) {
        if (category->imgs) images.insert(images.end(), category->imgs->begin(), category->imgs->end());
    }
    // Counted before the trim, so the label covers the whole order: 8 images give 5 previews and a
    // count of 8.
    const auto count = static_cast<int>(images.size());
    if (images.size() > previewCount) images.resize(previewCount);
    cell->configure(images);
    cell->avatarsCountLabel->setText(R::format("main.cell.avatars.count.title", count));
    cell->titleLabel->setText(order.title);
    return cell;
}

void MainViewController::didSelectRowAt(UITableView&, const IndexPath& indexPath) {
    // The bar goes before the presenter opens the next screen, while the create button hides it
    // afterwards.
    hideTabBar();
    output->didSelectOrder(indexPath.row);
}

void MainViewController::didEndDisplaying(UITableView&, const std::shared_ptr<UITableViewCell>& cell,
                                          const IndexPath&) {
    // A cell that has left the screen gives up its image loads, so they do not run on for a row
    // out of sight.
    if (const auto row = std::dynamic_pointer_cast<MainCell>(cell)) row->cancelImageLoads();
}
