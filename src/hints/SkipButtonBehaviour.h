#pragma once

#include "hints/BoosterButtonBehaviour.h"
#include "platform/engine/ConnectionSet.h"

namespace Game::Behaviours {

class LevelEntity;
class LevelExtension_CompleteOnReach;
class LevelExtension_Input;
class LevelSolverBehaviour;

// Skip: the solver plays the level's solution on the board and the level
// ends as a perfect success. Reaching the target does not complete the level
// during the solve (the solve completes it once), and does again after it.
class SkipButtonBehaviour : public BoosterButtonBehaviour {
public:
    // ---- set in the scene ----
    Platform::Ref<LevelEntity> _level;
    Platform::Ref<LevelExtension_Input> _levelInput;
    Platform::Ref<LevelSolverBehaviour> _levelSolver;
    Platform::Ref<LevelExtension_CompleteOnReach> _autoComplete;
    // ----

protected:
    void OnEnable() override;
    void OnDisable() override;
    void UseBooster() override;

private:
    void SetAutoComplete(bool on);
    void OnSolved(int revision);
    void OnLevelUpdated(bool reload);

    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
