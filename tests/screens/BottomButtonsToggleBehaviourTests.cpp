/*
 * Checks that a bar's buttons hide while a panel from its list is open and return when the last of
 * those closes. The toggle knows panels by id, not by object, so a test only activates or
 * deactivates panel objects and reads the buttons straight after, with no frame in between.
 * Buttons are held hidden under keys, which lets another holder keep one hidden after the toggle
 * has let go.
 */
#include "screens/BottomButtonsToggleBehaviour.h"

#include <gtest/gtest.h>

#include "framework/behaviours/Entity.h"
#include "platform/engine/EngineHarness.h"
#include "platform/engine/GameObject.h"
#include "screens/PanelBehaviour.h"

using Game::Behaviours::BottomButtonsToggleBehaviour;
using Game::Behaviours::PanelBehaviour;
using Generics::Behaviours::Entity;
using Platform::GameObject;

namespace {

class BottomButtonsTest : public testing::Test {
protected:
    BottomButtonsTest() {
        for (auto*& button : _buttons) button = GameObject::Create("Button")->AddComponent<Entity>();
        for (auto*& panel : _panelObjects) {
            panel = GameObject::Create("Panel")->AddComponent<PanelBehaviour>();
            panel->gameObject().SetActive(false);
        }
        _panelObjects[0]->_id = "Shop";
        _panelObjects[1]->_id = "Settings";
        _panelObjects[2]->_id = "Other";
        GameObject* bar = GameObject::Create("Bar");
        // Kept inactive while its fields are filled, so the toggle first wakes with its buttons
        // and panel ids in place.
        bar->SetActive(false);
        _toggle = bar->AddComponent<BottomButtonsToggleBehaviour>();
        for (Entity* b : _buttons) _toggle->_buttons.emplace_back(b);
        _toggle->_panels = {"Shop", "Settings"};
        bar->SetActive(true);
    }
    bool ButtonsShown() const {
        return _buttons[0]->gameObject().ActiveSelf() && _buttons[1]->gameObject().ActiveSelf();
    }
    // Not the negation of ButtonsShown: with one button shown and one hidden both return false, so
    // a half-applied change fails either check.
    bool ButtonsHidden() const {
        return !_buttons[0]->gameObject().ActiveSelf() && !_buttons[1]->gameObject().ActiveSelf();
    }
    static void Open(PanelBehaviour* p, bool open) { p->gameObject().SetActive(open); }

    Platform::EngineHarness _harness;
    Entity* _buttons[2] = {};
    PanelBehaviour* _panelObjects[3] = {};
    BottomButtonsToggleBehaviour* _toggle = nullptr;
};

TEST_F(BottomButtonsTest, HiddenUntilEveryListedPanelHasClosed) {
    Open(_panelObjects[0], true);
    EXPECT_TRUE(ButtonsHidden());
    Open(_panelObjects[1], true);
    // The open periods overlap: Shop closes while Settings is still open, so the buttons must stay
    // hidden.
    Open(_panelObjects[0], false);
    EXPECT_TRUE(ButtonsHidden());
    Open(_panelObjects[1], false);
    EXPECT_TRUE(ButtonsShown());
}

TEST_F(BottomButtonsTest, UnlistedPanelsAreIgnored) {
    Open(_panelObjects[2], true);
    EXPECT_TRUE(ButtonsShown());
    Open(_panelObjects[0], true);
    Open(_panelObjects[2], false);
    EXPECT_TRUE(ButtonsHidden());
}

TEST_F(BottomButtonsTest, OtherKeysStillHoldTheButtons) {
    // This hold outlasts the panel's opening and closing, so only the second button returns until
    // the same key is released.
    _buttons[0]->SetActive(false, "Tutorial");
    Open(_panelObjects[0], true);
    Open(_panelObjects[0], false);
    EXPECT_FALSE(_buttons[0]->gameObject().ActiveSelf());
    EXPECT_TRUE(_buttons[1]->gameObject().ActiveSelf());
    _buttons[0]->SetActive(true, "Tutorial");
    EXPECT_TRUE(ButtonsShown());
}

}  // namespace
