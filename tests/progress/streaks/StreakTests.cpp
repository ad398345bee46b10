/*
 * Tests what a winning streak pays and what happens when it ends: the coin gift, the popups around
 * a lost streak, the buttons that give a streak up, and the badge and record displays. Two
 * fixtures build a level scene and wire popups to it; the tests then store a streak, trigger a
 * popup or a board event, and read back coins, texts and active flags. Frames have to pass between
 * opening the gift and pressing its button, because its set-up is delayed. Its coins are normally
 * paid later still, when the first one lands.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "play/FreezeTimeBehaviour.h"
#include "presentation/currency/MovingParticleAnimator.h"
#include "progress/streaks/CurrentStreakElementBehaviour.h"
#include "progress/streaks/LongestStreakElement.h"
#include "progress/streaks/StreakBreakButton.h"
#include "progress/streaks/StreakBreakPopup.h"
#include "progress/streaks/StreakGiftPopup.h"
#include "progress/streaks/StreakOverPopup.h"
#include "rewards/FailPopup.h"
#include "rewards/LevelCompletePopup.h"
#include "rewards/support/LevelScene.h"
#include "screens/PanelBehaviour.h"

using namespace Game::Behaviours;
using Generics::Packages::MovingCurrencyParticle::MovingParticleAnimator;

namespace {

TEST(StreakRewardTest, GrowsEveryFiveUpToTheCap) {
    struct Case {
        int streak, reward;
    };
    // The reward is the base of 5 plus 1 for each full five in the streak, up to 50: 9 gives 5 +
    // 1, 224 gives 5 + 44 = 49, and 225 is the first streak to reach the cap.
    for (const Case c :
         {Case{3, 5}, {4, 5}, {9, 6}, {10, 7}, {15, 8}, {20, 9}, {224, 49}, {225, 50}, {1000, 50}})
        EXPECT_EQ(StreakGiftPopup::Reward(c.streak, 5, 1, 50), c.reward) << c.streak;
    // The cap wins even over the base, so a streak too short to earn any growth still pays 2 and
    // not 5.
    for (const int streak : {3, 10, 500})
        EXPECT_EQ(StreakGiftPopup::Reward(streak, 5, 1, 2), 2) << "cap below base";
    // 429496729 full fives times the largest int is far beyond 32 bits, so the product must not
    // wrap before the cap is applied.
    EXPECT_EQ(StreakGiftPopup::Reward(2147483647, 5, 2147483647, 2147483647), 2147483647);
}

// Each $Count is replaced, not just the first, and a template without one comes back unchanged.
TEST(StreakRewardTest, MessageTemplatesNameTheStreak) {
    EXPECT_EQ(StreakGiftPopup::FormatMessage("$Count in a row! $Count!", 10), "10 in a row! 10!");
    EXPECT_EQ(StreakGiftPopup::FormatMessage("Well done", 10), "Well done");
    EXPECT_EQ(StreakGiftPopup::FormatMessage("", 3), "");
}

// The gift popup over a scene with a level controller, coins flying to a counter.
class StreakGiftTest : public testing::Test {
protected:
    void SetUp() override {
        _scene.Build();
        _scene.Frames(1);
        // These two values fix the numbers used below: a streak of 10 is worth 5 + 10 / 5 = 7
        // coins, which takes 100 to 107.
        _scene.Data().SetCoin(100);
        _scene.Data().SetCurrentStreak(GameMode::Classic, 10);

        Platform::GameObject* counter = Platform::GameObject::Create("CoinCounter");
        counter->transform().SetAnchoredPosition({300.0f, -700.0f});
        // The fixture owns the template and the animator gets only a raw pointer, so the template
        // has to be kept for as long as coins may be made from it.
        _coinTemplate = Platform::GameObject::CreateDetached("Coin");
        _coinTemplate->AddComponent<Platform::Image>();
        Platform::GameObject* flight = Platform::GameObject::Create("CoinFlight");
        _coins = flight->AddComponent<MovingParticleAnimator>();
        _coins->SetParticleTemplate(_coinTemplate.get());
        _coins->SetTarget(counter);

        _popup = Platform::GameObject::Create("StreakGiftPopup");
        // Inactive while the parts are attached, so that each test decides when the popup opens,
        // with its fields already set.
        _popup->SetActive(false);
        _panel = _popup->AddComponent<PanelBehaviour>("StreakGiftPopup");
        _gift = _popup->AddComponent<StreakGiftPopup>();
        _streakText = Text("Streak");
        _coinText = Text("Coins");
        _message = Text("Message");
        _message->SetText("$Count levels in a row");
        _button = TestSupport::MakeButton("StreakGiftContinueButton", _popup);
        _gift->_streakCountText = _streakText;
        _gift->_coinCountText = _coinText;
        _gift->_messageText = _message;
        _gift->_popupBehaviuor = _panel;
        _gift->_button = _button;
        _gift->_coinParticle = _coins;
    }
    Platform::Text* Text(const char* name) {
        return Platform::GameObject::Create(name, _popup)->AddComponent<Platform::Text>();
    }
    int Coins() { return _scene.Data().Coin(); }

    TestSupport::LevelScene _scene;
    std::unique_ptr<Platform::GameObject> _coinTemplate;
    MovingParticleAnimator* _coins = nullptr;
    Platform::GameObject* _popup = nullptr;
    PanelBehaviour* _panel = nullptr;
    StreakGiftPopup* _gift = nullptr;
    Platform::Text* _streakText = nullptr;
    Platform::Text* _coinText = nullptr;
    Platform::Text* _message = nullptr;
    Platform::Button* _button = nullptr;
};

TEST_F(StreakGiftTest, SetsUpAfterAFixedStepAndPaysOnceWhenTheFirstCoinLands) {
    // Opening only schedules the set-up, which is why the text is still empty until frames have
    // run.
    _popup->SetActive(true);
    EXPECT_TRUE(_gift->IsInitializePending());
    EXPECT_EQ(_streakText->GetText(), "");
    _scene.Frames(3);
    EXPECT_FALSE(_gift->IsInitializePending());
    EXPECT_EQ(_streakText->GetText(), "10");
    EXPECT_EQ(_message->GetText(), "10 levels in a row");
    EXPECT_EQ(_coinText->GetText(), "+7");

    // The press closes the popup at once while the coins are still flying, so the payment cannot
    // depend on the popup staying active.
    _button->Press();
    EXPECT_FALSE(_popup->ActiveSelf());
    EXPECT_EQ(Coins(), 100);  // not before a coin arrives
    // Neither a direct call nor another press may start a second payment, which would make the
    // total 114.
    _gift->OnContinueButtonClick();
    _button->Press();
    _scene.Advance(3.0);
    EXPECT_EQ(Coins(), 107);
}

TEST_F(StreakGiftTest, CoinsStillInFlightArePaidWhenTheAppPausesOrQuits) {
    for (const bool quit : {false, true}) {
        // Read afresh in each pass, since the pause pass has already raised the total to 107 when
        // the quit pass starts.
        const int before = Coins();
        _popup->SetActive(true);
        _scene.Frames(3);
        _button->Press();
        ASSERT_EQ(Coins(), before) << "in flight";
        if (quit)
            _scene.harness.engine.NotifyQuit();
        else
            _scene.harness.engine.NotifyPause(true);
        EXPECT_EQ(Coins(), before + 7) << (quit ? "quit" : "pause");
        // Resumed before time advances, so the flight can run on and its landing be shown to add
        // nothing to what the pause already paid.
        if (!quit) _scene.harness.engine.NotifyPause(false);
        _scene.Advance(3.0);
        EXPECT_EQ(Coins(), before + 7) << "the landing pays nothing more";
    }
}

TEST_F(StreakGiftTest, StillSetsUpWhenTheGameIsFrozen) {
    // Frozen before it opens, and frozen by the popup itself after it scheduled.
    for (const bool freezeFirst : {true, false}) {
        // The two passes earn different amounts: a streak of 3 pays 5 + 0 and one of 15 pays 5 +
        // 3, which gives the 5 and 8 in the final sum.
        _scene.Data().SetCurrentStreak(GameMode::Classic, freezeFirst ? 3 : 15);
        if (freezeFirst) Platform::Time::SetTimeScale(0.0f);
        // In the second pass the popup carries its own freeze, added while it is inactive so that
        // it takes effect on opening.
        auto* freeze = freezeFirst ? nullptr : _popup->AddComponent<FreezeTimeBehaviour>();
        _popup->SetActive(true);
        EXPECT_EQ(Platform::Time::timeScale(), 0.0f);
        // The set-up has to finish within these frames although game time stands still. A wait on
        // scaled time alone would leave the text as it was.
        _scene.Frames(2);
        EXPECT_EQ(_streakText->GetText(), freezeFirst ? "3" : "15");
        _button->Press();
        EXPECT_FALSE(_popup->ActiveSelf());
        if (freeze) Platform::Destroy(freeze);
        // Back to 1 so that the second pass proves its own freeze: a scale left at 0 would satisfy
        // the check after opening without it.
        Platform::Time::SetTimeScale(1.0f);
        _scene.Advance(3.0);
    }
    EXPECT_EQ(Coins(), 100 + 5 + 8);
}

TEST_F(StreakGiftTest, ClosedBeforeItsSetUpItNeitherSetsUpNorPays) {
    _popup->SetActive(true);
    // Closing before a frame has run must cancel the pending set-up, so the frames that follow
    // leave the text empty.
    _popup->SetActive(false);
    _scene.Frames(3);
    EXPECT_EQ(_streakText->GetText(), "");
    // The second round presses the button as well. No set-up has run, so there is no reward to
    // hand out and the coins stay at 100.
    _popup->SetActive(true);
    _popup->SetActive(false);
    _button->gameObject().SetActive(true);
    _button->Press();
    _scene.Advance(3.0);
    EXPECT_EQ(Coins(), 100);
}

TEST_F(StreakGiftTest, WithoutTheFlyingCoinsItPaysAtOnce) {
    // Without an animator there is no landing to wait for, so the coins must be there right after
    // the press, with no time advanced.
    _gift->_coinParticle = nullptr;
    _popup->SetActive(true);
    _scene.Frames(3);
    _button->Press();
    EXPECT_EQ(Coins(), 107);
}

// The board at the Classic frontier with the result popups wired in.
class StreakPopupsTest : public testing::Test {
protected:
    // The popups are handed to the level flow before the first frame and start out inactive, so a
    // test that finds one active knows that something opened it.
    void SetUp() override {
        _scene.Build();
        _failPopup = Popup("FailPopup")->AddComponent<FailPopup>();
        _completePopup = Popup("LevelCompletePopup")->AddComponent<LevelCompletePopup>();
        _completePopup->_level = _scene.board;
        Platform::GameObject* over = Popup("StreakOverPopup");
        _overButton = TestSupport::MakeButton("StreakOverContinueButton", over);
        _over = over->AddComponent<StreakOverPopup>();
        _over->_level = _scene.board;
        _over->_continueButton = _overButton;
        _scene.flow->_failPopup = _failPopup;
        _scene.flow->_levelCompletePopup = _completePopup;
        _scene.flow->_streakOverPopup = _over;
        _scene.Frames(1);
    }
    // Returns the object still inactive, with its panel attached, so the caller can add the
    // popup's own component and fields before it is ever shown.
    Platform::GameObject* Popup(const std::string& id) {
        Platform::GameObject* go = Platform::GameObject::Create(id);
        go->SetActive(false);
        go->AddComponent<PanelBehaviour>(id);
        return go;
    }
    int Streak(GameMode mode) { return _scene.Data().GetCurrentStreak(mode); }

    TestSupport::LevelScene _scene;
    FailPopup* _failPopup = nullptr;
    LevelCompletePopup* _completePopup = nullptr;
    StreakOverPopup* _over = nullptr;
    Platform::Button* _overButton = nullptr;
};

TEST_F(StreakPopupsTest, ALostStreakIsAnnouncedBeforeTheResult) {
    // A failed level ends this streak of 3. The fail popup has to wait until the announcement has
    // been dismissed.
    _scene.Data().SetCurrentStreak(GameMode::Classic, 3);
    _scene.board->Complete(false);
    EXPECT_TRUE(_over->gameObject().ActiveSelf());
    EXPECT_FALSE(_failPopup->gameObject().ActiveSelf());
    // Capturing starts only now, so the message found below comes from the button press and not
    // from completing the level.
    Platform::LogCapture log;
    _overButton->Press();
    EXPECT_FALSE(_over->gameObject().ActiveSelf());
    EXPECT_TRUE(_failPopup->gameObject().ActiveSelf());
    EXPECT_EQ(Streak(GameMode::Classic), 0);
    EXPECT_TRUE(log.Contains("<color=orange>Streak Lost</color>"));
}

TEST_F(StreakPopupsTest, TheStreakOverContinueActsOnlyOncePerShowing) {
    _scene.Data().SetCurrentStreak(GameMode::Classic, 3);
    // No lost streak has been announced yet, so the call must neither clear the streak nor open
    // the result.
    _over->OnContinue();  // never shown
    EXPECT_EQ(Streak(GameMode::Classic), 3);
    EXPECT_FALSE(_failPopup->gameObject().ActiveSelf());

    _scene.board->Complete(false);
    _over->OnContinue();
    EXPECT_EQ(Streak(GameMode::Classic), 0);
    EXPECT_TRUE(_failPopup->gameObject().ActiveSelf());
    // With the result hidden and a new streak of 4 stored, a second run of the handler would show
    // in both: the popup would reopen and the streak drop to 0.
    _failPopup->gameObject().SetActive(false);
    _scene.Data().SetCurrentStreak(GameMode::Classic, 4);
    _over->OnContinue();
    _overButton->Press();
    EXPECT_EQ(Streak(GameMode::Classic), 4);
    EXPECT_FALSE(_failPopup->gameObject().ActiveSelf());
}

TEST_F(StreakPopupsTest, BreakingTheStreakClearsOnlyTheModeBeingPlayed) {
    _scene.controller->LoadLevel(1, 1, GameMode::Moves);
    // The modes start from the same value, so only the mode on the board can explain why one is
    // cleared and the others are not.
    for (const GameMode mode : {GameMode::Classic, GameMode::Moves, GameMode::Countdown})
        _scene.Data().SetCurrentStreak(mode, 4);
    Platform::Button* exit = TestSupport::MakeButton("StreakBreakExitButton");
    // Switched off while the new component gets its button, then on again, so that it is activated
    // with the button already assigned.
    exit->gameObject().SetActive(false);
    auto* breaker = exit->gameObject().AddComponent<StreakBreakButton>();
    breaker->_button = exit;
    exit->gameObject().SetActive(true);
    exit->Press();
    EXPECT_EQ(Streak(GameMode::Moves), 0);
    EXPECT_EQ(Streak(GameMode::Classic), 4);
    EXPECT_EQ(Streak(GameMode::Countdown), 4);
}

TEST_F(StreakPopupsTest, TakingTheCurrentNumberBreaksTheStreakAndCompletesTheLevel) {
    _scene.Data().SetCurrentStreak(GameMode::Classic, 5);
    _scene.Select(_scene.TileWith(9));
    Platform::Button* pass = TestSupport::MakeButton("StreakBreakContinueButton");
    pass->gameObject().SetActive(false);
    auto* breaker = pass->gameObject().AddComponent<StreakBreakLevelCompleteButton>();
    breaker->_button = pass;
    breaker->_level = _scene.board;
    pass->gameObject().SetActive(true);
    // One press does two things: it gives up the streak of 5 and ends the level as a success with
    // the selected 9. The lost-streak popup stays closed, unlike after a failed level, and the
    // completion popup opens directly.
    pass->Press();
    EXPECT_EQ(Streak(GameMode::Classic), 0);
    EXPECT_TRUE(_scene.board->CurrentSuccessState());
    EXPECT_TRUE(_completePopup->gameObject().ActiveSelf());
    EXPECT_FALSE(_over->gameObject().ActiveSelf());
}

TEST(StreakBreakPopupTest, ShowsTheExitOrThePassVariant) {
    TestSupport::EngineWithRecord env;
    Platform::GameObject* go = Platform::GameObject::Create("StreakBreakPopup");
    go->SetActive(false);
    auto* popup = go->AddComponent<StreakBreakPopup>();
    Platform::GameObject* parts[4];
    for (auto*& part : parts) part = Platform::GameObject::Create("Part", go);
    popup->_exitMessageText = parts[0];
    popup->_passMessageText = parts[1];
    popup->_exitButton = parts[2];
    popup->_continueButton = parts[3];
    for (const bool exit : {true, false}) {
        // Hidden again before each call, so the next check proves that Show itself opens the
        // popup.
        go->SetActive(false);
        popup->Show(exit);
        EXPECT_TRUE(go->ActiveSelf());
        // Parts 0 and 2 form the exit variant, 1 and 3 the pass variant. Both pairs are checked
        // because the second call has to undo what the first one switched on.
        EXPECT_EQ(parts[0]->ActiveSelf(), exit);
        EXPECT_EQ(parts[2]->ActiveSelf(), exit);
        EXPECT_EQ(parts[1]->ActiveSelf(), !exit);
        EXPECT_EQ(parts[3]->ActiveSelf(), !exit);
    }
}

TEST(StreakBadgeTest, ShownFromAStreakOfThree) {
    TestSupport::LevelScene scene;
    scene.Build();
    scene.Frames(1);
    Platform::GameObject* go = Platform::GameObject::Create("Badge");
    go->SetActive(false);
    auto* badge = go->AddComponent<CurrentStreakElementBehaviour>();
    Platform::GameObject* container = Platform::GameObject::Create("Container", go);
    auto* text = Platform::GameObject::Create("Count", container)->AddComponent<Platform::Text>();
    badge->_level = scene.board;
    badge->_container = container;
    badge->_streakCountText = text;
    go->SetActive(true);
    // Covers both sides of the threshold: 2 hides the container and 3 shows it. The number is
    // compared only while it is visible.
    for (const int streak : {0, 1, 2, 3, 12}) {
        scene.Data().SetCurrentStreak(GameMode::Classic, streak);
        // The streak was written straight into the data, and the reload makes the badge look at it
        // again.
        scene.controller->ReloadLevel();
        EXPECT_EQ(container->ActiveSelf(), streak >= 3) << streak;
        if (streak >= 3) {
            EXPECT_EQ(text->GetText(), std::to_string(streak));
        }
    }
    // The badge reads the streak of the mode on the board.
    scene.Data().SetCurrentStreak(GameMode::Moves, 1);
    // Classic still holds 12 from the loop, so a hidden badge proves that the 1 stored for Moves
    // was read.
    scene.controller->LoadLevel(1, 1, GameMode::Moves);
    EXPECT_FALSE(container->ActiveSelf());
}

TEST(LongestStreakTest, ShowsTheClassicRecord) {
    // Preferences live in memory for this test, and both records are written before the
    // environment is built on that store.
    Platform::ScopedPlayerPrefs prefs{std::make_shared<Platform::MemoryPreferenceStore>()};
    Platform::PlayerPrefs::SetInt("LongestStreak", 17);
    // A larger record under the other key shows that the element does not simply pick the highest
    // one.
    Platform::PlayerPrefs::SetInt("LongestStreakMove", 30);
    TestSupport::EngineWithRecord env(Platform::PlayerPrefs::Store());
    Platform::GameObject* go = Platform::GameObject::Create("Longest");
    go->SetActive(false);
    auto* longest = go->AddComponent<LongestStreakElement>();
    longest->_countText = go->AddComponent<Platform::Text>();
    go->SetActive(true);
    EXPECT_EQ(longest->_countText->GetText(), "17");
}

}  // namespace
