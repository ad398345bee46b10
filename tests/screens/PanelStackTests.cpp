/*
 * Checks how Escape and Enter are routed to the stacked panel that was opened last. A test makes
 * closed panels, opens them by activating their roots and sends keys through the UI system. The
 * stack applies the top panel's back rule to Escape and its primary button to Enter, and closing
 * the top panel hands both keys to the one below. Presses are counted per panel, so a test can
 * tell which panel answered.
 */
#include "screens/PanelStack.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/EngineHarness.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputEvent.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/UiSystem.h"
#include "screens/StackedPanel.h"

using Game::Behaviours::BackRule;
using Game::Behaviours::StackedPanel;
using Game::Controllers::PanelStack;
using Platform::GameObject;
using Platform::Key;

namespace {

class PanelStackTest : public testing::Test {
protected:
    struct Panel {
        GameObject* root = nullptr;
        StackedPanel* stacked = nullptr;
        Platform::Button* primary = nullptr;
        Platform::Button* back = nullptr;
        int primaryPresses = 0;
        int backPresses = 0;
    };

    // A closed panel with its own primary and back buttons, counting their presses.
    Panel& MakePanel(const std::string& name, BackRule rule, bool withPrimary) {
        // Panels live in a fixed array, so the returned reference and the counters captured by the
        // click callbacks stay valid as more are made. A test can make at most four.
        Panel& p = _panels[_count++];
        p.root = GameObject::Create(name, _canvas);
        p.root->SetActive(false);
        p.stacked = p.root->AddComponent<StackedPanel>();
        p.stacked->_backRule = rule;
        p.back = Button(*p.root, name + "Back", p.backPresses);
        p.stacked->_backButton = p.back;
        if (withPrimary) {
            p.primary = Button(*p.root, name + "Primary", p.primaryPresses);
            p.stacked->_primaryButton = p.primary;
        }
        return p;
    }
    Platform::Button* Button(GameObject& parent, const std::string& name, int& presses) {
        GameObject* go = GameObject::Create(name, &parent);
        // A key presses a button only where a tap could, so the button gets an image as its hit
        // surface.
        go->AddComponent<Platform::Image>();
        auto* button = go->AddComponent<Platform::Button>();
        // A scoped connection ends when it is destroyed, so the fixture keeps it. Eight slots
        // cover four panels with two buttons each.
        _clicks[_clickCount++] = button->onClick.Subscribe([&presses] { ++presses; });
        return button;
    }
    // This name hides the Key enum inside the fixture, hence the qualified parameter type.
    // Key::Escape still works in the tests because lookup before :: ignores functions.
    void Key(Platform::Key key) {
        // The event is only queued here; the frame that follows delivers it.
        _ui.Push(Platform::InputEvent::KeyDown(key));
        _harness.Frames(1);
    }

    // Members are built in declaration order: the engine comes before the UI system that takes it,
    // and both before the canvas and the stack. Teardown runs in reverse.
    Platform::EngineHarness _harness;
    Platform::UiSystem _ui{_harness.engine};
    GameObject* _canvas = [] {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Platform::UiRoot>();
        return canvas;
    }();
    PanelStack* _stack = GameObject::Create("Stack")->AddComponent<PanelStack>();
    Panel _panels[4];
    int _count = 0;
    Platform::ScopedConnection _clicks[8];
    int _clickCount = 0;
};

TEST_F(PanelStackTest, EscapeFollowsTheTopPanelsBackRule) {
    Panel& waits = MakePanel("Waits", BackRule::None, false);
    Panel& closes = MakePanel("Closes", BackRule::Close, false);
    Panel& presses = MakePanel("Presses", BackRule::PressButton, false);
    waits.root->SetActive(true);
    closes.root->SetActive(true);
    presses.root->SetActive(true);
    EXPECT_EQ(_stack->Top(), presses.stacked);

    Key(Key::Escape);
    EXPECT_EQ(presses.backPresses, 1) << "the back button is pressed; the panel decides what that does";
    // Created after the back button under the same root, so it lies above it and takes the hit.
    GameObject* blocker = GameObject::Create("Blocker", presses.root);
    blocker->AddComponent<Platform::Image>();
    Key(Key::Escape);
    EXPECT_EQ(presses.backPresses, 1) << "a blocker over the back button takes Escape as it takes a tap";
    blocker->SetActive(false);
    presses.root->SetActive(false);
    EXPECT_EQ(_stack->Top(), closes.stacked);

    Key(Key::Escape);
    EXPECT_FALSE(closes.root->ActiveSelf());
    EXPECT_EQ(_stack->Top(), waits.stacked);

    Key(Key::Escape);
    EXPECT_TRUE(waits.root->ActiveSelf()) << "a panel without a way back waits for a choice";
    EXPECT_EQ(waits.backPresses, 0);
}

TEST_F(PanelStackTest, EnterPressesThePrimaryOfTheTopPanelOnly) {
    int screenEnters = 0;
    // This binding must fire only while the stack is empty: its count stays at 1 through the four
    // Enter presses made with panels open and reaches 2 after the last one closes.
    Platform::KeyBinding screen = _ui.Keys().Bind(Key::Enter, [&] { ++screenEnters; });
    Key(Key::Enter);
    EXPECT_EQ(screenEnters, 1) << "with no panel open the screen keeps its Enter";

    Panel& result = MakePanel("Result", BackRule::None, true);
    result.root->SetActive(true);
    Key(Key::Enter);
    EXPECT_EQ(result.primaryPresses, 1);

    // A panel without a primary on top: Enter does nothing there, not even below it.
    Panel& costly = MakePanel("Costly", BackRule::None, false);
    costly.root->SetActive(true);
    Key(Key::Enter);
    EXPECT_EQ(result.primaryPresses, 1);

    costly.root->SetActive(false);
    // With the upper panel closed, this one is on top again, so only the disabled button can stop
    // the next press.
    result.primary->SetInteractable(false);
    Key(Key::Enter);
    EXPECT_EQ(result.primaryPresses, 1) << "a primary a tap could not press is not pressed either";
    result.primary->SetInteractable(true);
    Key(Key::Enter);
    EXPECT_EQ(result.primaryPresses, 2);

    result.root->SetActive(false);
    Key(Key::Enter);
    EXPECT_EQ(screenEnters, 2);
    EXPECT_EQ(_stack->Count(), 0);
}

}  // namespace
