/*
 * Checks what happens once a level has been decided: the result popup's numbers and retry, the
 * fail popup's coin and retry, and how the ways out change level, stars, streak and keys. The
 * fixture's Build wires both popups by hand onto a fresh level scene and hands them to its flow.
 * From there a test either shows a popup itself or calls board->Complete, which goes through that
 * flow, then presses a button and reads the record and the controller. Build has to come first in
 * a test, since the fixture's pointers are null until then.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "progress/stars/StarDisplayBehaviour.h"
#include "rewards/FailPopup.h"
#include "rewards/LevelCompletePopup.h"
#include "rewards/NextPuzzleButton.h"
#include "rewards/NoThanksButtonBehaviour.h"
#include "rewards/ResultPopupFrameModeSwitchBehaviour.h"
#include "rewards/TryAgainButton.h"
#include "rewards/TryAgainButton_Key.h"
#include "rewards/TryAgainButton_LevelComplete.h"
#include "rewards/support/LevelScene.h"
#include "screens/PanelBehaviour.h"

using namespace Game::Behaviours;

namespace {

// The board with the level-complete and fail popups, as assembly wires them.
class ResultPopupTest : public testing::Test {
protected:
    // A new run each time: the scene, the record and the store.
    void Build(GameMode mode = GameMode::Classic) {
        // The old scene has to be gone before the new one is made; assigning alone would build the
        // new one first and have both alive for a moment.
        _scene.reset();
        _scene = std::make_unique<TestSupport::LevelScene>();
        _reloads = 0;
        _scene->Build();
        _scene->Data().SetMode(mode);

        _complete = Popup("LevelCompletePopup")->AddComponent<LevelCompletePopup>();
        Platform::GameObject* complete = &_complete->gameObject();
        _complete->_level = _scene->board;
        _complete->_popupBehaviour = complete->GetComponent<PanelBehaviour>();
        _complete->_targetText = Text("Target", complete);
        _complete->_yourScoreText = Text("Score", complete);
        _complete->_diferenceText = Text("Difference", complete);
        // One key element serves two owners: the popup and its retry button both point at it.
        _keyElement = Platform::GameObject::Create("Key", complete);
        _complete->_keyElement = _keyElement;
        Platform::Button* next = TestSupport::MakeButton("NextPuzzleButton", complete);
        _next = next->gameObject().AddComponent<NextPuzzleButton>();
        _next->_nextPuzzleButton = next;
        _next->_popup = complete;
        _complete->_continueButton = _next;
        _retry = TestSupport::MakeButton("LevelCompleteTryAgainButton", complete);
        // Starts hidden; Show turns it on for a number that misses the target.
        _retry->gameObject().SetActive(false);
        auto* retry = _retry->gameObject().AddComponent<TryAgainButton_LevelComplete>();
        retry->_button = _retry;
        retry->_failPopup = complete;
        retry->_keyElement = _keyElement;
        _complete->_keepTryButton = &_retry->gameObject();

        _fail = Popup("FailPopup")->AddComponent<FailPopup>();
        Platform::GameObject* fail = &_fail->gameObject();
        _fail->_popupBehaviour = fail->GetComponent<PanelBehaviour>();
        _coinRow = Platform::GameObject::Create("CoinRow", fail);
        _fail->_coinContainer = _coinRow;
        _fail->_coinText = Text("Coin", _coinRow);
        // Both buttons are created under _fail, which therefore has to exist by now.
        _freeRetry = RetryButton<TryAgainButton>("TryAgainButton");
        _keyRetry = RetryButton<TryAgainButton_Key>("KeyTryAgainButton");
        // Classic lists the free retry; both challenge modes list the same button that costs a
        // key.
        _fail->_modeObjects[GameMode::Classic].Items.emplace_back(&_freeRetry->gameObject());
        for (const GameMode challenge : {GameMode::Moves, GameMode::Countdown})
            _fail->_modeObjects[challenge].Items.emplace_back(&_keyRetry->gameObject());
        _giveUp = TestSupport::MakeButton("NoThanksButton", fail);
        auto* giveUp = _giveUp->gameObject().AddComponent<NoThanksButtonBehaviour>();
        giveUp->_button = _giveUp;
        giveUp->_failPopup = fail;
        giveUp->_levelInput = _scene->input;

        // Complete reaches the popups through the flow, so both are set before a level can be
        // decided.
        _scene->flow->_levelCompletePopup = _complete;
        _scene->flow->_failPopup = _fail;
        _scene->Frames(1);
        ASSERT_TRUE(_scene->board->Data());
    }
    // Made inactive, so that a popup's fields are filled in before it first opens; the fail popup,
    // for one, pays its coin on activation. The id is the name that the popup queue reports from
    // ActivePopup().
    Platform::GameObject* Popup(const std::string& id) {
        Platform::GameObject* go = Platform::GameObject::Create(id);
        go->SetActive(false);
        go->AddComponent<PanelBehaviour>(id);
        return go;
    }
    static Platform::Text* Text(const char* name, Platform::GameObject* parent) {
        return Platform::GameObject::Create(name, parent)->AddComponent<Platform::Text>();
    }
    // T needs the fields _button and _failPopup. The button starts inactive, and the fail popup
    // turns on the one listed for the mode.
    template <class T>
    Platform::Button* RetryButton(const char* name) {
        Platform::Button* button = TestSupport::MakeButton(name, &_fail->gameObject());
        button->gameObject().SetActive(false);
        auto* retry = button->gameObject().AddComponent<T>();
        retry->_button = button;
        retry->_failPopup = &_fail->gameObject();
        return button;
    }
    // Counts reloads of the level on the board.
    int Reloads() const { return _reloads; }
    // Call it once after each Build, so that the load inside Build isn't counted. A second call on
    // the same board would count each reload twice. An update raised with false adds nothing.
    void CountReloads() {
        _scene->board->Updated.Subscribe([this](bool reload) { _reloads += reload ? 1 : 0; });
    }
    // Asks the whole hierarchy, so an active button inside a closed popup counts as not shown.
    bool Shown(const Platform::Button* b) const { return b->gameObject().ActiveInHierarchy(); }

    std::unique_ptr<TestSupport::LevelScene> _scene;
    // These point into the current scene and are set anew by each Build, so a copy of one must not
    // be kept across it.
    LevelCompletePopup* _complete = nullptr;
    NextPuzzleButton* _next = nullptr;
    Platform::Button* _retry = nullptr;
    Platform::GameObject* _keyElement = nullptr;
    FailPopup* _fail = nullptr;
    Platform::GameObject* _coinRow = nullptr;
    Platform::Button* _freeRetry = nullptr;
    Platform::Button* _keyRetry = nullptr;
    Platform::Button* _giveUp = nullptr;
    int _reloads = 0;
};

TEST_F(ResultPopupTest, TheResultShowsTargetNumberAndDifference) {
    Build();
    struct Case {
        int number;
        std::string difference;
        bool keepTrying;
    };
    // A number below the target, the target itself and the smallest int. For the last one 50 +
    // 2147483648 = 2147483698 is beyond the largest int, 2147483647, so the difference has to be
    // worked out in a wider type. The case is written as a subtraction because 2147483648 alone
    // doesn't fit an int.
    for (const Case& c : {Case{48, "Difference: 2", true},
                          {50, "Difference: 0", false},
                          {-2147483647 - 1, "Difference: 2147483698", true}}) {
        // Fixed at 50 so the expected texts don't depend on the level that was loaded.
        _scene->board->Data()->TargetNumber = 50;
        // Closed first, so each case has to open the popup again by itself.
        _complete->gameObject().SetActive(false);
        _complete->Show(c.number);
        EXPECT_TRUE(_complete->gameObject().ActiveSelf());
        EXPECT_EQ(_complete->_targetText->GetText(), "Target: 50");
        EXPECT_EQ(_complete->_yourScoreText->GetText(), std::to_string(c.number));
        EXPECT_EQ(_complete->_diferenceText->GetText(), c.difference);
        EXPECT_EQ(Shown(_retry), c.keepTrying) << c.number;
        EXPECT_FALSE(_keyElement->ActiveSelf());  // Classic retries are free
        // Continuing passes the level with this number, so it has to be the one that was shown.
        EXPECT_EQ(_next->Number(), c.number);
    }
}

TEST_F(ResultPopupTest, ContinuePassesTheLevelAndClosesThePopup) {
    Build();
    _scene->Select(_scene->TileWith(9));
    // Decided through the board and not by calling Show, so the flow and the popup queue take part
    // too.
    _scene->board->Complete(true);
    ASSERT_TRUE(_complete->gameObject().ActiveSelf());
    EXPECT_EQ(_scene->queue->ActivePopup(), "LevelCompletePopup");
    _next->_nextPuzzleButton->Press();
    EXPECT_FALSE(_complete->gameObject().ActiveSelf());
    EXPECT_EQ(_scene->queue->QueuedCount(), 0u);
    EXPECT_EQ(_scene->controller->LevelNo(), 2);
    EXPECT_EQ(_scene->Data().GetLevel(GameMode::Classic), 2);
    // {1, 1} is chapter 1, level 1, the level just left. The expected stars come from the
    // controller's own rating of 9, so the test holds no star count of its own.
    EXPECT_EQ(_scene->stars->GetLevelStarCount({1, 1}, GameMode::Classic),
              _scene->controller->GetStarCount(9));
}

TEST_F(ResultPopupTest, TryingAgainAfterAResultIsFreeInClassicAndAKeyInTheChallengeModes) {
    struct Case {
        GameMode mode;
        int keys;
        int keysAfter;
        bool reloads;
    };
    // Classic reloads with no key at all, Countdown spends its one key (1 to 0), and Moves without
    // a key does nothing: no reload, and the popup stays open.
    for (const Case& c : {Case{GameMode::Classic, 0, 0, true},
                          {GameMode::Countdown, 1, 0, true},
                          {GameMode::Moves, 0, 0, false}}) {
        Build(c.mode);
        _scene->Data().SetKeyBooster(c.keys);
        CountReloads();
        // One off the target, so the result is a miss and the retry is offered.
        _complete->Show(_scene->Target() + 1);
        ASSERT_TRUE(Shown(_retry));
        EXPECT_EQ(_keyElement->ActiveSelf(), IsChallengeMode(c.mode));
        _retry->Press();
        EXPECT_EQ(_scene->Data().KeyBooster(), c.keysAfter) << ToString(c.mode);
        EXPECT_EQ(Reloads(), c.reloads ? 1 : 0) << ToString(c.mode);
        EXPECT_EQ(_complete->gameObject().ActiveSelf(), !c.reloads) << ToString(c.mode);
        EXPECT_EQ(_scene->controller->LevelNo(), 1);
        // Trying again must not record the missed result: the chapter still has no star entry,
        // where passing the level would add one.
        EXPECT_EQ(_scene->stars->GetChapterStarCounts(1, c.mode).Counts.size(), 0u);
    }
}

// The coin is paid when the popup becomes active: Complete(false) brings one and the bare
// SetActive(true) another, hence start + 2. The retry is chosen at the same moment, so the second
// showing follows the mode loaded in between.
TEST_F(ResultPopupTest, TheFailPopupPaysItsCoinEveryTimeAndShowsTheModesRetry) {
    Build();
    const int start = _scene->Data().Coin();
    _scene->board->Complete(false);
    ASSERT_TRUE(_fail->gameObject().ActiveSelf());
    EXPECT_TRUE(_coinRow->ActiveSelf());
    EXPECT_EQ(_fail->_coinText->GetText(), "+1");
    EXPECT_TRUE(Shown(_freeRetry));
    EXPECT_FALSE(Shown(_keyRetry));
    _fail->gameObject().SetActive(false);
    _scene->controller->LoadLevel(1, 1, GameMode::Moves);
    _fail->gameObject().SetActive(true);
    EXPECT_EQ(_scene->Data().Coin(), start + 2);
    EXPECT_FALSE(Shown(_freeRetry));
    EXPECT_TRUE(Shown(_keyRetry));
}

TEST_F(ResultPopupTest, WithoutAFailCoinTheRowIsHiddenAndNothingIsPaid) {
    Build();
    // Set after Build, which starts a new store, and before the popup opens and would pay.
    Platform::PlayerPrefs::SetInt("FailCoin", 0);
    const int start = _scene->Data().Coin();
    _fail->gameObject().SetActive(true);
    EXPECT_FALSE(_coinRow->ActiveSelf());
    EXPECT_EQ(_scene->Data().Coin(), start);
}

// Both passes run on one scene: the first gives up level 1 with nothing selected, the second level
// 2 with a tile selected. The star counts grow to one entry and then two, as a level given up is
// recorded with 0 stars and not skipped.
TEST_F(ResultPopupTest, GivingUpPassesTheLevelWithTheSelectedNumberOrZero) {
    Build();
    for (const bool selected : {false, true}) {
        // Set again on each pass, since giving up has to bring it from 2 down to 0.
        _scene->Data().SetCurrentStreak(GameMode::Classic, 2);
        if (selected) _scene->Select(_scene->tiles[0]);
        // Kept now, because the press below already moves the controller on.
        const int level = _scene->controller->LevelNo();
        _scene->board->Complete(false);
        _giveUp->Press();
        EXPECT_FALSE(_fail->gameObject().ActiveSelf());
        EXPECT_EQ(_scene->controller->LevelNo(), level + 1);
        EXPECT_EQ(_scene->stars->GetLevelStarCount({1, level}, GameMode::Classic), 0);
        EXPECT_EQ(_scene->stars->GetChapterStarCounts(1, GameMode::Classic).Counts.size(),
                  static_cast<size_t>(level));
        EXPECT_EQ(_scene->Data().GetCurrentStreak(GameMode::Classic), 0);
    }
}

TEST_F(ResultPopupTest, RetryingAFailedLevelReloadsIt) {
    struct Case {
        GameMode mode;
        int keys;
        int keysAfter;
        bool reloads;
    };
    // Countdown appears with and without a key: one key is spent and the level reloads, while with
    // none the popup stays open. Moves goes from 3 keys to 2, so a retry costs exactly one.
    for (const Case& c : {Case{GameMode::Classic, 0, 0, true},
                          {GameMode::Countdown, 1, 0, true},
                          {GameMode::Countdown, 0, 0, false},
                          {GameMode::Moves, 3, 2, true}}) {
        Build(c.mode);
        _scene->Data().SetKeyBooster(c.keys);
        CountReloads();
        _scene->board->Complete(false);
        Platform::Button* retry = IsChallengeMode(c.mode) ? _keyRetry : _freeRetry;
        ASSERT_TRUE(Shown(retry));
        retry->Press();
        EXPECT_EQ(_scene->Data().KeyBooster(), c.keysAfter);
        EXPECT_EQ(Reloads(), c.reloads ? 1 : 0);
        EXPECT_EQ(_fail->gameObject().ActiveSelf(), !c.reloads);
        EXPECT_EQ(_scene->controller->LevelNo(), 1);
    }
}

TEST_F(ResultPopupTest, TheFrameTakesTheColourOfTheKindOfMode) {
    Build();
    Platform::GameObject* go = Platform::GameObject::Create("Frame");
    // Inactive while its fields are set, as colour and icons are taken on activation.
    go->SetActive(false);
    auto* frame = go->AddComponent<ResultPopupFrameModeSwitch_Challenge>();
    frame->_frame = go->AddComponent<Platform::Image>();
    frame->_normalModeColor = Platform::Color::FromHex("#3D7BFD");
    frame->_challengeModeColor = Platform::Color::FromHex("#23A05C");
    Platform::GameObject* normal = Platform::GameObject::Create("Normal", go);
    Platform::GameObject* challenge = Platform::GameObject::Create("Challenge", go);
    frame->_normalModeIcon = normal;
    frame->_challengeModeIcon = challenge;
    for (const GameMode mode : {GameMode::Classic, GameMode::Moves, GameMode::Countdown}) {
        // The mode changes while the frame is inactive, so the next activation has to pick it up;
        // the loop turns the frame off at its end for that reason.
        _scene->controller->LoadLevel(1, 1, mode);
        go->SetActive(true);
        const bool inChallenge = IsChallengeMode(mode);
        // Moves and Countdown share one colour and one icon; the frame tells just two kinds of
        // mode apart.
        EXPECT_EQ(frame->_frame->GetColor(),
                  inChallenge ? frame->_challengeModeColor : frame->_normalModeColor);
        EXPECT_EQ(normal->ActiveSelf(), !inChallenge);
        EXPECT_EQ(challenge->ActiveSelf(), inChallenge);
        go->SetActive(false);
    }
}

}  // namespace
