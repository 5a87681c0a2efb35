/*
 * Declares the order list's screen, which is at once the presenter's view and the table's data
 * source and delegate. It keeps no orders itself: rows, counts and the empty state are read from
 * output each time.
 */
#pragma once

#include <memory>

#include "Assemblys/Modules/Main/MainProtocols.h"
#include "Common/TabBarPresenter/TabScreenLink.h"
#include "UIKit/UIButton.h"
#include "UIKit/UILabel.h"
#include "UIKit/UIStackView.h"
#include "UIKit/UITableView.h"
#include "UIKit/UIViewController.h"

class MainViewController final : public UIViewController,
                                 public MainViewInput,
                                 public UITableViewDataSource,
                                 public UITableViewDelegate {
public:
    NS_RUNTIME_NAME("Orvelle.MainViewController")

    static constexpr CGFloat rowHeight = 140;
    // The most images a row previews; the count label is not limited by it.
    static constexpr std::size_t previewCount = 5;

    // An owning pointer, while the presenter points back weakly, so the two do not keep each other
    // alive.
    std::shared_ptr<MainViewOutput> output;
    // This and the views below must be filled in before viewDidLoad, which uses them at once.
    std::shared_ptr<UILabel> titleLabel;
    std::shared_ptr<UIButton> menuButton;
    std::shared_ptr<UIStackView> noAvatarsStackView;
    std::shared_ptr<UILabel> noAvatarsTitleLabel;
    std::shared_ptr<UILabel> noAvatarsSubLabel;
    std::shared_ptr<UIView> newAvatarsView;
    std::shared_ptr<UILabel> newAvatarsTitleLabel;
    std::shared_ptr<UITableView> tableView;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // MainViewInput
    void reload() override;

    // The table
    int numberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    CGFloat heightForRowAt(UITableView&, const IndexPath&) override { return rowHeight; }
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void didEndDisplaying(UITableView& tableView, const std::shared_ptr<UITableViewCell>& cell,
                          const IndexPath& indexPath) override;

private:
    void setUpInterface();
    void updateEmptyState();
    // Only hides: the bar comes back through viewWillAppear.
    void hideTabBar();

    TabScreenLink tabScreen_;
};
