/*
 * Checks how the shop panel picks a tab and colours its buttons and labels under the light and
 * dark themes. The fixture wires two tabs to a closed panel, and the tests reach the panel by
 * Show, by a tab button or by a theme change, then read back which tab is active and which colours
 * were applied. The paths must agree on the look, except that a tap on the current tab's button
 * leaves it untouched.
 */
#include "shop/ShopPanel.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/EngineHarness.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "presentation/themes/ThemeController.h"

using Game::Behaviours::ShopPanel;
using Game::Controllers::ThemeController;
using Game::Controllers::ThemeMode;
using Platform::Color;
using Platform::GameObject;

namespace {

// The three button colours differ from one another, so a colour read back tells which icon of the
// look was applied.
const Color kPlainLight{0.9f, 0.9f, 0.9f, 1.0f};
const Color kPlainDark{0.2f, 0.2f, 0.2f, 1.0f};
const Color kSelected{0.2f, 0.4f, 1.0f, 1.0f};
const Color kActiveText = Color::White();
const Color kOtherText = Color::Black();

// A closed shop of two tabs, each with its button and label, and a theme controller.
class ShopPanelTest : public testing::Test {
protected:
    ShopPanelTest() {
        GameObject* controllers = GameObject::Create("Controllers");
        theme = controllers->AddComponent<ThemeController>();
        GameObject* root = GameObject::Create("ShopPanel");
        root->SetActive(false);
        shop = root->AddComponent<ShopPanel>();
        // Entry i of _tabs, _buttons and _buttonTexts belongs to the same tab, so the three lists
        // must be filled in step.
        for (int i = 0; i < 2; ++i) {
            shop->_tabs.emplace_back(GameObject::Create("Tab" + std::to_string(i), root));
            GameObject* buttonObject = GameObject::Create("ShopTab" + std::to_string(i), root);
            buttonObject->AddComponent<Platform::Image>();
            auto* button = buttonObject->AddComponent<Platform::Button>();
            // The image is what the look recolours, and ButtonColor reads it back through the
            // button's target graphic.
            button->SetTargetGraphic(buttonObject->GetComponent<Platform::Image>());
            shop->_buttons.emplace_back(button);
            shop->_buttonTexts.emplace_back(
                GameObject::Create("Label", buttonObject)->AddComponent<Platform::Text>());
        }
        // One look with a light, a dark and a highlighted icon serves both buttons: the selected
        // one takes the highlight, the other the icon for the current mode.
        Game::Behaviours::HighlightableThemeIconData look;
        look.LightIcon = {Platform::Sprite::Rectangle(), kPlainLight};
        look.DarkIcon = {Platform::Sprite::Rectangle(), kPlainDark};
        look.HighlightedIcon = {Platform::Sprite::Rectangle(), kSelected};
        shop->_themes = {look};
        shop->_activeTextColor = kActiveText;
        shop->_deactiveTextColor = kOtherText;
    }
    Color ButtonColor(int i) const {
        return shop->_buttons[static_cast<size_t>(i)]->TargetGraphic()->GetColor();
    }
    Color TextColor(int i) const { return shop->_buttonTexts[static_cast<size_t>(i)]->GetColor(); }
    bool TabShown(int i) const { return shop->_tabs[static_cast<size_t>(i)]->ActiveSelf(); }

    // Declared before the harness, so the preferences outlive the engine during teardown.
    Platform::ScopedPlayerPrefs prefs;
    Platform::EngineHarness harness;
    ThemeController* theme = nullptr;
    ShopPanel* shop = nullptr;
};

TEST_F(ShopPanelTest, IsFoundClosedAndOpensOnTheTabAsked) {
    // The panel can be found through its instance although its object has been inactive since
    // before the component was added.
    EXPECT_EQ(ShopPanel::Instance(), shop);
    theme->SetMode(ThemeMode::Light);
    shop->Show(1);
    EXPECT_TRUE(shop->gameObject().ActiveSelf());
    EXPECT_TRUE(TabShown(1));
    EXPECT_FALSE(TabShown(0));
    EXPECT_EQ(ButtonColor(1), kSelected);
    EXPECT_EQ(ButtonColor(0), kPlainLight);
    EXPECT_EQ(TextColor(1), kActiveText);
    EXPECT_EQ(TextColor(0), kOtherText);
}

TEST_F(ShopPanelTest, DarkModeSwapsTheLabelColoursOnATabSwitchAsOnAThemeChange) {
    theme->SetMode(ThemeMode::Dark);
    // Opening on tab 0 makes the press on button 1 a real switch, so the colours come from the tap
    // and not from Show.
    shop->Show(0);
    shop->_buttons[1]->Press();
    EXPECT_EQ(shop->CurrentIndex(), 1);
    // In dark mode the two label colours trade places: the selected label takes _deactiveTextColor
    // (black) and the other takes _activeTextColor (white).
    EXPECT_EQ(TextColor(1), kOtherText);
    EXPECT_EQ(TextColor(0), kActiveText);
    EXPECT_EQ(ButtonColor(0), kPlainDark);

    // The shop is open and is not shown again, so the colours below must come from its reaction to
    // the theme change.
    theme->SetMode(ThemeMode::Light);
    EXPECT_EQ(TextColor(1), kActiveText);
    EXPECT_EQ(TextColor(0), kOtherText);
    EXPECT_EQ(ButtonColor(0), kPlainLight);
    EXPECT_EQ(ButtonColor(1), kSelected);
}

TEST_F(ShopPanelTest, TheCurrentTabsButtonDoesNothingAndShowReappliesTheLook) {
    theme->SetMode(ThemeMode::Light);
    shop->Show(1);
    // A marker that is none of the look's colours. It survives the tap, which shows that nothing
    // was repainted, and goes when Show without an index paints the current tab again.
    shop->_buttonTexts[1]->SetColor(Color::Clear());
    shop->_buttons[1]->Press();
    EXPECT_EQ(TextColor(1), Color::Clear()) << "a tap on the current tab changes nothing";
    shop->Show();
    EXPECT_EQ(TextColor(1), kActiveText);
    EXPECT_TRUE(TabShown(1));
}

}  // namespace
