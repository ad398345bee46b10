/*
 * Checks a level session from start-up to the end-of-level popups and the move to the next level.
 * Most tests build a SessionRig, store a frontier (the furthest chapter and level of a mode),
 * start the session and use Place to set a target and six tile numbers. Results are then read from
 * the controller, the stored data and the list of opened panels. Ending a level only chooses
 * popups; progress and streak change when the controller's Pass is called.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "SessionRig.h"
#include "platform/log/Log.h"
#include "progress/stars/StarController.h"

namespace {

using namespace PlayTest;
using Op = OperationMode;
using Strings = std::vector<std::string>;

// The thresholds are walked from the smallest, and the first one not below the distance decides
// the stars: the first entry gives 4, the last gives 1. Distance 6 fails 0 and 5 but fits 10, the
// third entry, so it earns 2.
TEST(StarCount, ThresholdsWalkedInOrderWithoutOverflow) {
    const std::vector<int> offsets = {0, 5, 10, 20};
    struct Case {
        std::int64_t distance;
        int stars;
    };
    // Both sides of each threshold are covered, since the limits are inclusive: 5 still earns 3
    // stars and 6 drops to 2. The last case is the largest distance two ints can have.
    const Case cases[] = {{0, 4},  {2, 3},  {5, 3},  {6, 2},           {10, 2},
                          {11, 1}, {20, 1}, {21, 0}, {4294967295LL, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(LevelController::StarCountForDistance(offsets, c.distance), c.stars) << c.distance;
    // Even a threshold of INT_MAX, 2147483647, is below this distance, so no entry matches.
    EXPECT_EQ(LevelController::StarCountForDistance({0, 0, 0, INT_MAX}, 4294967295LL), 0);
    // With no thresholds there is nothing to match, and even an exact hit earns no star.
    EXPECT_EQ(LevelController::StarCountForDistance({}, 0), 0);

    SessionRig rig;
    rig.StartSession();
    // INT_MAX minus INT_MIN is 4294967295. Cut to 32 bits it would become -1, fit the first
    // threshold and score four stars.
    rig.Place(INT_MAX, {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(rig.controller->GetStarCount(INT_MIN), 0)
        << "the widest distance is no star, not a wrapped one";
    // With target 50 and the default thresholds, 52 is 2 away, 70 is exactly 20 away and 71 is one
    // too far.
    rig.Place(50, {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(rig.controller->GetStarCount(52), 3);
    EXPECT_EQ(rig.controller->GetStarCount(70), 1);
    EXPECT_EQ(rig.controller->GetStarCount(71), 0);
    EXPECT_EQ(rig.controller->GetStarCount(50), 4);
}

TEST(Session, StartUpLoadsTheFrontierOfTheModePlayedLast) {
    SessionRig rig;
    rig.Data().SetMode(GameMode::Moves);
    rig.Data().SetChapter(GameMode::Moves, 4);
    rig.Data().SetLevel(GameMode::Moves, 3);
    bool initialized = false;
    // Registered before start-up, so the callback has to wait for it; the one added at the end of
    // the test runs immediately.
    rig.controller->DoAfterInitialize([&] { initialized = true; });
    rig.StartSession();
    EXPECT_TRUE(initialized);
    EXPECT_EQ(rig.controller->ChapterNo(), 4);
    EXPECT_EQ(rig.controller->LevelNo(), 3);
    EXPECT_EQ(rig.controller->Mode(), GameMode::Moves);
    ASSERT_TRUE(rig.board->Data());
    EXPECT_EQ(rig.board->Data()->Mode, GameMode::Moves);
    EXPECT_EQ(rig.Numbers(), rig.board->Data()->Digits);
    int late = 0;
    rig.controller->DoAfterInitialize([&] { ++late; });
    EXPECT_EQ(late, 1) << "after start-up it runs at once";
}

// Chapter 0, level 9 cannot be built, so start-up falls back to 1-1 and also writes the repaired
// level back to the stored data.
TEST(Session, AStoredFrontierNoBuilderCanMakeIsRepaired) {
    SessionRig rig;
    rig.Data().SetChapter(GameMode::Classic, 0);
    rig.Data().SetLevel(GameMode::Classic, 9);
    Platform::LogCapture log;
    rig.StartSession();
    EXPECT_EQ(rig.controller->ChapterNo(), 1);
    EXPECT_EQ(rig.controller->LevelNo(), 1);
    EXPECT_EQ(rig.Data().GetLevel(GameMode::Classic), 1);
    ASSERT_TRUE(rig.board->Data());
    // A bad explicit request is handled differently from a bad stored frontier: it is logged and
    // refused, and the session stays on 1-1.
    rig.controller->LoadLevel(2, 7, GameMode::Classic);
    EXPECT_EQ(rig.controller->LevelNo(), 1) << "an impossible level changes nothing";
    EXPECT_TRUE(log.Contains("No level 2-7 to load"));
}

TEST(Session, ReachingTheTargetCompletesAfterAPause) {
    SessionRig rig;
    rig.StartSession();
    // Tile 0 times tile 1 is 25 * 2 = 50, so the single move below hits the target.
    rig.Place(50, {25, 2, 3, 7, 5, 8});
    rig.Move(0, Op::Multiply, 1, false);
    rig.h.Advance(0.3);  // arrived, paused
    EXPECT_TRUE(rig.blocker->ActiveSelf());
    EXPECT_TRUE(rig.panels.empty());
    // 0.8 seconds after the move the pause is over: input is released and the popup has opened.
    rig.h.Advance(0.5);
    EXPECT_FALSE(rig.blocker->ActiveSelf());
    EXPECT_EQ(rig.panels, Strings{"LevelCompletePopup"});
    EXPECT_TRUE(rig.board->CurrentSuccessState());
}

// Submitting has a tighter limit than earning a star. A distance of 20 is still worth one star,
// yet 70 and 30 leave the button inactive, while 52 at distance 2 activates it.
TEST(Session, SubmitIsActiveOnlyCloseEnoughToEarnAStar) {
    SessionRig rig;
    rig.StartSession();
    rig.Place(50, {52, 70, 71, 30, 1, 2});
    struct Case {
        int slot;
        bool active;
    };
    const Case cases[] = {{0, true}, {1, false}, {2, false}, {3, false}};
    for (const Case& c : cases) {
        rig.Tap(rig.Tile(c.slot));
        EXPECT_EQ(rig.submit->IsActive(), c.active) << rig.Tile(c.slot)->Number();
        rig.Tap(rig.Tile(c.slot));  // deselect
        EXPECT_FALSE(rig.submit->IsActive()) << "nothing selected";
    }
    rig.Tap(rig.Tile(1));  // 70: a star, but not submittable
    // Pressing while inactive must do nothing; an open panel here would mean the press reached the
    // board.
    rig.submitButton->Press();
    EXPECT_TRUE(rig.panels.empty());
    rig.Tap(rig.Tile(0));  // 52
    rig.submitButton->Press();
    EXPECT_EQ(rig.panels, Strings{"LevelCompletePopup"});
}

// Which popups follow the end of a level, by frontier, streak and stars.
TEST(Session, CompletionChoosesThePopups) {
    struct Case {
        const char* name;
        // False puts the stored frontier in chapter 3, which turns level 1-1 on the board into a
        // replay.
        bool frontier;
        int streak;
        int selected;  // -1: a failure
        int level;
        // Panels that open, in order. A gift does not appear here, because it waits in the queue
        // behind the first popup.
        Strings opened;
        // Whether a gift popup is queued as well. A perfect result brings one at stored streaks 2
        // and 9, but not at 4.
        bool gift;
    };
    // The target is 50, so 57 is 7 away and earns two stars. On the frontier that ends a running
    // streak and StreakOverPopup opens; on a replay the streak is not at stake and the usual popup
    // appears. With streak 0 there is nothing to lose, so a failure shows FailPopup.
    const Case cases[] = {
        {"perfect at streak 2", true, 2, 50, 1, {"LevelCompletePopup"}, true},
        {"perfect at streak 4", true, 4, 50, 1, {"LevelCompletePopup"}, false},
        {"perfect at streak 9", true, 9, 50, 1, {"LevelCompletePopup"}, true},
        {"two stars at streak 3", true, 3, 57, 1, {"StreakOverPopup"}, false},
        {"failure at streak 3", true, 3, -1, 1, {"StreakOverPopup"}, false},
        {"failure at streak 0", true, 0, -1, 1, {"FailPopup"}, false},
        {"replay failure at streak 7", false, 7, -1, 1, {"FailPopup"}, false},
        {"two stars, replayed, streak 7", false, 7, 57, 1, {"LevelCompletePopup"}, false},
        {"last level of the chapter", true, 0, 52, 6, {"ChapterEndPopup"}, false},
    };
    for (const Case& c : cases) {
        SessionRig rig;
        rig.StartSession();
        // Slot 0 already holds the target, and automatic completion must not compete with the
        // explicit Complete() below.
        rig.reach->SetEnabled(false);
        if (c.level != 1) {
            // The frontier and the loaded level are set to the same value, so the level still
            // counts as the frontier.
            rig.Data().SetLevel(GameMode::Classic, c.level);
            rig.controller->LoadLevel(1, c.level, GameMode::Classic);
        }
        if (!c.frontier) rig.Data().SetChapter(GameMode::Classic, 3);
        rig.Data().SetCurrentStreak(GameMode::Classic, c.streak);
        rig.Place(50, {50, 57, 52, 1, 2, 3});
        // A failure also maps to slot 2, but the next line skips the tap for it.
        const int slot = c.selected == 50 ? 0 : c.selected == 57 ? 1 : 2;
        if (c.selected >= 0) rig.Tap(rig.Tile(slot));
        rig.board->Complete(c.selected >= 0);
        EXPECT_EQ(rig.panels, c.opened) << c.name;
        auto* queue = Game::Controllers::PopupQueueController::Instance();
        // The completion and chapter-end popups go through the queue and still count while open;
        // the streak-over and fail popups do not. A perfect result with a gift therefore gives 1 +
        // 1 = 2.
        const size_t queued =
            c.opened.front() == "LevelCompletePopup" || c.opened.front() == "ChapterEndPopup" ? 1u : 0u;
        EXPECT_EQ(queue->QueuedCount(), queued + (c.gift ? 1u : 0u)) << c.name;
        EXPECT_EQ(rig.Data().GetCurrentStreak(GameMode::Classic), c.streak)
            << c.name << ": only passing changes it";
    }
}

TEST(Session, PassingMovesTheFrontierOnlyFromTheFrontier) {
    SessionRig rig;
    // Added before the start so that StarController::Instance() has a controller to record the
    // stars.
    rig.root->AddComponent<StarController>();
    rig.StartSession();
    auto& data = rig.Data();
    data.SetChapter(GameMode::Classic, 2);
    // Level 6 is the last of its chapter, so passing 2-6 leads to 3-1 rather than 2-7.
    data.SetLevel(GameMode::Classic, 6);
    data.SetCurrentStreak(GameMode::Classic, 5);
    rig.controller->LoadLevel(2, 6, GameMode::Classic);
    const int target = rig.board->Data()->TargetNumber;
    int completed = 0;
    Platform::ScopedConnection c = rig.controller->Completed.Subscribe([&] { ++completed; });

    // An exact hit earns four stars, stored under the level just played, 2-6, although the session
    // has already moved to 3-1. The streak grows from 5 to 6 and sets a new longest streak.
    rig.controller->Pass(true, target);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(data.GetChapter(GameMode::Classic), 3);
    EXPECT_EQ(data.GetLevel(GameMode::Classic), 1);
    EXPECT_EQ(rig.controller->ChapterNo(), 3);
    EXPECT_EQ(rig.controller->LevelNo(), 1);
    EXPECT_EQ(data.GetCurrentStreak(GameMode::Classic), 6);
    EXPECT_EQ(data.GetLongestStreak(GameMode::Classic), 6);
    EXPECT_EQ(StarController::Instance()->GetLevelStarCount({2, 6}, GameMode::Classic), 4);

    // A replay moves the session on, not the frontier, and keeps the streak.
    rig.controller->LoadLevel(1, 4, GameMode::Classic);
    rig.controller->Pass(false, 0);
    EXPECT_EQ(rig.controller->LevelNo(), 5);
    EXPECT_EQ(data.GetChapter(GameMode::Classic), 3);
    EXPECT_EQ(data.GetLevel(GameMode::Classic), 1);
    EXPECT_EQ(data.GetCurrentStreak(GameMode::Classic), 6);

    // A failure on the frontier passes with no star and loses the streak.
    rig.controller->LoadLevel(3, 1, GameMode::Classic);
    rig.controller->Pass(false, 0);
    EXPECT_EQ(data.GetLevel(GameMode::Classic), 2);
    EXPECT_EQ(data.GetCurrentStreak(GameMode::Classic), 0);
    // Losing the current streak leaves the longest one at 6.
    EXPECT_EQ(data.GetLongestStreak(GameMode::Classic), 6);
}

}  // namespace
