#pragma once

#include "hints/SlidingPanelBehaviour.h"
#include "record/LevelHintState.h"

namespace Game::Behaviours {

class LevelEntity;

// The hint panel: the steps of the level's stored solution, one row each
// ("HintStep1".."HintStep5"), revealed up to the mode's stored count, the
// next one offered for a Hint booster, the rest locked. The first opening on
// a level reveals half the steps and records the level in the mode's hint
// state, which is what marks the hint as paid for that level.
class HintElementBehaviour : public SlidingPanelBehaviour {
public:
    // ---- set in the scene ----
    Platform::Ref<LevelEntity> _level;
    Platform::Ref<Platform::GameObject> _stepTemplate;      // a HintStepElementBehaviour
    Platform::Ref<Platform::GameObject> _nextStepTemplate;  // a NextHintStepElementBehaviour
    Platform::Ref<Platform::GameObject> _lockedTemplate;    // a HintStepElementBehaviour
    // ----

    const Models::LevelHintState& LevelHintState() const { return _levelHintState; }

    void OnNextHintUnlocked();

protected:
    void PopulateSteps() override;
    const char* BannerReason() const override { return "Hint"; }

private:
    Models::LevelHintState _levelHintState;
};

}  // namespace Game::Behaviours
