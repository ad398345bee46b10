#pragma once

#include <memory>

#include "levels/PassOffsets.h"
#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Button;
}

namespace Game::Behaviours {

class DigitElement;
class LevelEntity;
class LevelExtension_Input;

// Ends the level with the selected number once it is close enough to the
// target to earn a star; shows its active look only then.
class SubmitButtonBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    std::shared_ptr<Models::PassOffsets> _offsets;
    Platform::Ref<LevelEntity> _level;
    Platform::Ref<LevelExtension_Input> _levelInput;
    Platform::Ref<Platform::Button> _button;
    Platform::Ref<Platform::GameObject> _deactiveButton;
    Platform::Ref<Platform::GameObject> _activeButton;
    // ----

    // Hides the look shown so far and shows this one.
    void SetActiveButton(Platform::GameObject* look);
    bool IsActive() const;
    void Toggle(bool value);
    void OnActiveDigitChanged(DigitElement* selected);
    void OnClick();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Ref<Platform::GameObject> _currentButton;
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
