/*
 * Declares the view side of the gender screen, which also implements its table's data source and
 * delegate. The outlets and output have to be set before viewDidLoad, which styles, connects and
 * calls them. Taps leave through output, and the presenter comes back through reloadRows for the
 * rows to redraw.
 */
#pragma once

#include <memory>
#include <vector>

#include "Assemblys/Modules/UploadSettings/UploadSettingsProtocols.h"
#include "Common/TabBarPresenter/TabScreenLink.h"
#include "UIKit/UIButton.h"
#include "UIKit/UILabel.h"
#include "UIKit/UITableView.h"
#include "UIKit/UIViewController.h"

// The gender screen: one table of options, its sections and rows read from the presenter's items.
class UploadSettingsViewController final : public UIViewController,
                                           public UploadSettingsViewInput,
                                           public UITableViewDataSource,
                                           public UITableViewDelegate {
public:
    NS_RUNTIME_NAME("Orvelle.UploadSettingsViewController")

    std::shared_ptr<UploadSettingsViewOutput> output;
    std::vector<std::shared_ptr<UIView>> barViews;
    std::shared_ptr<UIButton> closeButton;
    std::shared_ptr<UILabel> titleLabel;
    std::shared_ptr<UITableView> tableView;
    std::shared_ptr<UIButton> continueButton;

    std::shared_ptr<CustomTabBarController> customTabBarController() { return tabScreen_.customTabBarController(*this); }

    void viewDidLoad() override;

    // The presenter calls this after changing its items, because the reloaded rows are configured
    // from them again.
    void reloadRows(const std::vector<IndexPath>& indexPaths) override;

    int numberOfSections(UITableView& tableView) override;
    int numberOfRowsInSection(UITableView& tableView, int section) override;
    std::optional<std::string> titleForHeaderInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    CGFloat heightForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void willDisplayHeaderView(UITableView& tableView, const std::shared_ptr<UIView>& view, int section) override;
    // Changes nothing in the cell itself; the new look arrives through reloadRows.
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;

private:
    void setupViews();
    void setupHandlers();
    // Reaches the router through output, since the controller holds none of its own.
    void closeTapped();

    TabScreenLink tabScreen_;
};
