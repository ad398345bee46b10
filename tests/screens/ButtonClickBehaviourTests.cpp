/*
 * Checks that a click handler answers its button only while its object is active and the component
 * enabled. It counts handled clicks and also the listeners on the button's event, which shows a
 * leftover subscription even when no click exposes it.
 */
#include "screens/ButtonClickBehaviour.h"

#include <gtest/gtest.h>

#include "platform/engine/EngineHarness.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

using Platform::GameObject;

namespace {

class CountingClicks : public Game::Behaviours::ButtonClickBehaviour {
public:
    void OnClick() override { ++clicks; }
    int clicks = 0;
};

TEST(ButtonClickBehaviourTest, AnswersClicksOnlyWhileActiveAndListensOnceHoweverOftenShown) {
    Platform::EngineHarness harness;
    Platform::Button* button = GameObject::Create("Button")->AddComponent<Platform::Button>();
    GameObject* holder = GameObject::Create("Holder");
    holder->SetActive(false);
    auto* counter = holder->AddComponent<CountingClicks>();
    counter->_button = button;

    button->Press();
    EXPECT_EQ(counter->clicks, 0);
    // If hiding did not remove the listener that showing added, three rounds would leave three
    // behind.
    for (int i = 0; i < 3; ++i) {
        holder->SetActive(true);
        holder->SetActive(false);
    }
    EXPECT_EQ(button->onClick.Count(), 0u);

    holder->SetActive(true);
    button->Press();
    EXPECT_EQ(counter->clicks, 1);
    counter->SetEnabled(false);
    button->Press();
    EXPECT_EQ(counter->clicks, 1);

    counter->SetEnabled(true);
    EXPECT_EQ(button->onClick.Count(), 1u);
    Platform::Destroy(holder);
    // Destroy is not the immediate form, so a frame runs before the listeners are counted.
    harness.Frames(1);
    EXPECT_EQ(button->onClick.Count(), 0u);
    button->Press();  // nothing left to call
}

}  // namespace
