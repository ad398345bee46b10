#include <gtest/gtest.h>

#include <cstdlib>

#include <filesystem>
#include <memory>
#include <string>

#include "app/assembly/MainSceneRig.h"
#include "platform/automation/Script.h"
#include "platform/device/DeviceAppearance.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "play/DigitElement.h"
#include "play/LevelController.h"
#include "play/LevelEntity.h"
#include "play/LevelExtension_Input.h"
#include "play/RollbackButtonBehaviour.h"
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
    // Mode, chapter and level must be in the record before this call, since the level is loaded
    // during Load. The receipts are copied afterwards, when the scene has been built.
    void Open() {
        rig.Load();
        screen = rig.Main().Level;
    }
    // `settle` is game time in seconds. It lets the pushed key be handled and the board come to
    // rest before the caller looks.
    void Press(Key key, double settle = 0.5) {
        rig.ui.Push(Platform::InputEvent::KeyDown(key));
        rig.Advance(settle);
    }
    // Runs a frame first so that the pixel shows the current state. Design units are halved to get
    // pixels: (112, 760) is read at (56, 380).
    Platform::Color PixelAt(Platform::Vector2 design) {
        rig.Frames(1);
        return rig.display.ReadPixel(static_cast<int>(design.x / 2.0f), static_cast<int>(design.y / 2.0f));
    }

    // The light look, whatever the machine's own appearance.
    NumoraTest::ScopedEnv appearance{Platform::DeviceAppearance::kVariable, "light"};
    // Declared after `appearance`, so the light look is set before the rig is built and stays set
    // until the rig is gone.
    AssemblyTest::MainSceneRig rig{{.draw = true, .displaySize = Platform::Offscreen::DefaultSize}};
    App::LevelScreen screen;
};

TEST_F(LevelScreenTest, OpensOnTheFrontierOfTheModePlayedLastWithTheNamesScriptsUse) {
    // The rig resets this record when it is constructed, so values written here, between that and
    // Open, are the ones the level loads from.
    auto& data = Essentials::Controllers::AppData::Instance();
    data.SetMode(GameMode::Countdown);
    data.SetChapter(GameMode::Countdown, 2);
    data.SetLevel(GameMode::Countdown, 3);
    Open();
    EXPECT_EQ(screen.Controller->ChapterNo(), 2);
    EXPECT_EQ(screen.Controller->LevelNo(), 3);
    // Fatal, because the lines below read through this pointer.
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
    // Digit keys pick a tile by position, not by value: Digit3 is the third tile, 9, and Digit1
    // the first, 6. The second operand completes the move, and the result, 15, is left selected.
    Press(Key::Digit3);
    Press(Key::Plus);
    Press(Key::Digit1);
    ASSERT_EQ(screen.Input->SelectedDigit()->Number(), 15);
    Press(Key::Backspace);
    EXPECT_EQ(screen.Input->SelectedDigit()->Number(), 9) << "undone, the first operand selected again";
    Press(Key::Plus);  // the move had cleared the operator
    Press(Key::Digit1);
    // Each row is an operator and the position of the second operand; the first operand is the
    // result still selected. From 15: minus 5 is 10, times 4 is 40, divided by 2 is 20, plus 3 is
    // 23.
    const Key steps[][2] = {{Key::Minus, Key::Digit6},
                            {Key::Multiply, Key::Digit4},
                            {Key::Divide, Key::Digit2},
                            {Key::Plus, Key::Digit5}};
    for (const auto& step : steps) {
        // The operator alone makes no move, so it gets a short settle; the digit after it gets the
        // default half second.
        Press(step[0], 0.05);
        Press(step[1]);
    }
    EXPECT_EQ(screen.Input->SelectedDigit()->Number(), 23);
    rig.Advance(1.0);
    EXPECT_TRUE(screen.Board->CurrentSuccessState());
    // The undo takes nothing off the count: the first 9 + 6, its repeat and the four steps make 6.
    EXPECT_EQ(screen.Input->MoveCount(), 6);
}

TEST_F(LevelScreenTest, TheSelectedTileTakesTheAccentOfTheMode) {
    auto& data = Essentials::Controllers::AppData::Instance();
    data.SetMode(GameMode::Moves);
    Open();
    // The tile's centre is (212, 860). A point 100 units up and left of it, (112, 760), shows the
    // tile's fill and not its number.
    const Platform::Vector2 tileCorner{212.0f - 100.0f, 860.0f - 100.0f};  // slot 0, clear of its label
    const Platform::Color surface = Game::Presentation::Palette::Get(
        Game::Presentation::PaletteToken::Surface, Game::Controllers::ThemeMode::Light);
    // Checked before the key press, so that the accent found later is known to come from the
    // selection.
    EXPECT_EQ(PixelAt(tileCorner).R8(), surface.R8());
    Press(Key::Digit1, 0.2);
    const Platform::Color accent = Game::Presentation::Palette::Get(
        Game::Presentation::PaletteToken::AccentMoves, Game::Controllers::ThemeMode::Light);
    const Platform::Color shown = PixelAt(tileCorner);
    // The colour is read 0.2 seconds after the press, and a difference of up to 3 in a channel is
    // accepted.
    EXPECT_NEAR(shown.G8(), accent.G8(), 3);
    EXPECT_NEAR(shown.R8(), accent.R8(), 3);
}

// Not by colour alone: a selected tile also wears a thick frame in the look's ink.
TEST_F(LevelScreenTest, ASelectedTileIsFramedAsWellAsFilled) {
    Essentials::Controllers::AppData::Instance().SetMode(GameMode::Moves);
    Open();
    const Platform::Vector2 insideTheEdge{212.0f - 140.0f + 8.0f, 860.0f};  // slot 0, 8 in from its left
    const Platform::Color ink = Game::Presentation::Palette::Get(Game::Presentation::PaletteToken::Ink,
                                                                 Game::Controllers::ThemeMode::Light);
    EXPECT_GT(std::abs(PixelAt(insideTheEdge).R8() - ink.R8()), 100) << "an idle tile has a hairline only";
    Press(Key::Digit1, 0.2);
    EXPECT_NEAR(PixelAt(insideTheEdge).R8(), ink.R8(), 3);
    EXPECT_NEAR(PixelAt(insideTheEdge).B8(), ink.B8(), 3);
    Press(Key::Digit1, 0.2);
    EXPECT_GT(std::abs(PixelAt(insideTheEdge).R8() - ink.R8()), 100) << "deselected, the frame goes";
}

// The play scripts of the end-to-end runs are read by the game's own parser.
TEST(PlayScripts, Parse) {
    const std::filesystem::path dir = std::filesystem::path(NUMORA_SOURCE_DIR) / "tests" / "e2e";
    int found = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // `rfind` with position 0 matches only at the start of the name, so it works as a prefix
        // test. Other files in the folder are skipped.
        if (name.rfind("play-", 0) != 0 || entry.path().extension() != ".txt") continue;
        ++found;
        const Platform::Script script = Platform::LoadScript(entry.path().string());
        EXPECT_TRUE(script.Ok()) << script.error;
        EXPECT_FALSE(script.commands.empty()) << name;
    }
    // Without this the test would pass on a folder holding no play script, as the loop would check
    // nothing.
    EXPECT_GT(found, 0);
}

}  // namespace

namespace {

TEST_F(LevelScreenTest, TabSkipsSubmitUntilASubmitWouldCount) {
    rig.Data().SetLevel(GameMode::Classic, 2);  // past the guided first level
    Open();
    const auto tabStops = [this] {
        std::string names;
        for (const Platform::Selectable* s : rig.ui.NavigationOrder()) names += s->gameObject().Name() + " ";
        return names;
    };
    EXPECT_EQ(tabStops().find("SubmitButton"), std::string::npos) << tabStops();
    Game::Behaviours::DigitElement* tile = screen.Board->DigitEntities()[0].Get();
    screen.Board->Data()->TargetNumber = tile->Number() + 1;  // near, not on it: the level goes on
    screen.Input->OnDigitSelected(tile);
    EXPECT_NE(tabStops().find("SubmitButton"), std::string::npos) << tabStops();
}

// A screen reader hears every stop of the Tab walk: an icon-only button says
// what it is, a booster its name and count.
TEST_F(LevelScreenTest, EveryTabStopSaysWhatItIs) {
    rig.Data().SetLevel(GameMode::Classic, 2);  // past the guided first level
    Open();
    std::string lines;
    for (const Platform::Selectable* s : rig.ui.NavigationOrder()) {
        EXPECT_FALSE(s->FocusLine().empty()) << s->gameObject().Name() << " says nothing";
        lines += s->FocusLine() + "|";
    }
    for (const char* line : {"Home|", "Settings|", "Progress map|", "Shop|", "Your moves|", "Hint, 3|"})
        EXPECT_NE(lines.find(line), std::string::npos) << line << " in " << lines;
}

TEST_F(LevelScreenTest, UndoRestsDimmedWhileThereIsNothingToUndo) {
    Open();
    // The same component is read after each step, so its alpha must follow the button's state in
    // both directions: dimmed, full after one move, dimmed again after the undo.
    auto* look = GameObject::Find("UndoButton")->GetComponent<Platform::CanvasGroup>();
    ASSERT_TRUE(look);
    EXPECT_FALSE(screen.Undo->Interactable());
    EXPECT_LT(look->Alpha(), 1.0f);
    Press(Key::Digit3);
    Press(Key::Plus);
    Press(Key::Digit1);
    EXPECT_TRUE(screen.Undo->Interactable());
    EXPECT_EQ(look->Alpha(), 1.0f);
    Press(Key::Backspace);
    EXPECT_FALSE(screen.Undo->Interactable()) << "the only move undone";
    EXPECT_LT(look->Alpha(), 1.0f);
}

}  // namespace

namespace {

// The mode's limit ("7 MOVES", "12 MOVES", the seconds) sits in the middle of
// the strip whatever its number of digits: the inked span of the strip's
// middle part is centred on the screen.
TEST(LevelScreenStrip, TheModesCounterIsCentredWhateverItsDigits) {
    NumoraTest::ScopedEnv appearance{Platform::DeviceAppearance::kVariable, "light"};
    struct Case {
        GameMode mode;
        int level;
    };
    for (const Case c : {Case{GameMode::Moves, 1}, Case{GameMode::Moves, 6}, Case{GameMode::Countdown, 1}}) {
        AssemblyTest::MainSceneRig run{{.draw = true, .displaySize = Platform::Offscreen::DefaultSize}};
        // Written after the rig's constructor has reset the record and before Load reads it.
        run.Data().SetMode(c.mode);
        run.Data().SetLevel(c.mode, c.level);
        run.Load();
        run.Advance(1.5);  // the countdown's first second, the flip digits settled
        // The list button beside the counter is not part of it.
        Platform::GameObject::Find("MovesButton")->SetActive(false);
        run.Frames(1);
        // A point above the strip on the screen's centre line, taken as the colour without ink.
        const Platform::Color background = run.display.ReadPixel(270, 20);
        // Design x 280..800 (clear of the shortcuts on the left and the streak on the right),
        // y 180..240 of the strip; 2 design units a pixel.
        int left = -1, right = -1;
        for (int x = 140; x < 400; ++x)
            for (int y = 90; y < 120; ++y) {
                const Platform::Color p = run.display.ReadPixel(x, y);
                // Red and green differences are added, and a sum above 40 counts as ink, so faint
                // edges are left out. The first inked column sets `left`, each later one moves
                // `right`, and one inked pixel settles a column.
                if (std::abs(p.R8() - background.R8()) + std::abs(p.G8() - background.G8()) > 40) {
                    if (left < 0) left = x;
                    right = x;
                    break;
                }
            }
        // `left` is still -1 when no column had ink, and a midpoint would then mean nothing.
        ASSERT_GE(left, 0) << static_cast<int>(c.mode);
        // A span of 200..339 has its middle at 269.5, close to the centre column 270. The
        // tolerance of 8 pixels is 16 design units.
        EXPECT_NEAR((left + right) / 2.0, 270.0, 8.0)
            << "mode " << static_cast<int>(c.mode) << " level " << c.level << ": " << left << ".." << right;
    }
}

}  // namespace
