/*
 * Checks that a level opened from a shared code is played apart from the player's own progress,
 * and that leaving it brings the own level back. A code has the form mode-chapter-level, and the
 * letter case of the mode does not matter. Each test builds a SharedRig, hands a code to
 * SharedLevelEntry::Open and compares the controller with the saved data. An Open during a session
 * switches the board at once; one made before StartSession stays pending and becomes the first
 * level.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SessionRig.h"
#include "platform/log/Log.h"
#include "platform/ui/Graphic.h"
#include "play/SharedLevelEntry.h"
#include "play/SharedLevelStripBehaviour.h"
#include "presentation/animations/ToastBehaviour.h"
#include "progress/stars/StarController.h"
#include "rewards/SharedLevelEndPopup.h"

namespace {

using namespace PlayTest;
using Game::Controllers::SharedLevelEntry;
using Strings = std::vector<std::string>;

// A session whose player is at Classic 2-3 and, in Moves, at 3-2: the very
// level a friend shares, so only the shared flag keeps it off the record.
struct SharedRig : SessionRig {
    // The links and the saved progress are set up here, ahead of the StartSession call in each
    // test, so the session begins on Classic 2-3 unless a code is already pending.
    SharedRig() {
        root->AddComponent<StarController>();
        sharedEnd = Popup<SharedLevelEndPopup>("SharedLevelEndPopup");
        sharedEnd->_level = board;
        sharedEnd->_popupBehaviour = sharedEnd->GetComponent<PanelBehaviour>();
        flow->_sharedLevelEndPopup = sharedEnd;
        Data().SetMode(GameMode::Classic);
        Data().SetChapter(GameMode::Classic, 2);
        Data().SetLevel(GameMode::Classic, 3);
        Data().SetChapter(GameMode::Moves, 3);
        Data().SetLevel(GameMode::Moves, 2);
        // A streak that is not zero shows both kinds of leak: a win counted by mistake would raise
        // it, a reset would clear it.
        Data().SetCurrentStreak(GameMode::Moves, 4);
    }
    // The key is chapter first, then level. Zero stars means that no result was recorded for Moves
    // 3-2.
    int MovesStars() const { return StarController::Instance()->GetLevelStarCount({3, 2}, GameMode::Moves); }

    SharedLevelEndPopup* sharedEnd = nullptr;
};

// Follows one shared level through opening, a retry, a win and the return to Classic 2-3.
TEST(SharedLevel, PlaysTheBoardOfItsCodeOutsideTheRecordAndGoesBack) {
    SharedRig rig;
    rig.StartSession();
    ASSERT_TRUE(SharedLevelEntry::Open("moves-3-2"));
    EXPECT_TRUE(rig.controller->IsShared());
    EXPECT_FALSE(rig.controller->IsOnFrontier()) << "the player's own Moves 3-2 stays unplayed";
    EXPECT_EQ(rig.controller->Mode(), GameMode::Moves);
    EXPECT_EQ(rig.controller->ChapterNo(), 3);
    EXPECT_EQ(rig.controller->LevelNo(), 2);
    // The expected board comes from the Moves builder itself, so this check needs no update when
    // the contents of the level change.
    const auto built = LevelSceneDefaults::Builders().at(GameMode::Moves)->Build(3, 2, 11);
    EXPECT_EQ(rig.Numbers(), built->Digits);
    EXPECT_EQ(rig.board->Data()->TargetNumber, built->TargetNumber);
    // The controller reports the mode on the board, Moves, while the saved data still holds
    // Classic; the two differ on purpose during a shared level.
    EXPECT_EQ(rig.Data().Mode(), GameMode::Classic) << "the mode played last is the player's";

    rig.controller->ReloadLevel();
    EXPECT_TRUE(rig.controller->IsShared()) << "a retry stays shared";

    const int target = rig.board->Data()->TargetNumber;
    rig.reach->SetEnabled(false);
    // The first tile carries the whole target, so the one tap on tile 0 below selects that value.
    rig.Place(target, {target, 1, 2, 3, 4, 5}, true);
    rig.Tap(rig.Tile(0));
    rig.board->Complete(true);
    // The whole list is compared, so one extra panel of any kind fails the test.
    EXPECT_EQ(rig.panels, Strings{"SharedLevelEndPopup"}) << "no streak, result or chapter popups";

    // Subscribed just before Pass, so the count covers what Pass raises. The connection must stay
    // in scope until the count is checked.
    int completed = 0;
    Platform::ScopedConnection c = rig.controller->Completed.Subscribe([&] { ++completed; });
    rig.controller->Pass(true, target);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(rig.controller->IsShared());
    EXPECT_EQ(rig.controller->Mode(), GameMode::Classic);
    EXPECT_EQ(rig.controller->ChapterNo(), 2);
    EXPECT_EQ(rig.controller->LevelNo(), 3);
    // These three values are still those from before the win: no stars, level 2 and a streak of 4.
    EXPECT_EQ(rig.MovesStars(), 0);
    EXPECT_EQ(rig.Data().GetLevel(GameMode::Moves), 2);
    EXPECT_EQ(rig.Data().GetCurrentStreak(GameMode::Moves), 4);
}

TEST(SharedLevel, TheEndCardRetriesFreeAndGoesBackToTheOwnLevel) {
    SharedRig rig;
    rig.StartSession();
    ASSERT_TRUE(SharedLevelEntry::Open("Countdown-7-6"));
    rig.board->Complete(false);
    EXPECT_EQ(rig.panels, Strings{"SharedLevelEndPopup"});
    // Both balances are read after the lost round and before OnTryAgain, so the comparison
    // measures the retry alone.
    const int keys = rig.Data().KeyBooster();
    const int coins = rig.Data().Coin();
    rig.sharedEnd->OnTryAgain();
    EXPECT_TRUE(rig.controller->IsShared());
    EXPECT_EQ(rig.controller->Mode(), GameMode::Countdown);
    EXPECT_EQ(rig.Data().KeyBooster(), keys);
    EXPECT_EQ(rig.Data().Coin(), coins) << "no fail coin either";
    rig.sharedEnd->OnBack();
    EXPECT_FALSE(rig.controller->IsShared());
    EXPECT_EQ(rig.controller->Mode(), GameMode::Classic);
    EXPECT_EQ(rig.controller->LevelNo(), 3);
}

// A refused code changes nothing: the board stays, one line is reported through Refused, and no
// level is left pending.
TEST(SharedLevel, ABadCodeLeavesTheOwnLevelAndSaysSo) {
    SharedRig rig;
    rig.StartSession();
    std::vector<std::string> lines;
    Platform::ScopedConnection c =
        SharedLevelEntry::Refused.Subscribe([&](std::string line) { lines.push_back(line); });
    // The codes fail for different reasons: an unknown mode, chapter 0, level 7, and a huge
    // chapter number. Level 6 is accepted above, in Countdown-7-6.
    for (const char* code : {"Zen-1-1", "Moves-0-1", "Moves-1-7", "Moves-89478486-1", ""})
        EXPECT_FALSE(SharedLevelEntry::Open(code)) << code;
    // Expects one line per code, so the 5 has to change along with the list above.
    EXPECT_EQ(lines, Strings(5, "That level link is not valid"));
    EXPECT_FALSE(rig.controller->IsShared());
    EXPECT_EQ(rig.controller->ChapterNo(), 2);
    EXPECT_EQ(rig.controller->LevelNo(), 3);
    EXPECT_FALSE(SharedLevelEntry::TakePending());
}

TEST(SharedLevel, ACodeGivenBeforeTheSessionStartsIsItsFirstLevel) {
    SharedRig rig;
    ASSERT_TRUE(SharedLevelEntry::Open("CLASSIC-12-3"));
    rig.StartSession();
    EXPECT_TRUE(rig.controller->IsShared());
    EXPECT_EQ(rig.controller->ChapterNo(), 12);
    EXPECT_EQ(rig.controller->LevelNo(), 3);
    EXPECT_FALSE(SharedLevelEntry::TakePending()) << "taken once";
    // The shared level is in Classic too, yet the saved chapter stays 2 and does not become 12.
    EXPECT_EQ(rig.Data().GetChapter(GameMode::Classic), 2);
}

TEST(SharedLevel, TheStripNamesTheLevelHidesTheBoostersAndTellsARefusedLink) {
    SharedRig rig;
    GameObject* host = GameObject::Create("SharedLevel", rig.root);
    GameObject* strip = GameObject::Create("SharedLevelStrip", host);
    GameObject* booster = GameObject::Create("SkipButton", rig.root);
    GameObject* toastObject = GameObject::Create("Toast", rig.root);
    // The toast starts hidden, so finding it active later proves that the refusal showed it.
    toastObject->SetActive(false);
    auto* toast = toastObject->AddComponent<Game::Behaviours::ToastBehaviour>();
    toast->_text = toastObject->AddComponent<Platform::Text>();
    // The fields are filled in before StartSession, because the strip and the booster are checked
    // as soon as the session has started.
    auto* behaviour = host->AddComponent<Game::Behaviours::SharedLevelStripBehaviour>();
    behaviour->_level = rig.board;
    behaviour->_strip = strip;
    behaviour->_label = strip->AddComponent<Platform::Text>();
    behaviour->_hiddenWhileShared = {booster};
    behaviour->_toast = toast;
    rig.StartSession();
    EXPECT_FALSE(strip->ActiveSelf());
    EXPECT_TRUE(booster->ActiveSelf());

    SharedLevelEntry::Open("countdown-2-4");
    EXPECT_TRUE(strip->ActiveSelf());
    EXPECT_EQ(behaviour->_label->GetText(), "Shared level · Countdown 2-4");
    EXPECT_FALSE(booster->ActiveSelf());

    // Refused while Countdown 2-4 is on the board; the toast appears and the shared level goes on.
    SharedLevelEntry::Open("Countdown-2-9");
    EXPECT_TRUE(toastObject->ActiveSelf());
    EXPECT_EQ(toast->_text->GetText(), "That level link is not valid");
    EXPECT_TRUE(rig.controller->IsShared()) << "the level on the board stays";
    // The extra 0.1 s steps past the end of the toast's time instead of landing right on it.
    rig.h.Advance(Game::Behaviours::SharedLevelStripBehaviour::kRefusedSeconds + 0.1);
    EXPECT_FALSE(toastObject->ActiveSelf());

    rig.controller->BackToOwnLevel();
    EXPECT_FALSE(strip->ActiveSelf());
    EXPECT_TRUE(booster->ActiveSelf());
}

}  // namespace
