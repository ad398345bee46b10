#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/assembly/MainSceneRig.h"
#include "platform/automation/Script.h"
#include "platform/device/DeviceAppearance.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "play/DigitElement.h"
#include "play/LevelController.h"
#include "play/LevelEntity.h"
#include "play/LevelExtension_Input.h"
#include "presentation/PresentationFixture.h"
#include "presentation/themes/Palette.h"
#include "record/AppData.h"

namespace {

using Game::Behaviours::GameMode;
using Platform::GameObject;
using Platform::Key;

// The level screen in the real main scene, the UI system routing keys.
class LevelScreenTest : public testing::Test {
protected:
    void Open() {
        rig.Load();
        screen = rig.Main().Level;
    }
    void Press(Key key, double settle = 0.5) {
        rig.ui.Push(Platform::InputEvent::KeyDown(key));
        rig.Advance(settle);
    }
    Platform::Color PixelAt(Platform::Vector2 design) {
        rig.Frames(1);
        return rig.display.ReadPixel(static_cast<int>(design.x / 2.0f), static_cast<int>(design.y / 2.0f));
    }

    // The light look, whatever the machine's own appearance.
    NumoraTest::ScopedEnv appearance{Platform::DeviceAppearance::kVariable, "light"};
    AssemblyTest::MainSceneRig rig{{.draw = true, .displaySize = Platform::Offscreen::DefaultSize}};
    App::LevelScreen screen;
};

TEST_F(LevelScreenTest, OpensOnTheFrontierOfTheModePlayedLastWithTheNamesScriptsUse) {
    auto& data = Essentials::Controllers::AppData::Instance();
    data.SetMode(GameMode::Countdown);
    data.SetChapter(GameMode::Countdown, 2);
    data.SetLevel(GameMode::Countdown, 3);
    Open();
    EXPECT_EQ(screen.Controller->ChapterNo(), 2);
    EXPECT_EQ(screen.Controller->LevelNo(), 3);
    ASSERT_TRUE(screen.Board->Data());
    EXPECT_EQ(screen.Board->Data()->Mode, GameMode::Countdown);
    EXPECT_TRUE(GameObject::Find("CountdownDisplay"));
    EXPECT_FALSE(GameObject::Find("MovesDisplay"));
    for (const char* name :
         {"Digit0", "Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "OperatorAdd", "OperatorSubtract",
          "OperatorMultiply", "OperatorDivide", "UndoButton", "SubmitButton", "HomeButton", "TargetText"})
        EXPECT_TRUE(GameObject::Find(name)) << name;
    const auto* target = GameObject::Find("TargetText")->GetComponent<Platform::Text>();
    EXPECT_EQ(target->GetText(), std::to_string(screen.Board->Data()->TargetNumber));
}

TEST_F(LevelScreenTest, TheKeyboardPlaysTheFirstLevel) {
    Open();
    // 6 2 9 4 3 5 to 23: 9 + 6, 15 - 5, 10 x 4, 40 / 2, 20 + 3.
    ASSERT_EQ(screen.Board->Data()->TargetNumber, 23);
    Press(Key::Digit3);
    Press(Key::Plus);
    Press(Key::Digit1);
    ASSERT_EQ(screen.Input->SelectedDigit()->Number(), 15);
    Press(Key::Backspace);
    EXPECT_EQ(screen.Input->SelectedDigit()->Number(), 9) << "undone, the first operand selected again";
    Press(Key::Plus);  // the move had cleared the operator
    Press(Key::Digit1);
    const Key steps[][2] = {{Key::Minus, Key::Digit6},
                            {Key::Multiply, Key::Digit4},
                            {Key::Divide, Key::Digit2},
                            {Key::Plus, Key::Digit5}};
    for (const auto& step : steps) {
        Press(step[0], 0.05);
        Press(step[1]);
    }
    EXPECT_EQ(screen.Input->SelectedDigit()->Number(), 23);
    rig.Advance(1.0);
    EXPECT_TRUE(screen.Board->CurrentSuccessState());
    EXPECT_EQ(screen.Input->MoveCount(), 6);
}

TEST_F(LevelScreenTest, TheSelectedTileTakesTheAccentOfTheMode) {
    auto& data = Essentials::Controllers::AppData::Instance();
    data.SetMode(GameMode::Moves);
    Open();
    const Platform::Vector2 tileCorner{212.0f - 100.0f, 860.0f - 100.0f};  // slot 0, clear of its label
    const Platform::Color surface = Game::Presentation::Palette::Get(
        Game::Presentation::PaletteToken::Surface, Game::Controllers::ThemeMode::Light);
    EXPECT_EQ(PixelAt(tileCorner).R8(), surface.R8());
    Press(Key::Digit1, 0.2);
    const Platform::Color accent = Game::Presentation::Palette::Get(
        Game::Presentation::PaletteToken::AccentMoves, Game::Controllers::ThemeMode::Light);
    const Platform::Color shown = PixelAt(tileCorner);
    EXPECT_NEAR(shown.G8(), accent.G8(), 3);
    EXPECT_NEAR(shown.R8(), accent.R8(), 3);
}

// The play scripts of the end-to-end runs are read by the game's own parser.
TEST(PlayScripts, Parse) {
    const std::filesystem::path dir = std::filesystem::path(NUMORA_SOURCE_DIR) / "tests" / "e2e";
    int found = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("play-", 0) != 0 || entry.path().extension() != ".txt") continue;
        ++found;
        const Platform::Script script = Platform::LoadScript(entry.path().string());
        EXPECT_TRUE(script.Ok()) << script.error;
        EXPECT_FALSE(script.commands.empty()) << name;
    }
    EXPECT_GT(found, 0);
}

}  // namespace
