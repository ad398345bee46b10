/*
 * Opens the progress map in the real main scene and checks that its pickers, level cells and
 * colours follow the player's record, input and the chosen look. The fixture's Open writes mode,
 * chapter and level to the record, loads the scene and taps the map's button; the tests then drag,
 * tap or press keys and advance frames until the picker has settled. Results are read from the
 * panel's chapter and from the texts and graphics of the shown objects. The record's chapter and
 * level form the frontier: what lies before it can be played, what lies after it is locked.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/assembly/MainSceneRig.h"
#include "app/assembly/map/ProgressPanelView.h"
#include "platform/device/DeviceAppearance.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/CircularList.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTree.h"
#include "presentation/PresentationFixture.h"
#include "presentation/themes/Palette.h"
#include "presentation/themes/ThemeController.h"
#include "progress/map/LevelElement.h"
#include "progress/map/ProgressPanel.h"
#include "progress/map/ScrollChapterBox.h"
#include "progress/map/TwoElementScroll.h"

namespace {

using Game::Behaviours::GameMode;
using Game::Controllers::ThemeMode;
using Game::Presentation::Palette;
using Game::Presentation::PaletteToken;
using Platform::GameObject;
using Platform::Vector2;

// The progress map in the real main scene, in the light look to begin with.
class ProgressMapTest : public testing::Test {
protected:
    void Open(GameMode mode, int chapter, int level) {
        auto& data = rig.Data();
        // The record is filled before Load so that the scene starts from this frontier.
        data.SetMode(mode);
        data.SetChapter(mode, chapter);
        data.SetLevel(mode, level);
        rig.Load();
        // Copied after Load, which builds the scene these references point into; a copy taken
        // earlier would not lead to its map.
        map = rig.Main().Map;
        rig.Tap("ProgressButton");
        rig.Advance(0.5);
    }
    // A press on the object's centre, moved by `by` in small steps, held still, then let go.
    void Drag(const std::string& name, Vector2 by) {
        const Vector2 from = Platform::UiTree::WorldCenter(GameObject::Find(name)->transform());
        rig.ui.Push(Platform::InputEvent::PointerDown(from, true));
        rig.Frames(1);
        // Thirty moves, one per frame, make a smooth drag: 208 units become about 7 per frame
        // rather than one jump.
        constexpr int kSteps = 30;
        for (int i = 1; i <= kSteps; ++i) {
            rig.ui.Push(
                Platform::InputEvent::PointerMove(from + by * (static_cast<float>(i) / kSteps), true));
            rig.Frames(1);
        }
        // The pause lets the pointer come to rest, so the release does not happen at dragging
        // speed. The wait after the release gives the picker time to settle on a chapter.
        rig.Frames(20);
        rig.ui.Push(Platform::InputEvent::PointerUp(from + by, true));
        rig.Advance(0.6);
    }
    std::string Text(const std::string& name) const {
        const GameObject* object = GameObject::Find(name);
        const auto* text = object ? object->GetComponent<Platform::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    Game::Behaviours::LevelElement* Cell(int level) const {
        // Levels count from 1 and the list from 0, so level 6 is index 5; level 0 would wrap to a
        // huge index.
        return map.Levels[static_cast<size_t>(level - 1)].Get();
    }

    // Declared before the rig on purpose: members are built in order and destroyed in reverse, so
    // the light look is set before the rig exists and lasts until it is gone.
    NumoraTest::ScopedEnv appearance{Platform::DeviceAppearance::kVariable, "light"};
    AssemblyTest::MainSceneRig rig;
    // Filled by Open; Cell and the tests may use it only after that.
    App::ProgressPanelView map;
};

TEST_F(ProgressMapTest, TheMapButtonOpensItOverTheStoppedGameAndEscapeShrinksItAway) {
    Open(GameMode::Countdown, 1, 3);
    EXPECT_TRUE(rig.IsOpen("ProgressPanel"));
    EXPECT_EQ(Platform::Time::timeScale(), 0.0f) << "the countdown waits";
    for (const char* name :
         {"LevelCell1", "LevelCell6", "ProgressChapterText", "ProgressTitleText", "MovesStat", "PlayTimeStat",
          "ScoreText", "LongestStreakStat", "ProgressCloseButton", "KeyCounter"})
        EXPECT_TRUE(rig.IsOpen(name)) << name;
    EXPECT_EQ(Text("ProgressTitleText"), "Countdown Chapters");
    EXPECT_EQ(Text("ProgressChapterText"), "Chapter 1");
    EXPECT_EQ(Text("KeyCount"), "3");
    // A scale of exactly 1 shows that the opening has finished; the same check after reopening
    // proves that shrinking away left no smaller card behind.
    EXPECT_FLOAT_EQ(map.Card->transform().LocalScale().x, 1.0f);
    // The frontier mark and the band take the mode's accent.
    const auto* band = GameObject::Find("FocusBand")->GetComponent<Platform::Graphic>();
    EXPECT_EQ(band->GetColor(), Palette::Get(PaletteToken::AccentCountdown, ThemeMode::Light));

    rig.Press(Platform::Key::Escape);
    rig.Advance(0.5);
    EXPECT_FALSE(rig.IsOpen("ProgressPanel"));
    EXPECT_EQ(Platform::Time::timeScale(), 1.0f);
    rig.Tap("ProgressButton");
    rig.Advance(0.5);
    EXPECT_TRUE(rig.IsOpen("ProgressPanel")) << "opens again";
    EXPECT_FLOAT_EQ(map.Card->transform().LocalScale().x, 1.0f);
}

TEST_F(ProgressMapTest, DraggingTheWheelTurnsToAnotherChapter) {
    Open(GameMode::Classic, 5, 2);
    EXPECT_TRUE(map.ChapterList->gameObject().ActiveInHierarchy());
    EXPECT_EQ(Text("ProgressChapterText"), "Chapter 5");
    // The frontier is level 2 of chapter 5, so level 3 is still locked.
    EXPECT_FALSE(Cell(3)->Interactable());

    // At 104 units a chapter, 208 is two steps: from 5 round to 1, then to 2.
    Drag("ChapterList", {0.0f, -208.0f});  // two chapters up the wheel, round past the last one
    EXPECT_EQ(map.Panel->Chapter(), 2);
    EXPECT_EQ(Text("ProgressChapterText"), "Chapter 2");
    // Chapter 2 lies wholly before the frontier in chapter 5, so even its last level is open.
    EXPECT_TRUE(Cell(6)->Interactable());
    // The chapter in the band reads in the band's ink, the others in the card's.
    const auto* focused = dynamic_cast<Game::Behaviours::ScrollChapterBox*>(map.ChapterList->FocusedBox());
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->Chapter(), 2);
    // Alpha is set to 1 before comparing, so only the ink counts and not how far the text is
    // faded.
    EXPECT_EQ(focused->_text->GetColor().WithAlpha(1.0f),
              Palette::Get(PaletteToken::InkOnAccent, ThemeMode::Light));
}

TEST_F(ProgressMapTest, DraggingTheTwoChapterScrollerPicksTheOtherChapter) {
    Open(GameMode::Moves, 2, 3);
    EXPECT_TRUE(map.TwoChapters->gameObject().ActiveInHierarchy());
    EXPECT_FALSE(map.ChapterList->gameObject().ActiveInHierarchy());
    Drag("TwoChapterScroll", {0.0f, 90.0f});  // chapter 1 pulled down into the band
    EXPECT_EQ(map.Panel->Chapter(), 1);
    // Position 0 is chapter 1 in the band; the Down key then takes the scroller back to chapter 2.
    EXPECT_FLOAT_EQ(map.TwoChapters->Position(), 0.0f);
    rig.Press(Platform::Key::Down);
    rig.Advance(0.5);
    EXPECT_EQ(map.Panel->Chapter(), 2);
}

// A tap on a chapter that is not in the band turns the picker to it.
TEST(ProgressMapTapTest, ATapOnAChapterTurnsThePickerToIt) {
    struct Case {
        const char* name;
        GameMode mode;
        int frontierChapter;
        int tapped;
    };
    const Case cases[] = {
        {"the wheel", GameMode::Classic, 5, 3},
        {"the wheel, round past the last chapter", GameMode::Classic, 5, 1},
        {"the two-chapter scroller", GameMode::Moves, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AssemblyTest::MainSceneRig rig;
        rig.Data().SetMode(c.mode);
        rig.Data().SetChapter(c.mode, c.frontierChapter);
        rig.Data().SetLevel(c.mode, 1);
        rig.Load();
        rig.Tap("ProgressButton");
        rig.Advance(0.5);
        const App::ProgressPanelView& map = rig.Main().Map;
        // Guards the case itself: the map must open on the frontier chapter, or a tap that did
        // nothing could pass.
        ASSERT_EQ(map.Panel->Chapter(), c.frontierChapter);

        const GameObject* box = nullptr;
        // The box is found by its chapter number and must be shown, so a box in a hidden picker is
        // never the one tapped.
        for (const auto* chapter :
             GameObject::Find("ChapterPicker")->GetComponentsInChildren<Game::Behaviours::ScrollChapterBox>())
            if (chapter->Chapter() == c.tapped && chapter->gameObject().ActiveInHierarchy())
                box = &chapter->gameObject();
        ASSERT_NE(box, nullptr);
        rig.Tap(*box);
        rig.Advance(0.6);
        EXPECT_EQ(map.Panel->Chapter(), c.tapped);
        EXPECT_TRUE(rig.IsOpen("ProgressPanel")) << "a tap on the picker loads nothing";
    }
}

TEST_F(ProgressMapTest, TheMapFollowsTheDarkLookAndBack) {
    // With the frontier at level 4, cell 1 is already passed and cell 6 still locked, which gives
    // two different cell colours to follow through the change.
    Open(GameMode::Classic, 2, 4);
    auto* theme = Game::Controllers::ThemeController::Instance();
    ASSERT_NE(theme, nullptr);
    const auto colour = [](Game::Behaviours::LevelElement* cell) { return cell->_background->GetColor(); };
    EXPECT_EQ(colour(Cell(1)), Palette::Get(PaletteToken::SurfaceSunken, ThemeMode::Light));
    EXPECT_EQ(colour(Cell(6)), Palette::Get(PaletteToken::Outline, ThemeMode::Light));
    theme->SetMode(ThemeMode::Dark);
    // One frame is run after the switch before any colour is read, and again after the switch
    // back.
    rig.Frames(1);
    EXPECT_EQ(colour(Cell(1)), Palette::Get(PaletteToken::SurfaceSunken, ThemeMode::Dark));
    EXPECT_EQ(colour(Cell(6)), Palette::Get(PaletteToken::Outline, ThemeMode::Dark));
    EXPECT_EQ(Cell(6)->_levelNumberText->GetColor(), Palette::Get(PaletteToken::Muted, ThemeMode::Dark));
    const auto* card = map.Card->GetComponent<Platform::Graphic>();
    EXPECT_EQ(card->GetColor(), Palette::Get(PaletteToken::Surface, ThemeMode::Dark));
    // In the dark the band's ink and the card's change places.
    const auto* chapterTwo = GameObject::Find("Chapter2")->GetComponent<Game::Behaviours::ScrollChapterBox>();
    // Chapter 2 is the one in the band and chapter 1 lies outside it. Both pointers are kept
    // through the next switch, so the same boxes must be recoloured.
    const auto* chapterOne = GameObject::Find("Chapter1")->GetComponent<Game::Behaviours::ScrollChapterBox>();
    EXPECT_EQ(chapterTwo->_text->GetColor(), Palette::Get(PaletteToken::InkOnAccent, ThemeMode::Dark));
    EXPECT_EQ(chapterOne->_text->GetColor(), Palette::Get(PaletteToken::InkOnAccent, ThemeMode::Light));
    theme->SetMode(ThemeMode::Light);
    rig.Frames(1);
    EXPECT_EQ(colour(Cell(1)), Palette::Get(PaletteToken::SurfaceSunken, ThemeMode::Light));
    EXPECT_EQ(chapterTwo->_text->GetColor(), Palette::Get(PaletteToken::InkOnAccent, ThemeMode::Light));
}

}  // namespace
