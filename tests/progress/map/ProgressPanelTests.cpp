/*
 * Checks which chapter and levels the chapter map offers for replay, what a replay costs, and what
 * it leaves untouched. A case first writes the player's record into the preferences, then builds
 * and opens the map, then acts through chapter changes, scrollers or taps and compares the panel,
 * the controller and the saved data. The record has to be in place before the build, whereas the
 * key count is set afterwards on the live data. Chapter turns and paid replays take engine time,
 * so their results are read after advancing it. Chapter and level numbers start at 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/store/PlayerPrefs.h"
#include "progress/map/MapRig.h"
#include "shop/ShopPanel.h"

using namespace Game::Behaviours;
using Platform::PlayerPrefs;

namespace {

// The player's record before the run: the mode played last and its frontier.
void Frontier(GameMode mode, int chapter, int level) {
    // The mode's enum value indexes the key table directly, so a mode passed here must have an
    // entry there.
    const auto& keys = Essentials::Controllers::kModeStatKeys[static_cast<size_t>(mode)];
    PlayerPrefs::SetInt("Mode", static_cast<int>(mode));
    PlayerPrefs::SetInt(keys.Chapter, chapter);
    PlayerPrefs::SetInt(keys.Level, level);
}

class ProgressPanelTest : public testing::Test {
protected:
    MapTest::MapRig map;
};

// With the frontier at 2-4, levels 1 to 4 of chapter 2 take taps and 5 and 6 do not. The three
// stored counts are shown as six, with zeros for the levels that have no record. Chapter 1 lies
// wholly behind the frontier, so all six levels open and the marker reads 0, meaning no level of
// the shown chapter is marked.
TEST_F(ProgressPanelTest, EarlierChaptersAndTheFrontierChapterUpToItsFrontierCanBeReplayed) {
    Frontier(GameMode::Classic, 2, 4);
    PlayerPrefs::SetString("ChapterStars_1", R"({"Counts":[4,3,2,1,4,4]})");
    PlayerPrefs::SetString("ChapterStars_2", R"({"Counts":[4,2,1]})");
    map.Build();
    map.Open();
    EXPECT_EQ(map.panel->Chapter(), 2) << "opens on the chapter on the board";
    EXPECT_EQ(map.chapterText->GetText(), "Chapter 2");
    EXPECT_EQ(map.Tappable(), (std::vector<bool>{true, true, true, true, false, false}));
    EXPECT_EQ(map.Stars(), (std::vector<int>{4, 2, 1, 0, 0, 0}));
    EXPECT_EQ(map.MarkedLevel(), 4);

    map.panel->SetChapter(1);
    EXPECT_EQ(map.chapterText->GetText(), "Chapter 1");
    EXPECT_EQ(map.Tappable(), std::vector<bool>(6, true));
    EXPECT_EQ(map.Stars(), (std::vector<int>{4, 3, 2, 1, 4, 4}));
    EXPECT_EQ(map.MarkedLevel(), 0);
}

// The picker depends on the chapter count: one chapter shows a wheel that cannot be turned, two
// show the two-position scroller, and five show a wheel that turns.
TEST(ProgressPanelOpeningTest, OpensOnTheModeBeingPlayedWithThePickerForItsChapterCount) {
    struct Case {
        GameMode mode;
        int chapters;
        const char* title;
        bool key;
        bool wheel;
        bool turns;
    };
    const Case cases[] = {
        {GameMode::Classic, 1, "Classic Chapters", false, true, false},
        {GameMode::Moves, 2, "Move Chapters", true, false, false},
        {GameMode::Countdown, 5, "Countdown Chapters", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // A fresh rig per case keeps one mode's panel state out of the next. It exists before the
        // record is written, as in the fixture, whose member is constructed before the test body
        // runs.
        MapTest::MapRig rig;
        Frontier(c.mode, c.chapters, 2);
        rig.Build();
        rig.Open();
        EXPECT_EQ(rig.titleText->GetText(), c.title);
        EXPECT_EQ(rig.keyElement->ActiveSelf(), c.key);
        EXPECT_EQ(rig.list->gameObject().ActiveSelf(), c.wheel);
        EXPECT_EQ(rig.two->gameObject().ActiveSelf(), !c.wheel);
        if (c.wheel) {
            EXPECT_EQ(rig.list->IsInteractable(), c.turns);
            EXPECT_EQ(rig.list->ContentCount(), c.chapters);
            // Wheel contents count from 0, so chapter 5 of 5 is content 4.
            EXPECT_EQ(rig.list->FocusedContent(), c.chapters - 1) << "the board's chapter in the middle";
        } else {
            EXPECT_FLOAT_EQ(rig.two->Position(), rig.two->Spacing()) << "chapter 2 in the middle";
        }
    }
}

TEST_F(ProgressPanelTest, TurningTheWheelShowsThePickedChapter) {
    Frontier(GameMode::Classic, 5, 1);
    map.Build();
    map.Open();
    // Two steps back from chapter 5 give chapter 3. Three steps forward from there pass 4 and 5
    // and wrap round to 1.
    map.list->Step(-2);
    map.Advance(0.5);
    EXPECT_EQ(map.panel->Chapter(), 3);
    EXPECT_EQ(map.chapterText->GetText(), "Chapter 3");
    EXPECT_EQ(map.Tappable(), std::vector<bool>(6, true));
    map.list->Step(3);  // round the wheel
    map.Advance(0.5);
    EXPECT_EQ(map.panel->Chapter(), 1);
}

TEST_F(ProgressPanelTest, TheTwoPositionScrollerPicksBetweenTwoChapters) {
    Frontier(GameMode::Classic, 2, 1);
    map.Build();
    map.Open();
    // Position 0 is chapter 1 and one spacing further is chapter 2. Returning to chapter 2 also
    // returns to the frontier 2-1, where just the first level can be tapped.
    map.two->Snap(0.0f);
    map.Advance(0.5);
    EXPECT_EQ(map.panel->Chapter(), 1);
    EXPECT_EQ(map.Tappable(), std::vector<bool>(6, true));
    map.two->Snap(map.two->Spacing());
    map.Advance(0.5);
    EXPECT_EQ(map.panel->Chapter(), 2);
    EXPECT_EQ(map.Tappable(), (std::vector<bool>{true, false, false, false, false, false}));
}

// Two positions are kept apart: the controller moves to the replayed 1-3, while the saved data
// stays at 2-4.
TEST_F(ProgressPanelTest, AClassicReplayLoadsTheLevelAndLeavesTheFrontierWhereItWas) {
    Frontier(GameMode::Classic, 2, 4);
    map.Build();
    map.Open();
    map.panel->SetChapter(1);
    map.Tap(3);
    EXPECT_FALSE(map.IsOpen());
    EXPECT_EQ(map.controller->ChapterNo(), 1);
    EXPECT_EQ(map.controller->LevelNo(), 3);
    EXPECT_EQ(map.controller->Mode(), GameMode::Classic);
    EXPECT_EQ(map.Data().Chapter(), 2);
    EXPECT_EQ(map.Data().Level(), 4);
}

// Opens the map at Countdown 1-3 with stars for two levels, which gives one level of each kind:
// level 1 has four stars, level 2 falls short with two, and level 3 is the frontier. Key counts
// are set by the tests after this.
class ChallengeReplayTest : public ProgressPanelTest {
protected:
    void SetUp() override {
        Frontier(GameMode::Countdown, 1, 3);
        PlayerPrefs::SetString("ChapterStars_1_Countdown", R"({"Counts":[4,2]})");
        map.Build();
        map.Open();
    }
};

TEST_F(ChallengeReplayTest, ALevelWithoutFourStarsCostsAKeyAndLoadsAfterTheMinusOne) {
    map.Data().SetKeyBooster(2);
    map.Tap(2);
    EXPECT_EQ(map.Data().KeyBooster(), 1);
    EXPECT_TRUE(map.panel->IsReplaying());
    EXPECT_TRUE(map.blocker->ActiveSelf());
    EXPECT_TRUE(map.minus->gameObject().ActiveSelf());
    EXPECT_EQ(map.controller->LevelNo(), 3) << "not before the animation";
    // Level 1 has four stars and would open at once if taps were still taken. The replay of level
    // 2 is pending, and it is the one that loads below.
    map.Tap(1);
    EXPECT_EQ(map.Data().KeyBooster(), 1) << "one replay at a time";

    map.Advance(0.8);
    EXPECT_FALSE(map.panel->IsReplaying());
    EXPECT_FALSE(map.IsOpen());
    EXPECT_FALSE(map.blocker->ActiveSelf());
    EXPECT_EQ(map.controller->LevelNo(), 2);
    EXPECT_EQ(map.controller->Mode(), GameMode::Countdown);
    EXPECT_EQ(map.Data().KeyBooster(), 1);
    // The replay of level 2 leaves the saved frontier at level 3.
    EXPECT_EQ(map.Data().GetLevel(GameMode::Countdown), 3);

    // Four stars: free, and at once.
    map.Open();
    map.Tap(1);
    EXPECT_EQ(map.controller->LevelNo(), 1);
    EXPECT_EQ(map.Data().KeyBooster(), 1);
}

// The level the player is on has no stars yet, but it is no replay: free, with or without Keys.
TEST(ChallengeFrontierTest, TheFrontierLevelOpensFreeAtOnceInEitherChallengeMode) {
    // Both key counts matter: with one key a wrong charge would lower the count, and with none a
    // wrong demand for payment would keep the level from opening.
    for (const GameMode mode : {GameMode::Moves, GameMode::Countdown})
        for (const int keys : {1, 0}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(mode)) + " with keys " + std::to_string(keys));
            MapTest::MapRig map;
            Frontier(mode, 1, 3);
            map.Build();
            map.Open();
            map.Data().SetKeyBooster(keys);
            map.Tap(3);
            EXPECT_EQ(map.Data().KeyBooster(), keys);
            EXPECT_FALSE(map.panel->IsReplaying()) << "no minus-one";
            EXPECT_FALSE(map.IsOpen());
            EXPECT_EQ(map.controller->LevelNo(), 3);
            EXPECT_EQ(map.controller->Mode(), mode);
        }
}

TEST_F(ChallengeReplayTest, WithoutKeysNothingIsSpentOrLoadedAndTheShopOpensOnItsBoosters) {
    map.Data().SetKeyBooster(0);
    map.Tap(2);
    map.Advance(0.8);
    EXPECT_EQ(map.Data().KeyBooster(), 0);
    EXPECT_EQ(map.controller->LevelNo(), 3);
    EXPECT_TRUE(map.IsOpen()) << "no shop in this scene: the map stays";
    EXPECT_FALSE(map.panel->IsReplaying());

    Platform::GameObject* shopObject = Platform::GameObject::Create("ShopPanel");
    // Kept inactive while its component and tabs are set up, so that the tap on the level is what
    // shows it.
    shopObject->SetActive(false);
    auto* shop = shopObject->AddComponent<ShopPanel>();
    for (const char* tab : {"Tab0", "Tab1"})
        shop->_tabs.emplace_back(Platform::GameObject::Create(tab, shopObject));
    map.Tap(2);
    EXPECT_TRUE(shopObject->ActiveSelf());
    // Tab indexes count from 0, so the second of the two tabs is the one selected.
    EXPECT_EQ(shop->CurrentIndex(), 1);
    EXPECT_EQ(map.Data().KeyBooster(), 0);
    EXPECT_EQ(map.controller->LevelNo(), 3);
}

// The key is taken at the tap but the level loads later, so hiding the map in between has to
// return the key and drop the pending load: the count goes from 1 to 0 and back to 1.
TEST_F(ChallengeReplayTest, ClosingTheMapBeforeAPaidReplayLoadsGivesTheKeyBack) {
    map.Data().SetKeyBooster(1);
    map.Tap(2);
    EXPECT_EQ(map.Data().KeyBooster(), 0);
    map.root->SetActive(false);
    EXPECT_EQ(map.Data().KeyBooster(), 1);
    EXPECT_FALSE(map.panel->IsReplaying());
    EXPECT_FALSE(map.blocker->ActiveSelf());
    // The same wait that completes a paid replay elsewhere; level 3 still being loaded shows that
    // the cancelled one does not fire late.
    map.Advance(0.8);
    EXPECT_EQ(map.controller->LevelNo(), 3);

    map.Open();
    EXPECT_FALSE(map.minus->gameObject().ActiveSelf());
    // The returned key pays for this second attempt.
    map.Tap(2);
    map.Advance(0.8);
    EXPECT_EQ(map.controller->LevelNo(), 2) << "and a later replay runs as usual";
}

}  // namespace
