/*
 * Exercises small menu behaviours one at a time, each on its own engine. A test builds an inactive
 * object, wires the component's fields and then activates it, because these behaviours begin their
 * work on activation. From there it advances time, changes a stat, reorders children or presses a
 * button, and looks at the visible result.
 */
#include <gtest/gtest.h>

#include "menus/ClaimBadgeBehaviour.h"
#include "menus/DelayedElement.h"
#include "menus/MenuFadeBehaviour.h"
#include "menus/ModeProgressTextBehaviour.h"
#include "menus/StackLayoutBehaviour.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTree.h"
#include "rewards/support/LevelScene.h"

using namespace Game::Behaviours;

namespace {

// Returned switched off so that a test can fill in the component's fields first; the caller
// activates it.
Platform::GameObject* Inactive(const char* name, Platform::GameObject* parent = nullptr) {
    Platform::GameObject* object = Platform::GameObject::Create(name, parent);
    object->SetActive(false);
    return object;
}

TEST(DelayedElementTest, HidesItsTargetEachTimeItOpensAndShowsItOnRealTime) {
    TestSupport::EngineWithRecord env;
    Platform::GameObject* host = Inactive("Card");
    Platform::GameObject* target = Platform::GameObject::Create("CloseButton", host);
    auto* delayed = host->AddComponent<DelayedElement>();
    delayed->_target = target;
    delayed->_delay = 0.6f;
    Platform::Time::SetTimeScale(0.0f);  // opened over a frozen game

    host->SetActive(true);
    EXPECT_FALSE(target->ActiveSelf());
    // With a delay of 0.6, half a second is too early, and the further 0.2 passes it.
    env.Advance(0.5);
    EXPECT_FALSE(target->ActiveSelf());
    env.Advance(0.2);
    EXPECT_TRUE(target->ActiveSelf());

    host->SetActive(false);
    host->SetActive(true);
    EXPECT_FALSE(target->ActiveSelf()) << "hidden again on the next opening";
    env.Advance(0.3);
    host->SetActive(false);
    // If the wait kept running while closed, or the earlier 0.3 seconds counted, the target would
    // be visible 0.3 seconds after reopening. Instead the full 0.6 starts over, and 0.3 + 0.4
    // passes it.
    env.Advance(1.0);
    host->SetActive(true);
    env.Advance(0.3);
    EXPECT_FALSE(target->ActiveSelf()) << "a closing cancels the wait; each opening waits the whole delay";
    env.Advance(0.4);
    EXPECT_TRUE(target->ActiveSelf());
}

TEST(StackLayoutTest, ShownChildrenStackInSiblingOrderAndRestackWhenItChanges) {
    TestSupport::EngineWithRecord env;
    Platform::GameObject* list = Inactive("List");
    Platform::GameObject* cards[3];
    for (int i = 0; i < 3; ++i) {
        cards[i] = Platform::GameObject::Create("Card" + std::to_string(i), list);
        Platform::UiLayout::Place(cards[i]->transform(), {0.5f, 0.0f}, {0.0f, 0.0f}, {900.0f, 250.0f},
                                  {0.5f, 0.0f});
    }
    // Distance from one card's position to the next: cards 250 high at a pitch of 290 leave a gap
    // of 40. The shown cards sit at 0, 290 and 580.
    list->AddComponent<StackLayoutBehaviour>()->_pitch = 290.0f;
    list->SetActive(true);
    auto top = [](Platform::GameObject* card) { return card->transform().AnchoredPosition().y; };
    EXPECT_EQ(top(cards[0]), 0.0f);
    EXPECT_EQ(top(cards[1]), 290.0f);
    EXPECT_EQ(top(cards[2]), 580.0f);

    // The sibling order becomes 0, 2, 1, so after one frame card 2 sits at 290 and card 1 at 580.
    cards[1]->SetAsLastSibling();
    env.Frames(1);
    EXPECT_EQ(top(cards[2]), 290.0f);
    EXPECT_EQ(top(cards[1]), 580.0f);
    cards[2]->SetActive(false);
    env.Frames(1);
    EXPECT_EQ(top(cards[1]), 290.0f) << "a hidden card leaves no gap";
}

TEST(ClaimBadgeTest, ShowsWhileTheSourceSaysClaimableAndAsksAgainWhenTheClaimIsRecorded) {
    TestSupport::EngineWithRecord env;
    Platform::GameObject* button = Inactive("MainMenuDailyGiftButton");
    Platform::GameObject* dot = Platform::GameObject::Create("Badge", button);
    auto* badge = button->AddComponent<ClaimBadgeBehaviour>();
    badge->_badge = dot;
    badge->_claimStatKey = "DailyGiftClaimDay";
    button->SetActive(true);
    EXPECT_FALSE(dot->ActiveSelf()) << "no source yet: hidden";

    bool claimable = true;
    // Captures the flag by reference, so changing it later changes the next answer without setting
    // a new source.
    badge->_isClaimable = [&] { return claimable; };
    button->SetActive(false);
    button->SetActive(true);
    EXPECT_TRUE(dot->ActiveSelf());
    claimable = false;
    auto& claimDay = env.Data().Stats().Get<Essentials::Utilities::DateStat>("DailyGiftClaimDay");
    // Writes back the same value: recording a claim must reach the badge even when the day does
    // not change, and the badge then updates without a frame.
    claimDay.SetValue(claimDay.Value());
    EXPECT_FALSE(dot->ActiveSelf());
}

TEST(ModeProgressTextTest, ShowsTheModesFrontierAndFollowsIt) {
    TestSupport::EngineWithRecord env;
    env.Data().SetChapterMoves(2);
    env.Data().SetLevelMoves(4);
    Platform::GameObject* object = Inactive("Progress");
    auto* progress = object->AddComponent<ModeProgressTextBehaviour>();
    progress->_text = object->AddComponent<Platform::Text>();
    // These keys name the stats that SetChapterMoves and SetLevelMoves write, which is how the
    // label follows the Moves mode.
    progress->_chapterStatKey = "ChapterMoves";
    progress->_levelStatKey = "LevelMoves";
    object->SetActive(true);
    EXPECT_EQ(progress->_text->GetText(), "Chapter 2 \u00b7 Level 4");
    env.Data().SetLevelMoves(5);
    EXPECT_EQ(progress->_text->GetText(), "Chapter 2 \u00b7 Level 5");
}

TEST(MenuFadeTest, FadesInOnOpeningAndOutOnCloseLettingTouchesThroughAtOnce) {
    TestSupport::EngineWithRecord env;
    Platform::GameObject* menu = Inactive("MainMenu");
    auto* group = menu->AddComponent<Platform::CanvasGroup>();
    auto* fade = menu->AddComponent<MenuFadeBehaviour>();
    fade->_group = group;
    fade->_duration = 0.2f;
    Platform::Button* card = TestSupport::MakeButton("ClassicModeButton", menu);
    auto* closer = card->gameObject().AddComponent<CloseMenuButton>();
    closer->_button = card;
    closer->_menu = fade;

    menu->SetActive(true);
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_TRUE(group->BlocksRaycasts());
    env.Advance(0.3);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);

    card->Press();
    EXPECT_FALSE(group->BlocksRaycasts());
    EXPECT_TRUE(fade->IsClosing());
    // Halfway through the 0.2 second fade-out the menu is still active; the further 0.2 seconds
    // takes it past the end, where it is switched off.
    env.Advance(0.1);
    EXPECT_TRUE(menu->ActiveSelf());
    EXPECT_LT(group->Alpha(), 1.0f);
    env.Advance(0.2);
    EXPECT_FALSE(menu->ActiveSelf());

    // Closing left the group not blocking raycasts and the closing flag set. Activation has to
    // reset both, or the reopened menu would let touches through.
    menu->SetActive(true);
    EXPECT_TRUE(group->BlocksRaycasts()) << "the next opening takes touches again";
    EXPECT_FALSE(fade->IsClosing());
}

}  // namespace
