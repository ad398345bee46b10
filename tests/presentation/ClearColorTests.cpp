/*
 * Checks the colour used to clear the window outside the canvas. ThemeController sets the light or
 * dark look, ScrimBehaviour marks a backdrop that dims the screen, and ClearColorBehaviour
 * combines the two into the colour read from UiSystem.
 */
#include "presentation/themes/ClearColorBehaviour.h"

#include <gtest/gtest.h>

#include "PresentationFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UiSystem.h"
#include "presentation/themes/Palette.h"
#include "presentation/themes/ScrimBehaviour.h"
#include "presentation/themes/ThemeController.h"

namespace {

using Game::Controllers::ThemeController;
using Game::Controllers::ThemeMode;
using Game::Presentation::Palette;
using Game::Presentation::PaletteToken;

// Adds nothing to the base fixture; it only gives these tests their own suite name.
class ClearColorTest : public NumoraTest::PresentationTest {};

// The bars of a wide window are the screen's background in either look, and
// dim while a popup's backdrop dims the screen.
TEST_F(ClearColorTest, TheBarsFollowTheLookAndDimWithABackdrop) {
    Platform::UiSystem ui{harness.engine};
    auto* theme = Platform::GameObject::Create("Controllers")->AddComponent<ThemeController>();
    Platform::GameObject::Create("Canvas")->AddComponent<Game::Behaviours::ClearColorBehaviour>();
    Platform::GameObject* backdrop = Platform::GameObject::Create("Backdrop");
    backdrop->SetActive(false);
    backdrop->AddComponent<Game::Behaviours::ScrimBehaviour>();

    for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
        theme->SetMode(mode);
        const Platform::Color background = Palette::Get(PaletteToken::Background, mode);
        EXPECT_EQ(ui.ClearColor(), background);
        backdrop->SetActive(true);
        const Platform::Color scrim = Palette::Get(PaletteToken::Scrim, mode);
        // The scrim's alpha serves as the blend weight and the result is made opaque. An alpha of
        // 0.4, for example, would give 60% background and 40% scrim colour.
        EXPECT_EQ(ui.ClearColor(),
                  Platform::Color::Lerp(background, scrim.WithAlpha(1.0f), scrim.a).WithAlpha(1.0f));
        // Hiding the backdrop must undo the dimming, and it also leaves a clean state for the next
        // mode.
        backdrop->SetActive(false);
        EXPECT_EQ(ui.ClearColor(), background);
    }
}

}  // namespace
