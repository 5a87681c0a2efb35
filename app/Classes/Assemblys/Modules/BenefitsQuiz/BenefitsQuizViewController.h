#pragma once

#include <memory>
#include <vector>

#include "Assemblys/Modules/BenefitsQuiz/BenefitsQuizProtocols.h"
#include "UIKit/UIButton.h"
#include "UIKit/UILabel.h"
#include "UIKit/UITableView.h"
#include "UIKit/UIViewController.h"

// The quiz: one question at a time with its answers as option rows, and a bar of three segments that fills up to
// the question shown.
class BenefitsQuizViewController final : public UIViewController,
                                         public UITableViewDataSource,
                                         public UITableViewDelegate,
                                         public BenefitsQuizViewInput {
public:
    NS_RUNTIME_NAME("Orvelle.BenefitsQuizViewController")

    std::shared_ptr<BenefitsQuizViewOutput> output;
    std::vector<std::shared_ptr<UIView>> barViews;
    std::shared_ptr<UILabel> titleLabel;
    std::shared_ptr<UITableView> tableView;
    std::shared_ptr<UIButton> continueButton;

    void viewDidLoad() override;
    void setupViews();

    void reloadRows(const std::vector<IndexPath>& indexPaths) override;
    void showQuestion(const std::string& title, int step) override;
    // Colours the segments before `step` and fades the new question in.
    void updateProgress(int step);
    std::shared_ptr<UITableViewCell> configureCell(const IndexPath& indexPath);

    int numberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    CGFloat heightForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;
};
