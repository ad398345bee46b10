#pragma once

// A lean level screen for the tests of stars, streaks and rewards: the app's
// controllers, a real LevelController with the game's builders, a board of
// six tiles and four operators without animations (moves land at once), and
// the star bookkeeping. Build() makes everything; the first frame loads the
// frontier level of the stored mode.

#include <memory>
#include <string>
#include <vector>

#include "config/GameMode.h"
#include "config/OperationMode.h"
#include "framework/controllers/CoroutineController.h"
#include "framework/poolsystem/PoolController.h"
#include "levels/LevelSceneDefaults.h"
#include "platform/engine/EngineHarness.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "play/DigitElement.h"
#include "play/LevelController.h"
#include "play/LevelEntity.h"
#include "play/LevelExtension_Input.h"
#include "play/OperatorElement.h"
#include "progress/stars/StarController.h"
#include "record/AppData.h"
#include "rewards/LevelEndFlow.h"
#include "screens/GameController.h"
#include "screens/PopupQueueController.h"

namespace TestSupport {

// Drops the player record before and after a test, so each test is a new run.
struct FreshRecord {
    FreshRecord() { Essentials::Controllers::AppData::ResetForTests(); }
    ~FreshRecord() { Essentials::Controllers::AppData::ResetForTests(); }
    FreshRecord(const FreshRecord&) = delete;
    FreshRecord& operator=(const FreshRecord&) = delete;
};

// A store, a fresh record and an engine, torn down in the safe order: the
// engine (and every component) first, then the record, then the store.
class EngineWithRecord {
public:
    // A fresh in-memory store unless one is given (to keep what an earlier run wrote).
    explicit EngineWithRecord(std::shared_ptr<Platform::PreferenceStore> store = nullptr)
        : prefs(store ? store : std::make_shared<Platform::MemoryPreferenceStore>()) {
        tweens = harness.engine.AddPhaseHook(Platform::FramePhase::Tweens, [] {
            Platform::TweenManager::Update(Platform::Time::deltaTime(), Platform::Time::unscaledDeltaTime());
        });
        Platform::GameObject* app = Platform::GameObject::Create("App");
        app->AddComponent<Essentials::PoolSystem::PoolController>();
        app->AddComponent<Essentials::Controllers::CoroutineController>();
        app->AddComponent<Game::Controllers::GameController>();
        queue = app->AddComponent<Game::Controllers::PopupQueueController>();
    }
    ~EngineWithRecord() {
        tweens.Disconnect();
        Platform::TweenManager::KillAll();
        Platform::Time::SetTimeScale(1.0f);
    }
    EngineWithRecord(const EngineWithRecord&) = delete;
    EngineWithRecord& operator=(const EngineWithRecord&) = delete;

    Essentials::Controllers::AppData& Data() { return Essentials::Controllers::AppData::Instance(); }
    Platform::PreferenceStore& Store() { return prefs.Store(); }
    void Frames(int n = 1) { harness.Frames(n); }
    void Advance(double seconds) { harness.Advance(seconds); }

    Platform::ScopedPlayerPrefs prefs;
    FreshRecord record;
    Platform::EngineHarness harness;
    Platform::Connection tweens;
    Game::Controllers::PopupQueueController* queue = nullptr;
};

class LevelScene : public EngineWithRecord {
public:
    // Makes the board and the controllers; the level loads on the next frame.
    void Build(bool withStars = true) {
        using namespace Game::Behaviours;
        Platform::GameObject* root = Platform::GameObject::Create("Level");
        root->SetActive(false);
        board = root->AddComponent<LevelEntity>();
        input = root->AddComponent<LevelExtension_Input>();
        for (int i = 0; i < 6; ++i) {
            Platform::GameObject* go = Platform::GameObject::Create("Digit" + std::to_string(i), root);
            tiles.push_back(go->AddComponent<DigitElement>());
            board->_digitEntities.emplace_back(tiles.back());
        }
        const Game::Behaviours::OperationMode modes[] = {OperationMode::Add, OperationMode::Substract,
                                                         OperationMode::Multiply, OperationMode::Divide};
        for (const auto mode : modes) {
            Platform::GameObject* go = Platform::GameObject::Create("Operator", root);
            operators.push_back(go->AddComponent<OperatorElement>());
            operators.back()->_operationMode = mode;
            board->_operators.emplace_back(operators.back());
        }
        board->_input = input;
        input->_level = board;
        Platform::GameObject* controllerObject = Platform::GameObject::Create("LevelController");
        controllerObject->SetActive(false);
        controller = controllerObject->AddComponent<Game::Controllers::LevelController>();
        controller->_level = board;
        controller->_input = input;
        controller->_offsets = LevelSceneDefaults::StarThresholds();
        controller->_levelBuilders = LevelSceneDefaults::Builders();
        flow = Platform::GameObject::Create("LevelEndFlow")->AddComponent<LevelEndFlow>();
        flow->gameObject().SetActive(false);
        flow->_level = board;
        flow->gameObject().SetActive(true);
        root->SetActive(true);
        controllerObject->SetActive(true);
        if (withStars) stars = Platform::GameObject::Create("Stars")->AddComponent<StarController>();
    }

    // The tile showing `number` (the first one, in slot order), or null.
    Game::Behaviours::DigitElement* TileWith(int number) const {
        for (auto* tile : tiles)
            if (tile->gameObject().ActiveSelf() && tile->Number() == number) return tile;
        return nullptr;
    }
    // Selects a tile as a tap would.
    void Select(Game::Behaviours::DigitElement* tile) { input->OnDigitSelected(tile); }
    // One accepted move a op b between the first tiles showing them.
    bool Move(int a, Game::Behaviours::OperationMode op, int b) {
        auto* one = TileWith(a);
        auto* two = one ? TileAfter(one, b) : nullptr;
        if (!one || !two) return false;
        if (input->SelectedDigit() != one) input->OnDigitSelected(one);
        input->OnOperatorSelected(operators[static_cast<size_t>(op)]);
        const int before = input->MoveCount();
        input->OnDigitSelected(two);
        return input->MoveCount() == before + 1;
    }
    int Target() const { return board->Data() ? board->Data()->TargetNumber : 0; }

    Game::Behaviours::LevelEntity* board = nullptr;
    Game::Behaviours::LevelExtension_Input* input = nullptr;
    Game::Controllers::LevelController* controller = nullptr;
    Game::Behaviours::StarController* stars = nullptr;
    Game::Behaviours::LevelEndFlow* flow = nullptr;  // the popups that follow the board's end of level
    std::vector<Game::Behaviours::DigitElement*> tiles;
    std::vector<Game::Behaviours::OperatorElement*> operators;

private:
    Game::Behaviours::DigitElement* TileAfter(Game::Behaviours::DigitElement* other, int number) const {
        for (auto* tile : tiles)
            if (tile != other && tile->gameObject().ActiveSelf() && tile->Number() == number) return tile;
        return nullptr;
    }
};

// A button object (with a raycast image) under parent.
inline Platform::Button* MakeButton(const std::string& name, Platform::GameObject* parent = nullptr) {
    return Platform::GameObject::Create(name, parent)->AddComponent<Platform::Button>();
}

}  // namespace TestSupport
