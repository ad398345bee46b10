#pragma once

#include "hints/BoosterButtonBehaviour.h"
#include "platform/engine/ConnectionSet.h"
#include "record/LevelHintState.h"

namespace Game::Behaviours {

class LevelEntity;

// Hint: opens the hint panel of the level in play. One payment opens it for
// the level (the panel records the level in the mode's stored hint state),
// so reopening it is free, without a price, until another level; the count
// of Hints held stays on it, as the panel spends them on further steps.
class HintButtonBehaviour : public BoosterButtonBehaviour {
public:
    // ---- set in the scene ----
    Platform::Ref<LevelEntity> _level;
    Platform::Ref<Platform::GameObject> _hintPopup;  // the hint panel
    // ----

    // The stored hint state of the mode belongs to the level in play.
    bool UsedForThisLevel() const;

    void OnClick() override;
    void UpdateView() override;
    void OnLevelUpdated(bool reload);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void UseBooster() override;

private:
    void ShowPanel();

    Models::LevelHintState _levelHintState;
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
