/*
 * Puts two mode cards on a menu and checks how the chapter reached in Classic locks or opens them.
 * The fixture builds the Moves and Countdown cards while the menu is inactive, and tests store a
 * chapter or an unlock chapter, then open the menu or call the view update, and read the outcome
 * from the card's own parts. A press on an open card is followed through to the level controller,
 * the board and the stored mode. The last test leaves the menu closed and looks at the order of
 * the cards as its children.
 */
#include <gtest/gtest.h>

#include "menus/ModeButtonOrderUpdateBehaviour.h"
#include "menus/ModeButton_ChapterRequired.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "rewards/support/LevelScene.h"

using namespace Game::Behaviours;
using Essentials::Controllers::kModeStatKeys;

namespace {

// A mode card: its button (face image), the open and locked parts, on a menu.
struct Card {
    Platform::Button* button = nullptr;
    Platform::Image* face = nullptr;
    Platform::Image* iconBackground = nullptr;
    Platform::Text* name = nullptr;
    Platform::Text* lockedName = nullptr;
    Platform::Text* description = nullptr;
    Platform::Image* lock = nullptr;
    ModeButton_ChapterRequired* mode = nullptr;
};

Platform::Image* ImageUnder(Platform::GameObject& parent, const char* name) {
    return Platform::GameObject::Create(name, &parent)->AddComponent<Platform::Image>();
}
Platform::Text* TextUnder(Platform::GameObject& parent, const char* name, const char* text) {
    auto* t = Platform::GameObject::Create(name, &parent)->AddComponent<Platform::Text>();
    t->SetText(text);
    return t;
}

// Expects an inactive menu, so the card's component does not wake before its fields below are set.
// The default description carries the placeholder $UnlockLevel, which the card replaces with the
// unlock chapter found under configKey: with 3 it reads "Reach chapter 3".
Card MakeCard(Platform::GameObject& menu, GameMode gameMode, const char* configKey,
              const char* description = "Reach chapter $UnlockLevel") {
    Card c;
    c.button = TestSupport::MakeButton(ToString(gameMode) + "ModeButton", &menu);
    Platform::GameObject& card = c.button->gameObject();
    c.face = card.AddComponent<Platform::Image>();
    c.button->SetTargetGraphic(c.face);
    c.iconBackground = ImageUnder(card, "IconBackground");
    c.name = TextUnder(card, "ModeName", ToString(gameMode).c_str());
    c.lockedName = TextUnder(card, "LockedName", ToString(gameMode).c_str());
    c.description = TextUnder(card, "Description", description);
    c.lock = ImageUnder(card, "LockIcon");
    c.mode = card.AddComponent<ModeButton_ChapterRequired>();
    // The table is indexed by the numeric value of the mode, so its rows must stay in the order of
    // GameMode.
    const auto& keys = kModeStatKeys[static_cast<int>(gameMode)];
    c.mode->_button = c.button;
    c.mode->_gameMode = gameMode;
    c.mode->_levelStatKey = keys.Level;
    c.mode->_chapterStatKey = keys.Chapter;
    c.mode->_iconBackground = c.iconBackground;
    c.mode->_arrowIcon = ImageUnder(card, "Arrow");
    c.mode->_modeIcon = ImageUnder(card, "ModeIcon");
    c.mode->_modeNameText = c.name;
    c.mode->_lockIcon = c.lock;
    c.mode->_lockedNameText = c.lockedName;
    c.mode->_descriptionText = c.description;
    // The open and the locked sprite of each pair differ in shape, so a test can tell from the
    // sprite alone which state the card applied.
    c.mode->_unlockedIconBackground = Platform::Sprite::Circle();
    c.mode->_lockedIconBackground = Platform::Sprite::Ring(10.0f);
    c.mode->_unlockedButtonIcon = Platform::Sprite::RoundedRect(60.0f);
    c.mode->_lockedButtonIcon = Platform::Sprite::RoundedRectOutline(60.0f, 6.0f);
    c.mode->_chapterRequirementConfigKey = configKey;
    return c;
}

class ModeButtonTest : public testing::Test {
protected:
    void SetUp() override {
        _scene.Build();
        _scene.Frames(1);
        _menu = Platform::GameObject::Create("MainMenu");
        // Closed before the cards are made; they first wake in OpenAt, with their fields set and a
        // chapter stored.
        _menu->SetActive(false);
        _moves = MakeCard(*_menu, GameMode::Moves, "MoveModeUnlockLevel");
        _countdown = MakeCard(*_menu, GameMode::Countdown, "CountdownModeUnlockLevel");
    }
    // Opens the menu on a Classic chapter.
    void OpenAt(int classicChapter) {
        // Closing first makes the activation below a real one even when the menu is still open
        // from the previous pass of a loop. The chapter changes in between, while the cards are
        // off.
        _menu->SetActive(false);
        _scene.Data().SetChapter(classicChapter);
        _menu->SetActive(true);
    }
    // Reads the object's own flag and not its parents', so the answer tells what the card
    // switched, whether or not the menu is open.
    static bool Shows(const Platform::Component* c) { return c->gameObject().ActiveSelf(); }

    TestSupport::LevelScene _scene;
    Platform::GameObject* _menu = nullptr;
    Card _moves;
    Card _countdown;
};

TEST_F(ModeButtonTest, MovesOpensAtChapterThreeAndCountdownAtSix) {
    struct Case {
        int chapter;
        bool movesLocked, countdownLocked;
    };
    // The chapters stand on both sides of each threshold: 2 and 3 for Moves, 5 and 6 for
    // Countdown. No unlock chapter is stored here, so 3 and 6 are the values in force without one.
    for (const Case c : {Case{1, true, true}, Case{2, true, true}, Case{3, false, true}, Case{5, false, true},
                         Case{6, false, false}, Case{40, false, false}}) {
        SCOPED_TRACE(c.chapter);
        OpenAt(c.chapter);
        EXPECT_EQ(_moves.mode->IsLocked(), c.movesLocked);
        EXPECT_EQ(_countdown.mode->IsLocked(), c.countdownLocked);
        EXPECT_EQ(_moves.button->Interactable(), !c.movesLocked);
        EXPECT_EQ(_countdown.button->Interactable(), !c.countdownLocked);
    }
}

TEST_F(ModeButtonTest, ALockedCardShowsTheLockAndTheChapterItNeeds) {
    OpenAt(2);
    EXPECT_TRUE(Shows(_moves.lock));
    EXPECT_TRUE(Shows(_moves.lockedName));
    EXPECT_TRUE(Shows(_moves.description));
    EXPECT_FALSE(Shows(_moves.name));
    EXPECT_FALSE(Shows(_moves.mode->_modeIcon.Get()));
    EXPECT_FALSE(Shows(_moves.mode->_arrowIcon.Get()));
    EXPECT_EQ(_moves.description->GetText(), "Reach chapter 3");
    EXPECT_EQ(_countdown.description->GetText(), "Reach chapter 6");
    // Compared with a sprite asked for again with the arguments used in MakeCard, so the 10, and
    // the 60 and 6 of the next line, must change in both places together.
    EXPECT_EQ(_moves.iconBackground->GetSprite(), Platform::Sprite::Ring(10.0f));
    EXPECT_EQ(_moves.face->GetSprite(), Platform::Sprite::RoundedRectOutline(60.0f, 6.0f));

    // The same cards are opened again one chapter later, which shows that the parts switched for
    // the locked state are also switched back.
    OpenAt(3);
    EXPECT_FALSE(Shows(_moves.lock));
    EXPECT_FALSE(Shows(_moves.description));
    EXPECT_TRUE(Shows(_moves.name));
    EXPECT_TRUE(Shows(_moves.mode->_arrowIcon.Get()));
    EXPECT_EQ(_moves.iconBackground->GetSprite(), Platform::Sprite::Circle());
    EXPECT_EQ(_moves.face->GetSprite(), Platform::Sprite::RoundedRect(60.0f));
}

TEST_F(ModeButtonTest, ANewUnlockChapterIsWrittenIntoTheDescriptionAgain) {
    OpenAt(1);
    ASSERT_EQ(_moves.description->GetText(), "Reach chapter 3");
    // By now the text reads "Reach chapter 3" and holds no placeholder. To arrive at 5 the card
    // has to start from the description as it was first set, not from the text on display.
    _scene.Store().SetInt("MoveModeUnlockLevel", 5);
    _moves.mode->UpdateView();
    EXPECT_EQ(_moves.description->GetText(), "Reach chapter 5");
    // Chapter 4 would open Moves at the earlier threshold of 3, so a card still locked proves that
    // the lock follows the stored 5 as well as the text does. The menu stays open, hence the
    // direct calls to UpdateView.
    _scene.Data().SetChapter(4);
    _moves.mode->UpdateView();
    EXPECT_TRUE(_moves.mode->IsLocked()) << "chapter 4 is below the new unlock chapter";
}

TEST_F(ModeButtonTest, ADescriptionWithoutThePlaceholderStaysAsItIs) {
    // One more Moves card on the same menu, with the same key but no placeholder in its text, so
    // there is nothing to replace.
    Card plain = MakeCard(*_menu, GameMode::Moves, "MoveModeUnlockLevel", "Locked for now");
    OpenAt(1);
    EXPECT_EQ(plain.description->GetText(), "Locked for now");
}

TEST_F(ModeButtonTest, AnOpenModeStartsAtItsOwnFrontier) {
    // Moves keeps a position of its own, here 2-4, apart from the Classic chapter 3 that opens the
    // card. The different numbers show which of the two the press loads.
    _scene.Data().SetChapter(GameMode::Moves, 2);
    _scene.Data().SetLevel(GameMode::Moves, 4);
    OpenAt(3);
    _moves.button->Press();
    EXPECT_EQ(_scene.controller->Mode(), GameMode::Moves);
    EXPECT_EQ(_scene.controller->ChapterNo(), 2);
    EXPECT_EQ(_scene.controller->LevelNo(), 4);
    EXPECT_EQ(_scene.board->Data()->Mode, GameMode::Moves);
    EXPECT_EQ(_scene.Data().Mode(), GameMode::Moves);

    // Classic is at 3 and Countdown needs 6, so this press must leave the mode where the Moves
    // press put it.
    _countdown.button->Press();
    EXPECT_EQ(_scene.controller->Mode(), GameMode::Moves) << "Countdown is locked below chapter 6";
}

TEST_F(ModeButtonTest, TheModeThatOpensLaterIsPlacedLast) {
    struct Case {
        int moves, countdown;
        const char* last;
    };
    // The cases share one menu, so each starts from the order the one before left: Countdown last
    // at 3 and 6, Moves last at 6 and 3, and Moves still last on the tie of 4 and 4.
    for (const Case c :
         {Case{3, 6, "CountdownModeButton"}, Case{6, 3, "MovesModeButton"}, Case{4, 4, "MovesModeButton"}}) {
        SCOPED_TRACE(c.last);
        _scene.Store().SetInt("MoveModeUnlockLevel", c.moves);
        _scene.Store().SetInt("CountdownModeUnlockLevel", c.countdown);
        // The menu is not opened in this test, so the order is worked out by the direct call to
        // UpdateOrders below and not by an activation.
        auto* order = _menu->AddComponent<ModeButtonOrderUpdateBehaviour>();
        order->_moveButton = _moves.mode;
        order->_countdownButton = _countdown.mode;
        order->UpdateOrders();
        EXPECT_EQ(_menu->GetChild(_menu->ChildCount() - 1)->Name(), c.last);
    }
}

}  // namespace
