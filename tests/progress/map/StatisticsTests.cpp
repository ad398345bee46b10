/*
 * Checks the small statistics of the map: play time, share of stars, number of moves, and the
 * lights turning behind a chapter. The two formatters are called directly with tables of values,
 * while the components are created through Show() or by hand inside a level scene. The components
 * read the player's record when they become active, so tests write the record first and toggle the
 * object to have it read again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Graphic.h"
#include "progress/map/ChapterLightsAnimationBehaviour.h"
#include "progress/map/MovesStatElement.h"
#include "progress/map/PlayTimeStatElement.h"
#include "progress/map/ScoreElement.h"
#include "record/DateText.h"
#include "rewards/support/LevelScene.h"

using namespace Game::Behaviours;
using namespace std::chrono_literals;
using Platform::GameObject;

namespace {

// A text with the statistic's component on it, shown.
template <class Element>
Platform::Text* Show(void (*setUp)(Element&) = nullptr) {
    // Kept inactive until the text is linked and setUp has run, because the element writes its
    // text on activation and needs both by then.
    GameObject* go = GameObject::Create("Stat");
    go->SetActive(false);
    auto* text = go->AddComponent<Platform::Text>();
    auto* element = go->AddComponent<Element>();
    // Picks the field at compile time by asking whether the element has a _countText. The other
    // branch is discarded for that type, so an element needs just one of the two names.
    if constexpr (requires { element->_countText; })
        element->_countText = text;
    else
        element->_text = text;
    // Must stay before the activation below: a mode set afterwards would come too late for the
    // text the caller reads.
    if (setUp) setUp(*element);
    go->SetActive(true);
    return text;
}

TEST(PlayTimeFormatTest, MinutesBelowAnHourThenHoursAndMinutes) {
    struct Case {
        std::chrono::seconds played;
        const char* shown;
    };
    // Seconds are dropped, not rounded, so 59 minutes 59 seconds still shows 59m. Hours do not
    // roll over into days, and at one hour the minutes stay even when they are 0.
    const Case cases[] = {{0s, "0m"},
                          {59s, "0m"},
                          {59min, "59m"},
                          {59min + 59s, "59m"},
                          {1h, "1h 0m"},
                          {25h + 7min, "25h 7m"},
                          {74h + 5min, "74h 5m"},
                          {1000h + 59min + 30s, "1000h 59m"}};
    for (const Case& c : cases) EXPECT_EQ(PlayTimeStatElement::Format(c.played), c.shown) << c.played.count();
}

TEST(ScoreFormatTest, TheShareOfStarsSoFarWithADecimalOnlyWhenItHasOne) {
    struct Case {
        int stars, chapter, level;
        const char* shown;
    };
    // The share is taken from the levels before the current one, with six levels to a chapter and
    // four stars to a level. Chapter 2 level 1 has 6 levels behind it, or 24 stars, so 17 give
    // 70.8%. Chapter 12 level 5 has 66 + 4 = 70 levels, or 280 stars, so 200 give 71.4%. At
    // chapter 1 level 1 nothing is behind, and the result is 0% instead of a division by zero.
    const Case cases[] = {{0, 1, 1, "0%"},     {3, 1, 1, "0%"},    {18, 2, 1, "75%"},
                          {17, 2, 1, "70.8%"}, {24, 2, 1, "100%"}, {1, 1, 4, "8.3%"},
                          {0, 3, 2, "0%"},     {52, 3, 2, "100%"}, {200, 12, 5, "71.4%"}};
    for (const Case& c : cases)
        EXPECT_EQ(ScoreElement::Format(c.stars, c.chapter, c.level), c.shown) << c.stars << " " << c.chapter;
}

class StatisticsTest : public testing::Test {
protected:
    // The record is usable without Build(); only the score test builds the scene, after filling
    // the store.
    TestSupport::LevelScene scene;
};

TEST_F(StatisticsTest, EachShowsTheRecordWhenItBecomesActive) {
    scene.Data().SetTotalMovesCount(1534);
    // Play time is kept as a date counted from the smallest one, so a duration is stored by adding
    // it to MinValue(). The 20 seconds do not appear in the text.
    scene.Data().SetTotalPlayTime(Essentials::Utilities::DateText::MinValue() + 25h + 7min + 20s);
    Platform::Text* moves = Show<MovesStatElement>();
    Platform::Text* time = Show<PlayTimeStatElement>();
    EXPECT_EQ(moves->GetText(), "1.5K");
    EXPECT_EQ(time->GetText(), "25h 7m");

    scene.Data().SetTotalMovesCount(999);
    EXPECT_EQ(moves->GetText(), "1.5K") << "until it is shown again";
    // Switching the object off and on is what makes it read the record again. 999 is below a
    // thousand and appears in full, where 1534 was shortened to 1.5K.
    moves->gameObject().SetActive(false);
    moves->gameObject().SetActive(true);
    EXPECT_EQ(moves->GetText(), "999");
}

TEST_F(StatisticsTest, TheScoreReadsItsModeOrTheModeBeingPlayed) {
    Platform::PlayerPrefs::SetInt("Mode", 1);
    Platform::PlayerPrefs::SetInt("ChapterMoves", 2);
    Platform::PlayerPrefs::SetInt("LevelMoves", 1);
    // These counts add up to 17, the same as the total below, so the two records agree. At chapter
    // 2 level 1 the possible stars are 24, which gives 70.8%.
    Platform::PlayerPrefs::SetString("ChapterStars_1_Moves", R"({"Counts":[4,4,4,4,1,0]})");
    Platform::PlayerPrefs::SetInt("TotalStarCountMoves", 17);
    scene.Build();
    scene.Frames(2);
    EXPECT_EQ(Show<ScoreElement>([](ScoreElement& e) { e._mode = GameMode::Moves; })->GetText(), "70.8%");
    EXPECT_EQ(Show<ScoreElement>()->GetText(), "0%") << "Classic, still at its first level";
    // The mode is left at its default here; the flag alone makes the element use the stored mode,
    // which is Moves.
    EXPECT_EQ(Show<ScoreElement>([](ScoreElement& e) { e._followPlayedMode = true; })->GetText(), "70.8%");
}

TEST_F(StatisticsTest, ChapterLightsTurnOnRealTimeWhileShown) {
    GameObject* lights = GameObject::Create("Lights");
    lights->SetActive(false);
    auto* spin = lights->AddComponent<ChapterLightsAnimationBehaviour>();
    // One turn takes two seconds, so three seconds make 1.5 turns, or 540 degrees, negative
    // because it runs clockwise. The tolerance of 5 degrees is about 0.03 seconds of turning,
    // which leaves room for frame steps.
    spin->_duration = 2.0f;
    // An odd starting angle, to show that activation sets the rotation back to 0.
    lights->transform().SetLocalRotation(33.0f);
    lights->SetActive(true);
    EXPECT_FLOAT_EQ(lights->transform().LocalRotation(), 0.0f);
    // Game time stands still from here on, so any turning must come from real time.
    Platform::Time::SetTimeScale(0.0f);
    scene.Advance(3.0);
    EXPECT_NEAR(lights->transform().LocalRotation(), -540.0f, 5.0f) << "a turn and a half, clockwise";
    lights->SetActive(false);
    EXPECT_FALSE(spin->IsSpinning());
    // Stopping leaves the lights at the angle they had reached; it does not turn them back to 0.
    const float stopped = lights->transform().LocalRotation();
    scene.Advance(1.0);
    EXPECT_FLOAT_EQ(lights->transform().LocalRotation(), stopped);
}

}  // namespace
