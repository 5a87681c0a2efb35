/*
 * Sets the contracts between the quiz's parts. The view reports taps to its output and pulls the
 * rows' content from it, while the output tells the view when to redraw. The question on show is
 * known to the output alone, so rows are asked for by number.
 */
#pragma once

#include <string>
#include <vector>

#include "Assemblys/Modules/BenefitsQuiz/BenefitsQuizModels.h"
#include "Common/DI/ModuleOutput.h"
#include "Common/Modules/AlertRoutable.h"
#include "Common/Modules/FinishOnboardingRoutable.h"
#include "UIKit/UIGeometry.h"

class BenefitsQuizModuleInput {
public:
    virtual ~BenefitsQuizModuleInput() = default;
};

class BenefitsQuizModuleOutput : public ModuleOutput {};

class BenefitsQuizViewInput {
public:
    virtual ~BenefitsQuizViewInput() = default;
    virtual void reloadRows(const std::vector<IndexPath>& indexPaths) = 0;
    // Shows the question at `step` (counted from 1): its title, its answers and the progress up to it.
    virtual void showQuestion(const std::string& title, int step) = 0;
};

class BenefitsQuizViewOutput {
public:
    virtual ~BenefitsQuizViewOutput() = default;
    virtual void viewIsReady() = 0;
    // The answer is picked by the path's row within the question shown.
    virtual void didSelectAnswer(const IndexPath& indexPath) = 0;
    virtual void didTapContinue() = 0;
    // The answers of the question shown.
    virtual int numberOfAnswers() const = 0;
    // Returns a reference into the output's own storage, so read it at once and don't keep it past
    // a change of the questions.
    virtual const BenefitsQuizItems& answer(int row) const = 0;
};

class BenefitsQuizInteractorInput {
public:
    virtual ~BenefitsQuizInteractorInput() = default;
};

class BenefitsQuizRouterProtocol : public virtual AlertRoutable, public virtual FinishOnboardingRoutable {};
