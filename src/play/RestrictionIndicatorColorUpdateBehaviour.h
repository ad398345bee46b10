#pragma once

#include <vector>

#include "framework/adjustors/TweenAdjustor.h"
#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Ref.h"
#include "platform/math/Color.h"
#include "platform/tween/Ease.h"

namespace Platform {
class GameObject;
class Graphic;
}  // namespace Platform

namespace Game::Behaviours {

// Steps the colours of a limit's display (moves or seconds left) through a
// palette as the remaining share shrinks: with n stages, the next stage
// starts below (n - 1 - current) / n, one stage per update at most.
class RestrictionIndicatorColorUpdateBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    std::vector<Platform::Color> _colors;           // one per stage, for the primary graphics
    std::vector<Platform::Color> _secondaryColors;  // for the secondary graphics
    std::vector<Platform::Color> _textColors;       // for the texts
    std::vector<Platform::Ref<Platform::Graphic>> _primaryImages;
    std::vector<Platform::Ref<Platform::Graphic>> _secondaryImages;
    std::vector<Platform::Ref<Platform::Graphic>> _texts;
    // Shown in the last stage only: the warning says itself in a sign, not in colour alone.
    std::vector<Platform::Ref<Platform::GameObject>> _warningMarks;
    float _duration = 0.3f;
    Platform::Ease _ease = Platform::Ease::OutQuad;
    // ----

    int CurrentIndex() const { return _currentIndex; }

    virtual void UpdateRate(float rate);
    void ChangeColor(int index, bool updateDirectly);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { _tweens.Kill(); }

    int StageCount() const { return static_cast<int>(_colors.size()); }

    Platform::ConnectionSet _live;  // the limit followed, filled by the derived OnEnable

private:
    void Paint(const std::vector<Platform::Ref<Platform::Graphic>>& graphics,
               const std::vector<Platform::Color>& colors, int index, bool updateDirectly);

    int _currentIndex = 0;
    float _interval = 1.0f;
    Generics::Adjustors::TweenAdjustor _tweens;
};

class MoveCounterBehaviour;
class CountdownBehaviour;

// Stages by remaining moves / the level's budget.
class MovesColorUpdateBehaviour : public RestrictionIndicatorColorUpdateBehaviour {
public:
    // ---- set in the scene ----
    Platform::Ref<MoveCounterBehaviour> _movesCounterBehaviour;
    // ----

    void OnMoveCountChanged(int moves);

protected:
    void OnEnable() override;
};

// Stages by whole remaining seconds / the level's time.
class CountdownColorUpdateBehaviour : public RestrictionIndicatorColorUpdateBehaviour {
public:
    // ---- set in the scene ----
    Platform::Ref<CountdownBehaviour> _countdownBehaviour;
    // ----

    void OnCountdownUpdated(int seconds);

protected:
    void OnEnable() override;
};

}  // namespace Game::Behaviours
