/*
 * Holds the quiz's whole state, which the view changes through taps and reads back row by row.
 */
#pragma once

#include <memory>
#include <vector>

#include "Assemblys/Modules/BenefitsQuiz/BenefitsQuizProtocols.h"
#include "Common/Modules/BasePresenter.h"

// Three questions one after the other; the answers live only here, and continuing past the third ends the flow.
class BenefitsQuizPresenter final : public BasePresenter<BenefitsQuizInteractorInput, BenefitsQuizRouterProtocol>,
                                    public BenefitsQuizViewOutput,
                                    public BenefitsQuizModuleInput,
                                    public BenefitsQuizModuleOutput {
public:
    using BasePresenter::BasePresenter;

    // Weak because the view controller owns its output; a strong pointer back would form a cycle.
    std::weak_ptr<BenefitsQuizViewInput> view;
    // Empty until viewIsReady fills it.
    std::vector<BenefitsQuizModel> quizItems;
    // Zero-based position in quizItems; it moves forward one question at a time and never back.
    int currentIndex = 0;

    void viewIsReady() override;
    void didSelectAnswer(const IndexPath& indexPath) override;
    void didTapContinue() override;
    int numberOfAnswers() const override;
    const BenefitsQuizItems& answer(int row) const override;

private:
    // Throws std::out_of_range while quizItems is still empty.
    std::vector<BenefitsQuizItems>& currentAnswers() { return quizItems.at(currentIndex).items; }
};
