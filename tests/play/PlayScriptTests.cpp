// The play scripts of tests/e2e played in-process on the assembled level
// screen and its popups, headless, as the game runs them: each must run to
// its end (every tile it taps shown when tapped), and leave what its header
// describes.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/assembly/PlayingScreen.h"
#include "framework/controllers/CoroutineController.h"
#include "framework/poolsystem/PoolController.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/engine/EngineHarness.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/Offscreen.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTree.h"
#include "play/LevelController.h"
#include "presentation/themes/ThemeController.h"
#include "progress/stars/StarController.h"
#include "progress/streaks/StreakBreakPopup.h"
#include "record/AppData.h"
#include "rewards/HomeButtonBehaviour.h"
#include "screens/GameController.h"
#include "screens/PopupQueueController.h"

namespace {

namespace fs = std::filesystem;

// Depth-first search for the first node with this name, through "roots" at the top of a dump and
// "children" below. The pointer leads into the document passed in, so the caller must keep that
// document alive while using it. A value that is not an object, such as a failed parse, gives
// null.
const nlohmann::json* FindNode(const nlohmann::json& node, const std::string& name) {
    if (node.is_object() && node.value("name", "") == name) return &node;
    for (const char* list : {"children", "roots"})
        if (node.is_object() && node.contains(list))
            for (const auto& child : node[list])
                if (const auto* found = FindNode(child, name)) return found;
    return nullptr;
}

class PlayScriptTest : public testing::Test {
protected:
    // The process id keeps test processes that run side by side out of each other's folder. The
    // working directory moves there because the scripts write their pictures and dumps under plain
    // file names, which Dump and Written then look up in the same folder.
    PlayScriptTest() : _dir(fs::temp_directory_path() / ("numora-play-" + std::to_string(::getpid()))) {
        fs::create_directories(_dir);
        _cwd = fs::current_path();
        fs::current_path(_dir);
    }
    // The tweens go before the scene they act on, and the folder is left before it is removed.
    // Tests in one process share the folder name, so removing it also keeps an earlier test's
    // files from satisfying a later check.
    ~PlayScriptTest() override {
        Platform::TweenManager::KillAll();
        _run.reset();
        fs::current_path(_cwd);
        fs::remove_all(_dir);
    }

    // The app's controllers, the screen and the popups, as the main scene holds them.
    struct Run {
        // As the first member it is built first and destroyed last, so the record is reset before
        // the engine and screen exist and again after they are gone.
        struct RecordReset {
            RecordReset() { Essentials::Controllers::AppData::ResetForTests(); }
            ~RecordReset() { Essentials::Controllers::AppData::ResetForTests(); }
        } record;
        Platform::EngineHarness h;
        Platform::ScopedConnection tweens = h.engine.AddPhaseHook(Platform::FramePhase::Tweens, [] {
            Platform::TweenManager::Update(Platform::Time::deltaTime(), Platform::Time::unscaledDeltaTime());
        });
        // Declared after the harness because it is constructed on that harness's engine.
        Platform::UiSystem ui{h.engine};
        Platform::Offscreen display{Platform::Vector2Int{216, 384}};  // small: drawn every frame

        Run() {
            ui.SetDisplay(&display);
            Platform::GameObject* app = Platform::GameObject::Create("App");
            app->AddComponent<Essentials::PoolSystem::PoolController>();
            app->AddComponent<Essentials::Controllers::CoroutineController>();
            app->AddComponent<Game::Controllers::GameController>();
            app->AddComponent<Game::Controllers::PopupQueueController>();
            app->AddComponent<Game::Controllers::ThemeController>();
            app->AddComponent<Game::Behaviours::StarController>();
            Essentials::Controllers::AppData::Instance();
            Platform::GameObject* canvas = Platform::GameObject::Create("Canvas");
            canvas->AddComponent<Platform::UiRoot>();
            Platform::UiLayout::Stretch(canvas->transform());
            Platform::GameObject* layer = Platform::GameObject::Create("PopupLayer");
            // The popups get their own root with a sort order of 10, so that they are drawn above
            // the level screen.
            layer->AddComponent<Platform::UiRoot>()->SetSortOrder(10);
            Platform::UiLayout::Stretch(layer->transform());
            App::PlayingScreen::Build(*canvas, *layer, nullptr);
        }
    };

    void Play(const std::string& script) {
        // The run is kept in a member, not a local, so the tests can still question the
        // controllers and the record after the script has ended.
        _run = std::make_unique<Run>();
        std::string error;
        // The path starts from the source folder because the working directory is now the
        // temporary one.
        auto runner = Platform::ScriptRunner::FromFile(
            std::string(NUMORA_SOURCE_DIR) + "/tests/e2e/" + script, _run->ui, _run->h.engine, error);
        ASSERT_TRUE(runner) << error;
        // The engine has to outlive the script for the checks that follow.
        runner->SetQuitWhenDone(false);
        // The limit is 3600 frames, a minute at 60 frames a second, so a script waiting for
        // something that never appears fails the test instead of hanging it.
        for (int frame = 0; frame < 60 * 60 && !runner->Finished(); ++frame) _run->h.Frames(1);
        ASSERT_TRUE(runner->Finished());
        // A script can also finish by failing, so both states are checked. A fatal assertion here
        // leaves only this helper, and the test goes on to its own checks.
        ASSERT_FALSE(runner->Failed()) << runner->Error();
    }
    nlohmann::json Dump(const std::string& file) const {
        std::ifstream in(_dir / file);
        EXPECT_TRUE(in.good()) << file;
        // Parsing without exceptions turns broken JSON into a discarded value, in which FindNode
        // finds nothing, so the test fails on the missing node.
        return in.good() ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    }
    bool Written(const std::string& file) const { return fs::exists(_dir / file); }

    Platform::ScopedPlayerPrefs _store{std::make_shared<Platform::MemoryPreferenceStore>()};
    fs::path _dir;
    fs::path _cwd;
    std::unique_ptr<Run> _run;
};

TEST_F(PlayScriptTest, FirstLevelByTaps) {
    Play("play-first-level.txt");
    EXPECT_TRUE(Written("play-first-level-result.png"));
    // Held in a variable because the node found below points into it.
    const auto next = Dump("play-first-level-next.json");
    const auto* level = FindNode(next, "LevelText");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->value("text", ""), "Level 2");
    EXPECT_EQ(Essentials::Controllers::AppData::Instance().GetLevel(Game::Behaviours::GameMode::Classic), 2);
    // The stored string is compared as it stands, so this also pins the JSON layout in which the
    // stars are saved.
    EXPECT_EQ(Platform::PlayerPrefs::GetString("ChapterStars_1", ""), R"({"Counts":[4]})");
}

// This script stops with the popup still open, while the one played by taps goes on to the next
// level; hence level 1 here and level 2 there.
TEST_F(PlayScriptTest, FirstLevelByKeys) {
    Play("play-keyboard.txt");
    EXPECT_NE(FindNode(Dump("play-keyboard-result.json"), "LevelCompletePopup"), nullptr);
    EXPECT_EQ(Game::Controllers::LevelController::Instance()->LevelNo(), 1)
        << "not passed until the popup is left";
}

// The pictures are only checked for being written, not for what they show. The dump adds that the
// multiply operator is on the screen in the armed state.
TEST_F(PlayScriptTest, Looks) {
    Play("play-looks.txt");
    EXPECT_TRUE(Written("play-looks-idle.png"));
    EXPECT_TRUE(Written("play-looks-armed.png"));
    EXPECT_NE(FindNode(Dump("play-looks-armed.json"), "OperatorMultiply"), nullptr);
}

}  // namespace
