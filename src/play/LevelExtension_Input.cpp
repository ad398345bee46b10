/*
 * Turns taps on tiles and operators into moves on the board and keeps what is needed to undo them.
 * A tap either changes the selection or, with an operator chosen, goes through Operate, which
 * saves a snapshot, starts the slide and leaves the new number to Arrive. Rollback stops running
 * animations and rewrites the board from the latest snapshot. Selection, operator, history and
 * solution steps are shared by these paths, and placing a level clears them. Other behaviours
 * follow along through the events, so the state is changed before an event is raised.
 */
#include "play/LevelExtension_Input.h"

#include "play/BoardInputBlocker.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "play/DigitElement.h"
#include "play/LevelEntity.h"
#include "play/MergeAnimationBehaviour.h"
#include "play/MoveBehaviour.h"
#include "play/OperatorElement.h"
#include "play/TileArithmetic.h"
#include "play/WrongAnimationAnimationBehaviour.h"

namespace Game::Behaviours {

// Every subscription goes into _live, which OnDisable clears; otherwise disabling and enabling
// again would handle each tap twice. Without a level nothing is subscribed.
void LevelExtension_Input::OnEnable() {
    LevelEntity* level = _level.Get();
    if (!level) return;
    for (const auto& digit : level->DigitEntities())
        if (DigitElement* d = digit.Get())
            _live += d->Selected.Subscribe(this, &LevelExtension_Input::OnDigitSelected);
    for (const auto& op : level->Operators())
        if (OperatorElement* o = op.Get())
            _live += o->Selected.Subscribe(this, &LevelExtension_Input::OnOperatorSelected);
    _live += level->Updated.Subscribe(this, &LevelExtension_Input::OnLevelInitialize);
}

void LevelExtension_Input::OnDisable() {
    _live.Clear();
}

bool LevelExtension_Input::InputBlocked() const {
    const BoardInputBlocker* blocker = _inputBlocker.Get();
    return blocker && blocker->IsHeld();
}

// ---- selection ----

void LevelExtension_Input::Select(DigitElement* tile, bool byTap) {
    // The old connection goes first, even for a null tile, so sliding off a formerly selected tile
    // can't cancel the new selection.
    _cancel.Disconnect();
    _selectedDigit = tile;
    if (!tile) return;
    // Only a tap-selected tile cancels by sliding off it; one selected by a
    // merge or an undo does not.
    if (byTap) _cancel = tile->Exit.Subscribe(this, &LevelExtension_Input::OnSelectionCanceled);
    tile->gameObject().SetAsLastSibling();
}

// Raises no OperatorChanged: that event is kept for taps on operators, and a move, a cancel or a
// new level clears the choice silently.
void LevelExtension_Input::ClearOperator() {
    if (OperatorElement* op = _operator.Get()) op->SetHighlight(false);
    _operator.Reset();
}

void LevelExtension_Input::OnDigitSelected(ButtonElement* button) {
    auto* tile = dynamic_cast<DigitElement*>(button);
    if (!tile) return;
    DigitElement* selected = _selectedDigit.Get();
    if (!selected) {
        Select(tile, true);
        ActiveDigitChanged.Raise(tile);
        return;
    }
    // A second tap on the selected tile deselects it, and the chosen operator goes with it.
    if (tile == selected) {
        OnSelectionCanceled(tile);
        return;
    }
    if (_operator) {
        if (!Operate(selected, tile)) {
            // The block must come before the animation: without an operator shake the attempt
            // finishes inside the call and lifts the block, and blocking afterwards would leave
            // the board locked.
            SetInputBlockState(true);
            AnimateWrongAnimationAttempt(tile);
        }
        return;
    }
    ToggleOperators(true);
    selected->SetHighlight(false);
    Select(tile, true);
    ActiveDigitChanged.Raise(tile);
}

void LevelExtension_Input::OnOperatorSelected(ButtonElement* button) {
    auto* op = dynamic_cast<OperatorElement*>(button);
    if (!op) return;
    // One operator at a time: the earlier one loses its highlight, and tapping it again only
    // switches it off. A different operator falls through and replaces it.
    if (OperatorElement* chosen = _operator.Get()) {
        chosen->SetHighlight(false);
        if (chosen == op) {
            _operator.Reset();
            OperatorChanged.Raise(nullptr);
            return;
        }
    }
    if (!_selectedDigit) {
        // Nothing to apply it to: the operator shakes and the wrong-move
        // sound plays, so the tap is not lost without a sign.
        _operator.Reset();
        op->SetHighlight(false);
        _wrongSound.Play();
        if (auto* shake = op->WrongAnimation()) shake->Animate();
        return;
    }
    _operator = op;  // its highlight stays on from the press
    OperatorChanged.Raise(op);
}

// Reached by a second tap on the selected tile or by sliding off a tap-selected one. The argument
// is ignored, since the current selection is what gets dropped.
void LevelExtension_Input::OnSelectionCanceled(ButtonElement*) {
    if (DigitElement* selected = _selectedDigit.Get()) {
        _cancel.Disconnect();
        selected->SetHighlight(false);
        _selectedDigit.Reset();
    }
    ClearOperator();
    ActiveDigitChanged.Raise(nullptr);
}

// ---- moves ----

bool LevelExtension_Input::Operate(DigitElement* one, DigitElement* two) {
    OperatorElement* op = _operator.Get();
    if (!one || !two || one == two || !op) return false;
    _firstMoveMade = true;
    const int a = one->Number();
    const int b = two->Number();
    const std::optional<int> result = TileArithmetic::Apply(op->Mode(), a, b);
    // A refused calculation leaves here before the snapshot, the count and the steps, so there is
    // nothing to undo and tile and operator stay chosen for another try.
    if (!result) return false;

    // The snapshot has to precede every change. If 3 in slot 0 is added to 5 in slot 1, it keeps
    // 3, 5 and selected slot 0, while after arrival slot 0 is hidden and slot 1 shows 8.
    RecordState();
    ++_moveCount;
    one->SetInteractable(false);
    two->SetInteractable(false);
    SetSkipButton(false);
    _solutionSteps.emplace_back(a, b, op->Mode(), *result);
    ToggleOperators(false);
    // Arrive runs after the slide, so the tiles are held as Refs and looked up again there, where
    // either may have become null.
    Platform::Ref<DigitElement> first(one);
    Platform::Ref<DigitElement> second(two);
    const int value = *result;
    auto arrive = [this, first, second, value] { Arrive(first, second, value); };
    if (MoveBehaviour* move = one->MoveExtension())
        move->Move(two->transform().AnchoredPosition(), std::move(arrive));
    ClearOperator();
    OperationMade.Raise();
    // Without a slide the tile arrives at once, after the move was announced.
    if (!one->MoveExtension()) Arrive(first, second, value);
    return true;
}

void LevelExtension_Input::Arrive(Platform::Ref<DigitElement> one, Platform::Ref<DigitElement> two,
                                  int result) {
    // Second half of a move, undoing the locks Operate set: operators and skip button come back
    // here, the receiving tile once its pop has ended. The mover stays hidden until an undo or a
    // new level.
    ToggleOperators(true);
    DigitElement* target = two.Get();
    if (DigitElement* mover = one.Get()) mover->gameObject().SetActive(false);
    if (!target) {
        SetSkipButton(true);
        return;
    }
    // The result is written before ActiveDigitChanged, so listeners that compare the selected tile
    // with the target read the merged number and not the old one.
    target->Set(result);
    if (_selectedDigit && _selectedDigit == one) {
        target->SetHighlight(true);
        Select(target, false);
        ActiveDigitChanged.Raise(target);
    } else {
        // The player picked another tile during the slide; that selection stands.
        target->SetHighlight(false);
    }
    // Looked up afresh because the listeners of ActiveDigitChanged have run in between.
    if (DigitElement* merged = two.Get()) {
        if (MergeAnimationBehaviour* merge = merged->MergeExtension()) {
            merge->PlayAnimation([two] {
                if (DigitElement* d = two.Get()) d->SetInteractable(true);
            });
        } else {
            merged->SetInteractable(true);
        }
    }
    SetSkipButton(true);
}

void LevelExtension_Input::AnimateWrongAnimationAttempt(DigitElement* secondDigit) {
    _wrongSound.Play();
    Platform::Ref<DigitElement> tapped(secondDigit);
    // Ends the attempt exactly once, after the operator's shake or at once when there is none. The
    // selected tile and the operator stay chosen, so only the tapped tile loses its highlight.
    auto finish = [this, tapped] {
        if (DigitElement* d = tapped.Get()) d->SetHighlight(false);
        SetInputBlockState(false);
    };
    if (DigitElement* selected = _selectedDigit.Get())
        if (auto* shake = selected->WrongAnimation()) shake->Animate();
    if (secondDigit)
        if (auto* shake = secondDigit->WrongAnimation()) shake->Animate();
    OperatorElement* op = _operator.Get();
    if (auto* shake = op ? op->WrongAnimation() : nullptr) {
        shake->Animate(std::move(finish));
    } else {
        finish();
    }
}

void LevelExtension_Input::RecordState() {
    Models::StateHistory state;
    if (LevelEntity* level = _level.Get()) {
        for (const auto& slot : level->DigitEntities()) {
            const DigitElement* tile = slot.Get();
            // One entry per slot, in slot order, with -1 for a hidden or absent tile: 3, hidden, 8
            // is stored as 3, -1, 8.
            state.Digits.push_back(tile && tile->gameObject().ActiveSelf() ? tile->Number() : -1);
        }
    }
    state.SelectedDigit = SlotOf(_selectedDigit.Get());
    _history.push_back(std::move(state));
}

bool LevelExtension_Input::Rollback() {
    if (_history.empty()) return false;
    LevelEntity* level = _level.Get();
    // A slide still on its way would land on the restored board.
    if (level) level->StopTileAnimations();
    // Moved out before pop_back, which destroys the stored entry.
    const Models::StateHistory state = std::move(_history.back());
    _history.pop_back();
    _cancel.Disconnect();
    DigitElement* chosen = nullptr;
    if (level) {
        const auto& tiles = level->DigitEntities();
        for (size_t i = 0; i < tiles.size(); ++i) {
            DigitElement* tile = tiles[i].Get();
            if (!tile) continue;
            // A slot the snapshot doesn't cover counts as -1 and is hidden.
            const int number = i < state.Digits.size() ? state.Digits[i] : -1;
            tile->gameObject().SetActive(number != -1);
            // Needed for all tiles: a move disables two of them, and stopping its slide or pop
            // also drops the completion that would enable the receiver again.
            tile->SetInteractable(true);
            tile->transform().SetAnchoredPosition(tile->DefaultPoint());
            tile->Set(number);
            if (static_cast<int>(i) == state.SelectedDigit) {
                chosen = tile;
            } else {
                tile->SetHighlight(false);
            }
        }
    }
    _selectedDigit.Reset();
    if (chosen) {
        // Selected as not tapped, so sliding off the restored tile doesn't cancel it.
        Select(chosen, false);
        ActiveDigitChanged.Raise(chosen);
        chosen->SetHighlight(true);
    } else {
        ActiveDigitChanged.Raise(nullptr);
    }
    // Operate adds one step with each snapshot, so both lists shrink together.
    if (!_solutionSteps.empty()) _solutionSteps.pop_back();
    RolledBack.Raise();
    return true;
}

void LevelExtension_Input::ToggleOperators(bool state) {
    if (LevelEntity* level = _level.Get())
        for (const auto& op : level->Operators())
            if (OperatorElement* o = op.Get()) o->SetInteractable(state);
}

void LevelExtension_Input::SetInputBlockState(bool block) {
    if (BoardInputBlocker* blocker = _inputBlocker.Get()) blocker->Hold(block, "WrongMove");
}

// Runs after each placement, reloads included. Clearing the history keeps an undo from writing the
// previous level's numbers onto the new board.
void LevelExtension_Input::OnLevelInitialize(bool) {
    _moveCount = 0;
    _firstMoveMade = false;
    ClearOperator();
    if (_selectedDigit) {
        _cancel.Disconnect();
        _selectedDigit.Reset();
        ActiveDigitChanged.Raise(nullptr);
    }
    _history.clear();
    _solutionSteps.clear();
}

// Returns -1 for no tile or one not on the board; Rollback then matches no slot and restores the
// board without a selection.
int LevelExtension_Input::SlotOf(const DigitElement* tile) const {
    const LevelEntity* level = _level.Get();
    if (!tile || !level) return -1;
    const auto& tiles = level->DigitEntities();
    for (size_t i = 0; i < tiles.size(); ++i)
        if (tiles[i].Get() == tile) return static_cast<int>(i);
    return -1;
}

void LevelExtension_Input::SetSkipButton(bool on) {
    if (LevelEntity* level = _level.Get())
        if (Platform::Component* skip = level->SkipButton()) skip->SetEnabled(on);
}

}  // namespace Game::Behaviours
