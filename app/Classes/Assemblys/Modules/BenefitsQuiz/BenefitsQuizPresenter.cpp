/*
 * Keeps the quiz's questions and chosen answers, and turns taps on rows and on continue into
 * changes of that state. viewIsReady has to run before any tap is handled, since it fills the list
 * the other methods index into. The view reads answers back through numberOfAnswers and answer, so
 * the state is changed before a redraw is requested. If the view is gone, the change still happens
 * and the redraw is skipped.
 */
#include "Assemblys/Modules/BenefitsQuiz/BenefitsQuizPresenter.h"

#include <algorithm>
#include <initializer_list>

#include "Resources/R.h"

namespace {
// A zero-based index that has to match the three questions added in viewIsReady; a fourth would
// never be reached while this stays 2.
constexpr int lastQuestion = 2;

// Every answer starts unchosen and carries its question's multiple-choice flag.
std::vector<BenefitsQuizItems> answers(std::initializer_list<std::string> texts, bool multiSelection) {
    std::vector<BenefitsQuizItems> items;
    for (const auto& text : texts) items.push_back({text, false, multiSelection});
    return items;
}
}  // namespace

// Appends without clearing, so it is meant to run once per presenter; a second run would leave six
// questions in the list.
void BenefitsQuizPresenter::viewIsReady() {
    quizItems.push_back({R::string("benefits.quiz.first.title"),
                         answers({R::string("benefits.quiz.first.answer.yes.title"),
                                  R::string("benefits.quiz.first.answer.no.title")},
                                 false)});
    quizItems.push_back({R::string("benefits.quiz.second.title"),
                         answers({R::string("benefits.quiz.second.answer.instagram.title"),
                                  R::string("benefits.quiz.second.answer.tiktok.title"),
                                  R::string("benefits.quiz.second.answer.facebook.title"),
                                  R::string("benefits.quiz.second.answer.messengers.title"),
                                  R::string("benefits.quiz.second.answer.everywhere.title")},
                                 true)});
    quizItems.push_back({R::string("benefits.quiz.third.title"),
                         answers({R::string("benefits.quiz.third.answer.headshots.title"),
                                  R::string("benefits.quiz.third.answer.videogame.title"),
                                  R::string("benefits.quiz.third.answer.cyberpunk.title"),
                                  R::string("benefits.quiz.third.answer.instagram.model.title"),
                                  R::string("benefits.quiz.third.answer.dating.title"),
                                  R::string("benefits.quiz.third.answer.painting.title")},
                                 true)});
}

void BenefitsQuizPresenter::didSelectAnswer(const IndexPath& indexPath) {
    auto& items = currentAnswers();
    // A row outside the shown question throws std::out_of_range instead of touching a wrong
    // answer.
    auto& tapped = items.at(indexPath.row);
    const auto screen = view.lock();
    // Multiple choice flips just the tapped answer, so its row alone needs a redraw, and the last
    // chosen answer can be cleared again.
    if (tapped.isMultiSelection) {
        tapped.isSelected = !tapped.isSelected;
        if (screen) screen->reloadRows({indexPath});
        return;
    }
    const auto selected = std::ranges::find_if(items, &BenefitsQuizItems::isSelected);
    // A chosen answer of a single-choice question stays chosen until another is chosen.
    if (selected != items.end() && &*selected == &tapped) return;
    if (selected != items.end()) selected->isSelected = false;
    tapped.isSelected = true;
    std::vector<IndexPath> rows;
    // Redraws the whole question, covering both the row that lost the mark and the one that gained
    // it: going from "Yes" to "No" reloads rows 0 and 1.
    for (int row = 0; row < static_cast<int>(items.size()); ++row) rows.push_back(IndexPath::forRow(row, 0));
    if (screen) screen->reloadRows(rows);
}

void BenefitsQuizPresenter::didTapContinue() {
    // A question without a chosen answer cannot be left, the last one included.
    if (std::ranges::none_of(currentAnswers(), &BenefitsQuizItems::isSelected)) return;
    if (currentIndex == lastQuestion) {
        router->finishOnboarding();
        return;
    }
    ++currentIndex;
    // The index has already moved on, because showQuestion reloads the table and the table asks
    // for the answers at currentIndex. Leaving question 0 shows the title at index 1 with step 2.
    if (const auto screen = view.lock()) screen->showQuestion(quizItems.at(currentIndex).title, currentIndex + 1);
}

// The empty check covers a table that asks for its rows before viewIsReady has run.
int BenefitsQuizPresenter::numberOfAnswers() const {
    return quizItems.empty() ? 0 : static_cast<int>(quizItems.at(currentIndex).items.size());
}

// Has no such check: it throws before the questions exist or for a row past the last answer.
const BenefitsQuizItems& BenefitsQuizPresenter::answer(int row) const { return quizItems.at(currentIndex).items.at(row); }
