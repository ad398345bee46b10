/*
 * Checks a level cell: the number, stars and playable state given to Set, the light and dark looks
 * from SwitchTheme, and the Clicked event raised by its button. State and theme arrive through
 * separate calls in either order, and the cell has to combine the latest of both. Colours are
 * chosen so that a wrong pick between modes or states shows up in a comparison. No ThemeController
 * is involved; the tests hand the palette index and mode to the cell directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/EngineHarness.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "progress/map/LevelElement.h"

using namespace Game::Behaviours;
using Game::Controllers::ThemeMode;
using Platform::Color;
using Platform::GameObject;
using Platform::Sprite;

namespace {

class LevelElementTest : public testing::Test {
protected:
    LevelElementTest() {
        GameObject* cell = GameObject::Create("LevelCell");
        // The cell stays inactive until its parts, its themes and a first light look are in place,
        // so it never comes up half wired.
        cell->SetActive(false);
        element = cell->AddComponent<LevelElement>();
        background = cell->AddComponent<Platform::Image>();
        element->_background = background;
        element->_button = button = cell->AddComponent<Platform::Button>();
        element->_levelText = caption = GameObject::Create("LevelText", cell)->AddComponent<Platform::Text>();
        element->_levelNumberText = number =
            GameObject::Create("LevelNumber", cell)->AddComponent<Platform::Text>();
        // Four stars, the most a cell is given here; the order of this list is the order in which
        // they fill.
        for (int i = 0; i < 4; ++i)
            stars.push_back(GameObject::Create("Star", cell)->AddComponent<Platform::Image>());
        for (auto* star : stars) element->_stars.emplace_back(star);
        ThemeLevelData look;
        look.LightIcon = {Sprite::RoundedRect(10.0f), kLightTile};
        look.DarkIcon = {Sprite::RoundedRect(10.0f), kDarkTile};
        look.LightDeactive = {Sprite::RoundedRectOutline(10.0f, 2.0f), kLightRim};
        look.DarkDeactive = {Sprite::RoundedRectOutline(10.0f, 2.0f), kDarkRim};
        look.LightTextColor = kLightInk;
        look.DarkTextColor = kDarkInk;
        // Quiet text and both star looks are the same in light and dark, so checks on those
        // colours tell state apart, not mode. Tiles, rims and active text differ by mode as well.
        look.LightDeactiveTextColor = look.DarkDeactiveTextColor = kQuiet;
        look.LightActiveStar = look.DarkActiveStar = {Sprite::StarShape(), kGold};
        look.LightDeactiveStar = look.DarkDeactiveStar = {Sprite::StarShape(), kFaint};
        element->_themes = {look};
        // Sets the starting mode by hand; tests that never switch rely on it being light.
        element->SwitchTheme(0, ThemeMode::Light);
        cell->SetActive(true);
    }
    // Collects the colours in the cell's star order, so one comparison checks both how many are
    // lit and that they are the leading ones.
    std::vector<Color> StarColors() const {
        std::vector<Color> out;
        for (const auto* star : stars) out.push_back(star->GetColor());
        return out;
    }

    static constexpr Color kLightTile{0.9f, 0.9f, 0.9f, 1.0f};
    static constexpr Color kDarkTile{0.2f, 0.2f, 0.2f, 1.0f};
    static constexpr Color kLightRim{0.8f, 0.7f, 0.7f, 1.0f};
    static constexpr Color kDarkRim{0.3f, 0.3f, 0.4f, 1.0f};
    static constexpr Color kLightInk{0.1f, 0.1f, 0.1f, 1.0f};
    static constexpr Color kDarkInk{0.95f, 0.95f, 0.95f, 1.0f};
    static constexpr Color kQuiet{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr Color kGold{1.0f, 0.8f, 0.0f, 1.0f};
    static constexpr Color kFaint{0.5f, 0.5f, 0.5f, 0.3f};

    Platform::EngineHarness harness;
    LevelElement* element = nullptr;
    Platform::Image* background = nullptr;
    Platform::Button* button = nullptr;
    Platform::Text* caption = nullptr;
    Platform::Text* number = nullptr;
    std::vector<Platform::Image*> stars;
};

TEST_F(LevelElementTest, ShowsItsLevelStarsAndWhetherItCanBePlayed) {
    element->Set(3, 2, true);
    EXPECT_EQ(element->Level(), 3);
    EXPECT_EQ(element->StarCount(), 2);
    EXPECT_EQ(number->GetText(), "3");
    EXPECT_TRUE(button->Interactable());
    EXPECT_EQ(background->GetColor(), kLightTile);
    EXPECT_EQ(background->GetSprite(), Sprite::RoundedRect(10.0f));
    EXPECT_EQ(number->GetColor(), kLightInk);
    EXPECT_EQ(caption->GetColor(), kLightInk);
    // Two stars earned light the first two of four, and the rest take the faint look.
    EXPECT_EQ(StarColors(), (std::vector<Color>{kGold, kGold, kFaint, kFaint}));

    // The same cell is filled again, as when it is reused for another level. The gold left by the
    // two earlier stars has to be cleared, not merely left unset.
    element->Set(5, 0, false);
    EXPECT_FALSE(button->Interactable());
    // A cell that cannot be played takes the outlined look of the current mode, along with the
    // quiet text.
    EXPECT_EQ(background->GetColor(), kLightRim);
    EXPECT_EQ(number->GetColor(), kQuiet);
    EXPECT_EQ(StarColors(), std::vector<Color>(4, kFaint));
}

TEST_F(LevelElementTest, TheDarkLookKeepsTheCellsState) {
    element->Set(1, 4, true);
    // Only the mode changes here, so the four gold stars and the playable look must come from what
    // Set stored earlier.
    element->SwitchTheme(0, ThemeMode::Dark);
    EXPECT_EQ(background->GetColor(), kDarkTile);
    EXPECT_EQ(number->GetColor(), kDarkInk);
    EXPECT_EQ(StarColors(), std::vector<Color>(4, kGold));
    // The other order: new state after the switch has to be drawn in the remembered dark mode,
    // hence the dark rim.
    element->Set(2, 0, false);
    EXPECT_EQ(background->GetColor(), kDarkRim);
    element->SwitchTheme(5, ThemeMode::Light);  // a palette without an entry: the look stays
    // The themes hold entry 0 alone, so index 5 finds nothing. Falling back to that entry in light
    // mode would have shown the light rim instead.
    EXPECT_EQ(background->GetColor(), kDarkRim);
}

TEST_F(LevelElementTest, ATapRaisesClickedWithTheCellWhileItIsShown) {
    std::vector<int> clicked;
    // The list is declared before the connection and so outlives it. The handler receives the cell
    // itself, which is how a listener learns the level.
    auto connection = element->Clicked.Subscribe([&](LevelElement& e) { clicked.push_back(e.Level()); });
    element->Set(4, 0, true);
    button->Press();
    // The second press comes while the cell is hidden and must not be reported, so level 4 appears
    // once.
    element->gameObject().SetActive(false);
    button->Press();
    EXPECT_EQ(clicked, (std::vector<int>{4}));
}

}  // namespace
