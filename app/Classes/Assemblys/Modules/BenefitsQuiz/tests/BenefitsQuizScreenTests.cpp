/*
 * Runs the quiz through the real onboarding flow and checks what its rows, title and progress
 * segments show. The fixture's constructor brings each test to the first question, and the helpers
 * then tap answers by their text. The presenter's index is read directly to know which question is
 * shown, while the chosen answers are judged from the visible rows. The tests go from the opening
 * state through both kinds of choice to the end of the flow.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "Assemblys/Modules/BenefitsQuiz/BenefitsQuizPresenter.h"
#include "Assemblys/Modules/BenefitsQuiz/BenefitsQuizViewController.h"
#include "Common/Coordinators/OnBoardingCoordinator.h"
#include "Common/Services/AppConfigServiceAssembly.h"
#include "Common/Views/Extensions/UIColorHex.h"
#include "Common/Views/Extensions/UIViewInspectable.h"
#include "Harness/FlowStage.h"
#include "Harness/ScreenTest.h"
#include "Resources/R.h"

namespace {
// The answers of each question, as their rows show them.
const std::vector<std::vector<std::string>> answers = {
    {"Yes", "No"},
    {"Instagram", "TikTok", "Facebook", "Messengers", "Everywhere"},
    {"Headshots", "Video game", "Cyberpunk", "Instagram model", "Dating profile", "Painting"}};

// The basic flow with the quiz in place of the benefits: Welcome's continue opens it.
class BenefitsQuizScreen : public harness::ScreenTest {
protected:
    BenefitsQuizScreen() {
        // Set before the flow starts, so the value is in place whenever the coordinator reads it.
        app.container()->resolve<AppConfigServiceAssembly>().build()->setValue(true, AppConfigKey::isSecondPage);
        flow = harness::FlowStage::start<OnBoardingCoordinatorAssembly>(*app.container());
        driver.settle();
        driver.tap("continueButton");
        // Waits for the transition to end, so that later taps on "continueButton" meet the quiz's
        // button and not Welcome's.
        driver.waitUntilGone("WelcomeViewController");
    }

    // Null when the top controller is not the quiz.
    std::shared_ptr<BenefitsQuizViewController> quiz() const {
        return std::dynamic_pointer_cast<BenefitsQuizViewController>(
            flow->navigationController()->topViewController());
    }
    // The answers shown, each with "*" when chosen.
    std::vector<std::string> shownAnswers() {
        std::vector<std::string> shown;
        for (const auto& row : driver.visibleRows("tableView")) {
            // A row counts as chosen when the selected mark is its one and only image.
            const bool chosen = row.images == std::vector<std::string>{"settingsSelectedMark"};
            shown.push_back(row.texts.at(0) + (chosen ? "*" : ""));
        }
        return shown;
    }
    void tapAnswer(const std::string& text) {
        // The expected texts are looked up under the question on show, so a text from another
        // question is not found.
        const auto& rows = answers.at(static_cast<std::size_t>(question()));
        const auto found = std::ranges::find(rows, text);
        // Fails the test and returns before a row past the end could be tapped.
        ASSERT_NE(found, rows.end()) << text;
        // The position in the list is the row number: "Facebook" in the second question is row 2.
        driver.tap("tableView@" + std::to_string(found - rows.begin()));
    }
    // Reads the presenter behind the view's output; the result is zero-based.
    int question() const { return std::dynamic_pointer_cast<BenefitsQuizPresenter>(quiz()->output)->currentIndex; }
    // Answers the shown question with its first answer and continues.
    void answerAndContinue() {
        tapAnswer(answers.at(static_cast<std::size_t>(question())).front());
        driver.tap("continueButton");
    }
    std::vector<std::string> barColours() const {
        std::vector<std::string> colours;
        for (const auto& bar : quiz()->barViews) {
            // Any colour other than the filled one is reported as "grey".
            colours.push_back(bar->backgroundColor() == colorWithHex("FFE100") ? "yellow" : "grey");
        }
        return colours;
    }

    std::unique_ptr<harness::FlowStage> flow;
};
}  // namespace

TEST_F(BenefitsQuizScreen, opensOnTheFirstQuestionWithNothingChosenAndTheFirstSegmentFilled) {
    ASSERT_TRUE(quiz());
    // Welcome stays on the stack beneath the quiz.
    EXPECT_EQ(flow->navigationController()->viewControllers().size(), 2u);
    EXPECT_EQ(quiz()->titleLabel->text().value_or(""), "Have you made AI avatars before?");
    EXPECT_EQ(quiz()->titleLabel->font(), R::font::golosTextDemiBold(24));
    EXPECT_EQ(shownAnswers(), (std::vector<std::string>{"Yes", "No"}));
    EXPECT_EQ(barColours(), (std::vector<std::string>{"yellow", "grey", "grey"}));
    for (const auto& bar : quiz()->barViews) EXPECT_EQ(cornerRadius(*bar), 2);
    EXPECT_EQ(driver.text("continueButton"), "Continue");
    EXPECT_EQ(cornerRadius(*quiz()->continueButton), 10);
    EXPECT_EQ(quiz()->continueButton->titleLabel()->font(), R::font::golosTextMedium(16));
    const auto row = driver.find("tableView@0");
    EXPECT_EQ(row->frame().size.height, 73);
    EXPECT_EQ(driver.find("tableView@0 > childView")->backgroundColor(), colorWithHex("F4F4F4"));
    // The quiz sets no navigation title; its question stands in titleLabel.
    EXPECT_FALSE(quiz()->title());
}

// A question's taps in order, and the answers chosen after them.
TEST_F(BenefitsQuizScreen, singleChoiceKeepsOneAnswerAndMultipleChoiceFlipsEachTappedAnswer) {
    struct Case {
        int question;
        std::vector<std::string> taps;
        std::vector<std::string> shown;
    };
    // All cases run in one quiz, so each starts from the choices left by the one before and their
    // order matters. The lone "TikTok" tap clears the answer chosen a line earlier and leaves
    // "Everywhere*"; "Painting" tapped twice ends up open again.
    const Case cases[] = {
        {0, {"Yes"}, {"Yes*", "No"}},
        {0, {"No"}, {"Yes", "No*"}},
        {0, {"No"}, {"Yes", "No*"}},  // a chosen single answer stays chosen
        {0, {"Yes"}, {"Yes*", "No"}},
        {1, {"TikTok", "Everywhere"}, {"Instagram", "TikTok*", "Facebook", "Messengers", "Everywhere*"}},
        {1, {"TikTok"}, {"Instagram", "TikTok", "Facebook", "Messengers", "Everywhere*"}},
        {2, {"Painting", "Headshots", "Painting"},
         {"Headshots*", "Video game", "Cyberpunk", "Instagram model", "Dating profile", "Painting"}},
    };
    // Moving on relies on the previous question having a chosen answer, as continue would
    // otherwise do nothing and the loop on the question number would not end.
    for (const auto& [number, taps, shown] : cases) {
        SCOPED_TRACE("question " + std::to_string(number + 1) + ", taps " + std::to_string(taps.size()));
        while (question() < number) driver.tap("continueButton");
        for (const auto& tap : taps) tapAnswer(tap);
        EXPECT_EQ(shownAnswers(), shown);
    }
    // The last case leaves the third question with "Headshots" in row 0 chosen and row 1 open.
    EXPECT_EQ(driver.find("tableView@0 > childView")->backgroundColor(), colorWithHex("FFE100"));
    EXPECT_EQ(driver.find("tableView@1 > childView")->backgroundColor(), colorWithHex("F4F4F4"));
}

TEST_F(BenefitsQuizScreen, continueWithoutAnAnswerDoesNothing) {
    driver.tap("continueButton");
    EXPECT_EQ(question(), 0);
    answerAndContinue();
    tapAnswer("Facebook");
    // The second tap takes the choice back, so this multiple-choice question again has no answer
    // and continue stays on index 1.
    tapAnswer("Facebook");
    driver.tap("continueButton");
    EXPECT_EQ(question(), 1);
    EXPECT_EQ(quiz()->titleLabel->text().value_or(""), "Where will you share your avatars?");
}

TEST_F(BenefitsQuizScreen, continueShowsTheNextQuestionItsAnswersAndOneMoreSegmentThroughOneFade) {
    answerAndContinue();
    EXPECT_EQ(quiz()->titleLabel->text().value_or(""), "Where will you share your avatars?");
    EXPECT_EQ(shownAnswers(), (std::vector<std::string>{"Instagram", "TikTok", "Facebook", "Messengers", "Everywhere"}));
    EXPECT_EQ(barColours(), (std::vector<std::string>{"yellow", "yellow", "grey"}));
    // The transition sits on the root view's layer, so a single fade covers the title, rows and
    // segments.
    const auto fade = std::dynamic_pointer_cast<const CATransition>(quiz()->view()->layer()->animationForKey("fade"));
    ASSERT_TRUE(fade);
    EXPECT_EQ(fade->duration, 0.4);
    // Lets the fade run its full 0.4 seconds before the next question is answered.
    driver.advance(0.4);
    answerAndContinue();
    EXPECT_EQ(quiz()->titleLabel->text().value_or(""), "Which styles do you like?");
    EXPECT_EQ(shownAnswers().size(), 6u);
    EXPECT_EQ(barColours(), (std::vector<std::string>{"yellow", "yellow", "yellow"}));
}

TEST_F(BenefitsQuizScreen, continueOnTheThirdQuestionWithAnAnswerEndsTheFlowOnce) {
    answerAndContinue();
    answerAndContinue();
    // Nothing is chosen on the third question yet, so this tap must not end the flow.
    driver.tap("continueButton");
    EXPECT_EQ(flow->finishes(), 0);
    tapAnswer("Cyberpunk");
    driver.tap("continueButton");
    // A further tap after the end must not count as a second finish.
    driver.tap("continueButton");
    EXPECT_EQ(flow->finishes(), 1);
}
