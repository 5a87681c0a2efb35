/*
 * Drives the card screen inside its own onboarding flow and checks the overlay, the carousel, the
 * looping videos and the end of the flow. Tests call startFlow first, since the screen and card
 * helpers read the flow it creates. Those that look at cards slide the overlay away and then fetch
 * a card by scrolling to it. Time moves through the driver, so playback and animation positions
 * can be worked out exactly.
 */
#include <string>

#include "Assemblys/Modules/WelcomeMasterpiece/WelcomeMasterpieceCell.h"
#include "Assemblys/Modules/WelcomeMasterpiece/WelcomeMasterpieceViewController.h"
#include "Common/Coordinators/WelcomeMasterpieceCoordinator.h"
#include "Harness/AlteredResources.h"
#include "Harness/FlowStage.h"
#include "Harness/ScreenTest.h"
#include "Resources/R.h"

namespace {
// In seconds; the same length appears after the slash in the players' "0.5/4 s".
constexpr double cardVideoLength = 4;

class WelcomeMasterpieceScreen : public harness::ScreenTest {
protected:
    void startFlow() {
        // A further call replaces the earlier flow, so one test can run several in turn.
        flow = harness::FlowStage::start<WelcomeMasterpieceCoordinatorAssembly>(*app.container());
        driver.settle();
    }
    std::shared_ptr<WelcomeMasterpieceViewController> screen() const {
        // Null when another kind of controller is on top.
        return std::dynamic_pointer_cast<WelcomeMasterpieceViewController>(
            flow->navigationController()->topViewController());
    }
    // Slides the overlay away, as the cards lie under it.
    void uncoverCards() {
        driver.tap("blurButton");
        // As long as the slide lasts, so the overlay is at rest when the cards are used.
        driver.advance(0.7);
    }
    // The card of an item, scrolled into view.
    std::shared_ptr<WelcomeMasterpieceCell> card(int item) {
        // A collection view returns cells for visible items and null for the rest, so the item has
        // to be scrolled to first.
        driver.scrollTo("collectionView@" + std::to_string(item));
        return std::dynamic_pointer_cast<WelcomeMasterpieceCell>(
            screen()->collectionView->cellForItem(IndexPath::forItem(item, 0)));
    }

    std::unique_ptr<harness::FlowStage> flow;
};
}  // namespace

TEST_F(WelcomeMasterpieceScreen, opensUnderTheOverlayWithItsTitleInCapitalsInTheDarkStyle) {
    startFlow();
    auto& navigation = *flow->navigationController();
    EXPECT_EQ(navigation.viewControllers().size(), 1u);
    EXPECT_EQ(navigation.overrideUserInterfaceStyle(), UIUserInterfaceStyle::dark);
    EXPECT_FALSE(navigation.isNavigationBarHidden());
    EXPECT_EQ(screen()->title(), "WelcomeMasterpiece");
    EXPECT_EQ(driver.text("blurTitleLabel"), "YOUR MASTERPIECE");
    EXPECT_EQ(screen()->blurTitleLabel->font(), R::font::golosTextSemiBold(45));
    EXPECT_EQ(screen()->blurSubLabel->font(), R::font::golosTextRegular(16));
    EXPECT_EQ(screen()->continueButton->titleLabel()->font(), R::font::golosTextSemiBold(16));
    // An identity transform means the overlay has not been moved yet.
    EXPECT_TRUE(screen()->blurView->transform().isIdentity());
}

TEST_F(WelcomeMasterpieceScreen, showsThreeMutedLoopingCardsAsHighAsTheCarousel) {
    startFlow();
    uncoverCards();
    EXPECT_EQ(screen()->collectionView->numberOfItemsInSection(0), 3);
    const std::pair<std::string, std::string> cards[] = {
        {"Generate mind-blowing avatars from your photos and videos", "stSecondVideo.MP4"},
        {"", "maSecondVideo.MP4"},
        {"One tap, and your art piece is ready!", "elSecondVideo.MP4"}};
    for (int item = 0; item < 3; ++item) {
        SCOPED_TRACE("card " + std::to_string(item + 1));
        const auto cell = card(item);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->frame().size, (CGSize{314, screen()->collectionView->frame().size.height}));
        EXPECT_EQ(cell->titleLabel->text().value_or(""), cards[item].first);
        const auto shown = cell->playerController->view()->accessibilityValue().value_or("");
        // Compares just the start of the text, because the played time that follows depends on how
        // long the scrolling took.
        EXPECT_TRUE(shown.starts_with(cards[item].second + " playing")) << shown;
        EXPECT_TRUE(cell->player->isMuted());
        EXPECT_FALSE(cell->playerController->showsPlaybackControls());
    }
}

TEST_F(WelcomeMasterpieceScreen, eachCardStartsAgainFromTheBeginningWhenItsVideoEnds) {
    startFlow();
    uncoverCards();
    const auto first = card(0);
    const double playedSoFar = first->player->currentTime().seconds();
    // The video has been running since its card was set up, so that time is taken off. With 1.5 s
    // played, 4 - 1.5 + 0.5 = 3 s are left to pass, which ends 0.5 s into the second round.
    driver.advance(cardVideoLength - playedSoFar + 0.5);
    EXPECT_EQ(first->playerController->view()->accessibilityValue(),
              "stSecondVideo.MP4 playing 0.5/4 s, muted, no controls");
    // A whole length later the position is 0.5 s again, which shows that the restart works more
    // than once.
    driver.advance(cardVideoLength);
    EXPECT_EQ(first->playerController->view()->accessibilityValue(),
              "stSecondVideo.MP4 playing 0.5/4 s, muted, no controls");
}

TEST_F(WelcomeMasterpieceScreen, aConfiguredCardKeepsItsVideoAndTakesOnlyTheNewCaption) {
    startFlow();
    uncoverCards();
    const auto cell = card(0);
    const auto player = cell->player;
    // Passes another card's video on purpose; the same player pointer afterwards proves that it
    // was ignored.
    cell->configure({"Another caption", R::file::elSecondVideoMP4()});
    EXPECT_EQ(cell->titleLabel->text(), "Another caption");
    EXPECT_EQ(cell->player, player);
}

TEST_F(WelcomeMasterpieceScreen, theOverlaySlidesLeftByTheScreensWidthInSevenTenthsOfASecond) {
    startFlow();
    driver.tap("blurButton");
    const auto width = screen()->view()->frame().size.width;
    // The transform holds its final value as soon as the animation begins, while the slide itself
    // is still running.
    EXPECT_EQ(screen()->blurView->transform(), CGAffineTransform::makeTranslation(-width, 0));
    const auto slide = screen()->blurView->animationForProperty("transform");
    ASSERT_TRUE(slide);
    EXPECT_DOUBLE_EQ(slide->duration, 0.7);
    driver.advance(0.7);
    EXPECT_FALSE(screen()->blurView->animationForProperty("transform"));
    EXPECT_EQ(screen()->blurView->transform(), CGAffineTransform::makeTranslation(-width, 0));
    // Sliding the overlay away does not count as finishing the flow.
    EXPECT_EQ(flow->finishes(), 0);
}

TEST_F(WelcomeMasterpieceScreen, continueEndsTheFlowOnceWithOrWithoutTheOverlay) {
    // Both rounds begin with a new flow, so the count of finishes starts afresh.
    for (const bool slideOverlayFirst : {false, true}) {
        SCOPED_TRACE(slideOverlayFirst ? "overlay slid away" : "overlay shown");
        startFlow();
        if (slideOverlayFirst) driver.tap("blurButton");
        driver.tap("continueButton");
        // A second tap on the same screen must not end the flow again.
        driver.tap("continueButton");
        EXPECT_EQ(flow->finishes(), 1);
    }
}

TEST_F(WelcomeMasterpieceScreen, aMissingVideoLeavesItsCardWithACaptionAndAnEmptyFrame) {
    // Has to come before startFlow, because the presenter looks the files up while the view loads.
    harness::AlteredResources resources({{"Videos/elSecondVideo.MP4", std::nullopt}});
    startFlow();
    uncoverCards();
    // The first card still has its video, so one missing file does not affect the others.
    EXPECT_TRUE(card(0)->player);
    const auto third = card(2);
    EXPECT_EQ(third->titleLabel->text(), "One tap, and your art piece is ready!");
    // configure sets the caption before it checks the URL, so the card has its text but no player.
    EXPECT_FALSE(third->player);
    EXPECT_EQ(third->playerController->view()->accessibilityValue(), "no video");
}
