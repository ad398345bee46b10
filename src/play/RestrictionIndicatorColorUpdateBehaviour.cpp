/*
 * Turns the remaining share of a limit into a colour stage and paints three groups of graphics for
 * it. Enabling goes back to stage 0; the derived classes then subscribe to a move counter or a
 * countdown, divide its value by the total and pass the share to UpdateRate. UpdateRate only ever
 * steps forward, and ChangeColor applies the stage, at once or through tweens kept in _tweens.
 */
#include "play/RestrictionIndicatorColorUpdateBehaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"
#include "play/CountdownBehaviour.h"
#include "play/MoveCounterBehaviour.h"

namespace Game::Behaviours {

void RestrictionIndicatorColorUpdateBehaviour::Awake() {
    // The share of the limit that one stage covers, so 4 colours give 0.25. An empty palette takes
    // 1 and avoids a division by zero.
    _interval = StageCount() > 0 ? 1.0f / static_cast<float>(StageCount()) : 1.0f;
}

void RestrictionIndicatorColorUpdateBehaviour::OnEnable() {
    _currentIndex = 0;
    ChangeColor(0, true);
}

void RestrictionIndicatorColorUpdateBehaviour::OnDisable() {
    _live.Clear();
    _tweens.Kill();
}

void RestrictionIndicatorColorUpdateBehaviour::UpdateRate(float rate) {
    const int n = StageCount();
    if (_currentIndex >= n - 1) return;
    // With 4 stages, stage 0 ends below 0.75, stage 1 below 0.5 and stage 2 below 0.25; a share of
    // exactly 0.75 stays in stage 0. A drop from 1 to 0.1 in one update still advances a single
    // stage, and the following updates catch up.
    if (rate < _interval * static_cast<float>(n - 1 - _currentIndex)) {
        ++_currentIndex;
        ChangeColor(_currentIndex, false);
    }
}

void RestrictionIndicatorColorUpdateBehaviour::ChangeColor(int index, bool updateDirectly) {
    // Fades still running are ended first, or they would go on writing the older colour over the
    // new one.
    _tweens.Kill();
    Paint(_primaryImages, _colors, index, updateDirectly);
    Paint(_secondaryImages, _secondaryColors, index, updateDirectly);
    Paint(_texts, _textColors, index, updateDirectly);
    // A palette with a single colour has no later stage to warn about, so its marks stay hidden.
    const bool warning = StageCount() > 1 && index == StageCount() - 1;
    for (const auto& mark : _warningMarks)
        if (Platform::GameObject* object = mark.Get()) object->SetActive(warning);
}

void RestrictionIndicatorColorUpdateBehaviour::Paint(
    const std::vector<Platform::Ref<Platform::Graphic>>& graphics, const std::vector<Platform::Color>& colors,
    int index, bool updateDirectly) {
    // The check is against this group's own palette: one shorter than _colors leaves its graphics
    // in the colour they already have.
    if (index < 0 || static_cast<size_t>(index) >= colors.size()) return;
    const Platform::Color color = colors[static_cast<size_t>(index)];
    for (const auto& ref : graphics) {
        Platform::Graphic* graphic = ref.Get();
        if (!graphic) continue;
        if (updateDirectly) {
            graphic->SetColor(color);
            continue;
        }
        // The tween runs on after this call, so its callbacks hold a handle and test it at each
        // read and write.
        Platform::Ref<Platform::Graphic> weak(graphic);
        _tweens += Platform::Tweens::Tint(
                       graphic, [weak] { return weak ? weak->GetColor() : Platform::Color{}; },
                       [weak](Platform::Color c) {
                           if (weak) weak->SetColor(c);
                       },
                       color, _duration)
                       .SetEase(_ease);
    }
}

void MovesColorUpdateBehaviour::OnEnable() {
    // The base call resets the stage before the subscription, so the first event steps on from
    // stage 0.
    RestrictionIndicatorColorUpdateBehaviour::OnEnable();
    if (MoveCounterBehaviour* counter = _movesCounterBehaviour.Get())
        _live += counter->MoveCountChanged.Subscribe(this, &MovesColorUpdateBehaviour::OnMoveCountChanged);
}

void MovesColorUpdateBehaviour::OnMoveCountChanged(int moves) {
    const MoveCounterBehaviour* counter = _movesCounterBehaviour.Get();
    if (!counter || counter->TotalMoves() <= 0) return;
    UpdateRate(static_cast<float>(moves) / static_cast<float>(counter->TotalMoves()));
}

void CountdownColorUpdateBehaviour::OnEnable() {
    RestrictionIndicatorColorUpdateBehaviour::OnEnable();
    if (CountdownBehaviour* countdown = _countdownBehaviour.Get())
        _live +=
            countdown->CountdownUpdated.Subscribe(this, &CountdownColorUpdateBehaviour::OnCountdownUpdated);
}

void CountdownColorUpdateBehaviour::OnCountdownUpdated(int seconds) {
    const CountdownBehaviour* countdown = _countdownBehaviour.Get();
    if (!countdown || countdown->TotalTime() <= 0.0f) return;
    UpdateRate(static_cast<float>(seconds) / countdown->TotalTime());
}

}  // namespace Game::Behaviours
