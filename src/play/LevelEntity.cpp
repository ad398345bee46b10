/*
 * Puts a level on the board and reports its end. Set swaps the mode layouts, stops leftover
 * animations, resets the tiles and only then raises Updated, so listeners find the board already
 * filled. Both Set and Complete advance the revision, which delayed work compares with the value
 * it captured earlier to learn whether its level is still running.
 */
#include "play/LevelEntity.h"

#include <string>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "play/DigitElement.h"
#include "play/LevelExtension_Input.h"
#include "play/MergeAnimationBehaviour.h"
#include "play/MoveBehaviour.h"
#include "play/OperatorElement.h"
#include "play/WrongAnimationAnimationBehaviour.h"

namespace Game::Behaviours {

void LevelEntity::Awake() {
    ClearModes();
}

// A mode with no entry, or whose layout reference is empty, is passed over silently, so a mode
// needs no layout of its own.
void LevelEntity::ToggleMode(GameMode mode, bool value) {
    const auto it = _modeLayoutUpdaters.find(mode);
    if (it == _modeLayoutUpdaters.end()) return;
    if (ModeLayoutUpdater* layout = it->second.Get()) {
        if (value)
            layout->Enter();
        else
            layout->Exit();
    }
}

void LevelEntity::ClearModes() {
    for (auto& [mode, layout] : _modeLayoutUpdaters)
        if (ModeLayoutUpdater* l = layout.Get()) l->Exit();
}

void LevelEntity::Set(std::shared_ptr<LevelData> levelData, bool reload) {
    // Returning before the revision moves keeps the current level, and a completion already
    // scheduled for it, in force.
    if (!levelData) {
        Platform::Log::Error("No level to place on the board");
        return;
    }
    ++_revision;
    // _data still holds the previous level here, so its layout has to exit before the pointer is
    // replaced.
    if (_data) ToggleMode(_data->Mode, false);
    _data = std::move(levelData);
    ToggleMode(_data->Mode, true);
    Platform::Log::Debug("Solution: " + _data->Solution);

    // What the last level still had in flight would land on this one.
    StopTileAnimations();
    for (size_t i = 0; i < _digitEntities.size(); ++i) {
        DigitElement* tile = _digitEntities[i].Get();
        if (!tile) continue;
        // Slots past the level's digits are hidden and hold -1: with six tiles and four digits,
        // slots 4 and 5 are switched off.
        const bool present = i < _data->Digits.size();
        tile->transform().SetAnchoredPosition(tile->DefaultPoint());
        tile->transform().SetLocalScale({1.0f, 1.0f});
        tile->gameObject().SetActive(present);
        tile->SetHighlight(false);
        tile->SetInteractable(true);
        tile->Set(present ? _data->Digits[i] : -1);
    }
    Updated.Raise(reload);
}

void LevelEntity::StopTileAnimations() {
    bool slid = false;
    bool shook = false;
    for (const auto& slot : _digitEntities) {
        DigitElement* tile = slot.Get();
        if (!tile) continue;
        if (MoveBehaviour* move = tile->MoveExtension(); move && move->IsMoving()) {
            slid = true;
            move->Stop();
        }
        if (MergeAnimationBehaviour* merge = tile->MergeExtension()) merge->Stop();
        if (WrongAnimationAnimationBehaviour* shake = tile->WrongAnimation(); shake && shake->IsAnimating()) {
            shook = true;
            shake->Stop();
        }
    }
    for (const auto& slot : _operators) {
        OperatorElement* op = slot.Get();
        if (!op) continue;
        if (WrongAnimationAnimationBehaviour* shake = op->WrongAnimation(); shake && shake->IsAnimating()) {
            shook = true;
            shake->Stop();
        }
    }
    // Operate disables the operators and the skip button for the slide, and Arrive enables them
    // again. A stopped slide never gets to Arrive, so both are enabled here.
    if (slid) {
        for (const auto& slot : _operators)
            if (OperatorElement* op = slot.Get()) op->SetInteractable(true);
        if (Platform::Component* skip = _skipButton.Get()) skip->SetEnabled(true);
    }
    if (shook)
        if (LevelExtension_Input* input = _input.Get()) input->SetInputBlockState(false);
}

// A selected tile showing 0 gives the same answer as no selection or no input, so callers cannot
// tell these apart.
int LevelEntity::SelectedNumber() const {
    const LevelExtension_Input* input = _input.Get();
    const DigitElement* selected = input ? input->SelectedDigit() : nullptr;
    return selected ? selected->Number() : 0;
}

void LevelEntity::Complete(bool success) {
    _currentSuccessState = success;
    ++_revision;
    Completed.Raise(success);
}

void LevelEntity::OpenGameEndPopups() {
    GameEndPopupsRequested.Raise();
}

}  // namespace Game::Behaviours
