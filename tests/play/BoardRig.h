/*
 * Builds a small playable board for tests without a screen, and offers taps and whole moves as
 * single calls. The constructor wires the tiles, operators, input and blocker under an inactive
 * root. Start then switches the root on, and one of the Place calls hands the board its level.
 * From there a test drives everything through Tap or Move, which go through the same elements a
 * player touches, and lets time pass with the engine harness. Since the tween update hangs on the
 * engine's frames, nothing slides or merges until the harness advances.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "levels/LevelData.h"
#include "levels/LevelData_Move.h"
#include "levels/LevelData_Time.h"
#include "platform/engine/EngineHarness.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Graphic.h"
#include "play/BoardInputBlocker.h"
#include "play/DigitElement.h"
#include "play/LevelEntity.h"
#include "play/LevelExtension_Input.h"
#include "play/MergeAnimationBehaviour.h"
#include "play/MoveBehaviour.h"
#include "play/OperatorElement.h"
#include "play/WrongAnimationAnimationBehaviour.h"
#include "record/AppData.h"

namespace PlayTest {

using namespace Game::Behaviours;
using Platform::GameObject;

// A headless engine whose frames drive the tweens, a fresh player record in
// memory, and the board: six tiles 300 apart, four operators, a blocker.
// Built inactive and switched on once every reference is set, as a scene is.
class BoardRig {
public:
    // The members are initialised before this body runs, so the in-memory preferences are already
    // in place when the record is reset, and the engine exists before the first object is created.
    BoardRig() {
        Essentials::Controllers::AppData::ResetForTests();
        tweens = h.engine.AddPhaseHook(Platform::FramePhase::Tweens, [] {
            Platform::TweenManager::Update(Platform::Time::deltaTime(), Platform::Time::unscaledDeltaTime());
        });
        root = GameObject::Create("Board");
        root->SetActive(false);
        board = root->AddComponent<LevelEntity>();
        input = root->AddComponent<LevelExtension_Input>();
        for (int i = 0; i < 6; ++i) {
            GameObject* go = GameObject::Create("Digit" + std::to_string(i), root);
            // The column is i % 3 and the row i / 3, so tile 4 sits at (300, 300).
            go->transform().SetAnchoredPosition(
                {300.0f * static_cast<float>(i % 3), 300.0f * static_cast<float>(i / 3)});
            go->AddComponent<Platform::Image>();
            DigitElement* tile = go->AddComponent<DigitElement>();
            GameObject* label = GameObject::Create("Label", go);
            tile->_text = label->AddComponent<Platform::Text>();
            tile->_moveBehaviour = go->AddComponent<MoveBehaviour>();
            tile->_mergeExtension = go->AddComponent<MergeAnimationBehaviour>();
            tile->_wrongOperationAnimation = go->AddComponent<WrongAnimationAnimationBehaviour>();
            tiles[static_cast<size_t>(i)] = tile;
            board->_digitEntities.emplace_back(tile);
        }
        // Op() indexes the operators by enum value, so this order must match the numbering of
        // OperationMode from 0.
        const OperationMode modes[] = {OperationMode::Add, OperationMode::Substract, OperationMode::Multiply,
                                       OperationMode::Divide};
        for (int i = 0; i < 4; ++i) {
            GameObject* go = GameObject::Create("Operator" + std::to_string(i), root);
            go->AddComponent<Platform::Image>();
            OperatorElement* op = go->AddComponent<OperatorElement>();
            op->_operationMode = modes[i];
            op->_wrongOperationAnimation = go->AddComponent<WrongAnimationAnimationBehaviour>();
            ops[static_cast<size_t>(i)] = op;
            board->_operators.emplace_back(op);
        }
        blocker = GameObject::Create("Blocker", root);
        blocker->SetActive(false);
        blockReasons = root->AddComponent<BoardInputBlocker>();
        blockReasons->_blocker = blocker;
        board->_input = input;
        input->_level = board;
        input->_inputBlocker = blockReasons;
    }

    // This body runs before the members go, so the board still exists while its tweens are killed.
    // The time scale is shared by the whole process; without putting it back, a test that ended
    // frozen would leave the next one at 0.
    ~BoardRig() {
        Platform::TweenManager::KillAll();
        Platform::Time::SetTimeScale(1.0f);
        tweens.Disconnect();
    }

    BoardRig(const BoardRig&) = delete;
    BoardRig& operator=(const BoardRig&) = delete;

    // Everything set: the board comes alive.
    void Start() { root->SetActive(true); }

    void Place(int target, std::vector<int> digits, bool reload = false) {
        board->Set(std::make_shared<LevelData>(target, std::move(digits), "solution"), reload);
    }
    // Budget and mode are filled in before the data is handed over, so the board never receives a
    // half-described level.
    void PlaceMoves(int target, std::vector<int> digits, int budget) {
        auto data = std::make_shared<Game::Models::LevelData_Move>(LevelData(target, std::move(digits), "s"));
        data->MoveCount = budget;
        data->Mode = GameMode::Moves;
        board->Set(data, false);
    }
    void PlaceTimed(int target, std::vector<int> digits, float seconds) {
        auto data = std::make_shared<Game::Models::LevelData_Time>(LevelData(target, std::move(digits), "s"));
        data->Time = seconds;
        data->Mode = GameMode::Countdown;
        board->Set(data, false);
    }

    DigitElement* Tile(int slot) const { return tiles[static_cast<size_t>(slot)]; }
    OperatorElement* Op(OperationMode mode) const { return ops[static_cast<size_t>(mode)]; }
    void Tap(ButtonElement* element) { element->PerformTap(); }
    // a (op) b by taps (a result already selected is not tapped again), then
    // time for the slide and the merge.
    void Move(int slotA, OperationMode mode, int slotB, bool settle = true) {
        // In a chain such as Move(2, Add, 3) then Move(3, Add, 4), the first result is left
        // selected in slot 3, so the second move starts with the operator.
        if (SelectedSlot() != slotA) Tap(Tile(slotA));
        Tap(Op(mode));
        Tap(Tile(slotB));
        // With settle false the caller is left right after the second tap, with the slide still to
        // run, and can check the states in between.
        if (settle) h.Advance(1.0);
    }
    // Numbers of the shown tiles in slot order, -1 for hidden ones.
    std::vector<int> Numbers() const {
        std::vector<int> out;
        for (DigitElement* t : tiles) out.push_back(t->gameObject().ActiveSelf() ? t->Number() : -1);
        return out;
    }
    int SelectedSlot() const {
        // With nothing selected the pointer matches none of the six tiles and the result is -1,
        // which differs from any slot, so Move taps its first tile.
        for (size_t i = 0; i < tiles.size(); ++i)
            if (input->SelectedDigit() == tiles[i]) return static_cast<int>(i);
        return -1;
    }

    // The player record goes after the scene, which may hold on to its stats.
    struct RecordReset {
        // Members are destroyed in reverse order, so the first one declared goes last, after the
        // engine and the preferences. A member declared above this one would outlive the reset.
        ~RecordReset() { Essentials::Controllers::AppData::ResetForTests(); }
    } recordReset;
    Platform::ScopedPlayerPrefs prefs{std::make_shared<Platform::MemoryPreferenceStore>()};
    Platform::EngineHarness h;
    Platform::ScopedConnection tweens;
    GameObject* root = nullptr;
    LevelEntity* board = nullptr;
    LevelExtension_Input* input = nullptr;
    std::array<DigitElement*, 6> tiles{};
    std::array<OperatorElement*, 4> ops{};
    GameObject* blocker = nullptr;
    BoardInputBlocker* blockReasons = nullptr;
};

}  // namespace PlayTest
