/*
 * Shows the presenter's current question as table rows and forwards taps on rows and on continue
 * to it. It keeps no copy of the answers: each row is read from the output when the table asks for
 * it. A tap therefore travels to the output, which changes its state and calls back into
 * reloadRows or showQuestion, and the table then fetches the new content.
 */
#include "Assemblys/Modules/BenefitsQuiz/BenefitsQuizViewController.h"

#include "Assemblys/Modules/UploadSettings/Common/UploadSettingsCell.h"
#include "Common/Views/Extensions/ReusableCells.h"
#include "Common/Views/Extensions/UIColorHex.h"
#include "Common/Views/Extensions/UIViewAnimations.h"
#include "Common/Views/Extensions/UIViewInspectable.h"
#include "Resources/R.h"

namespace {
constexpr CGFloat rowHeight = 73;
constexpr double questionFadeSeconds = 0.4;
// Shared by chosen rows and filled progress segments.
constexpr auto chosenColour = "FFE100";
constexpr auto openColour = "F4F4F4";
}  // namespace

void BenefitsQuizViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    setupViews();
    // Captured weakly, since the controller owns the button that keeps this closure.
    continueButton->onTap([self = weakAs<BenefitsQuizViewController>()] {
        if (const auto screen = self.lock()) screen->output->didTapContinue();
    });
    // Makes the output load the questions; until then it reports no rows.
    output->viewIsReady();
}

void BenefitsQuizViewController::setupViews() {
    for (const auto& bar : barViews) setCornerRadius(*bar, 2);
    titleLabel->setFont(R::font::golosTextDemiBold(24));
    // The cell type has to be registered before configureCell can dequeue it.
    registerCell<UploadSettingsCell>(*tableView);
    setCornerRadius(*continueButton, 10);
    continueButton->setTitle(R::string("benefits.quiz.continue.button.title"), UIControl::State::normal);
    continueButton->titleLabel()->setFont(R::font::golosTextMedium(16));
}

void BenefitsQuizViewController::reloadRows(const std::vector<IndexPath>& indexPaths) {
    tableView->reloadRows(indexPaths, UITableViewRowAnimation::automatic);
}

// The presenter calls this from the second question on, after moving its index, so the reload
// already reads the new answers.
void BenefitsQuizViewController::showQuestion(const std::string& title, int step) {
    tableView->reloadData();
    titleLabel->setText(title);
    updateProgress(step);
}

void BenefitsQuizViewController::updateProgress(int step) {
    for (const auto& bar : barViews) {
        // Segments are filled and never emptied, which suits a quiz that moves only forward. With
        // step 2, tags 0 and 1 are coloured and tag 2 is left as it was.
        if (bar->tag() < step) bar->setBackgroundColor(colorWithHex(chosenColour));
    }
    // One transition on the root view covers the new title, rows and segment together.
    addFadeTransition(*view(), questionFadeSeconds);
}

std::shared_ptr<UITableViewCell> BenefitsQuizViewController::configureCell(const IndexPath& indexPath) {
    const auto& answer = output->answer(indexPath.row);
    const auto cell = dequeueReusableCell<UploadSettingsCell>(*tableView, indexPath);
    // The table must be given a cell, so a failed dequeue yields an empty one rather than null.
    if (!cell) return std::make_shared<UITableViewCell>();
    // Cells are reused, so colour, text and mark are set for both states; otherwise a row could
    // keep the look of an earlier answer.
    cell->childView->setBackgroundColor(colorWithHex(answer.isSelected ? chosenColour : openColour));
    cell->titleLabel->setText(answer.description);
    cell->checkmarkView->setImage(answer.isSelected ? R::image::settingsSelectedMark()
                                                    : R::image::settingsUnselectedMark());
    return cell;
}

int BenefitsQuizViewController::numberOfRowsInSection(UITableView&, int) { return output->numberOfAnswers(); }

std::shared_ptr<UITableViewCell> BenefitsQuizViewController::cellForRowAt(UITableView&, const IndexPath& indexPath) {
    return configureCell(indexPath);
}

CGFloat BenefitsQuizViewController::heightForRowAt(UITableView&, const IndexPath&) { return rowHeight; }

void BenefitsQuizViewController::didSelectRowAt(UITableView&, const IndexPath& indexPath) {
    output->didSelectAnswer(indexPath);
}
