#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Button;
class Text;
}  // namespace Platform

namespace Game::Behaviours {

class LevelEntity;
class PanelBehaviour;
class StarDisplayBehaviour;

// The end of a shared level, which records nothing: after a success the
// stars, the number and the difference with sharing and "Back to my game";
// after a failure "Try again" (free) and "Back to my game".
class SharedLevelEndPopup : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<LevelEntity> _level;
    Platform::Ref<Platform::Text> _titleText;
    Platform::Ref<Platform::GameObject> _resultGroup;  // stars, number, difference, share: success only
    Platform::Ref<Platform::Text> _yourScoreText;
    Platform::Ref<Platform::Text> _diferenceText;
    Platform::Ref<StarDisplayBehaviour> _starsElement;
    Platform::Ref<Platform::GameObject> _failGroup;  // the message and try again: failure only
    Platform::Ref<Platform::Button> _tryAgainButton;
    Platform::Ref<Platform::Button> _backButton;
    Platform::Ref<PanelBehaviour> _popupBehaviour;
    // ----

    PanelBehaviour* PopupBehaviour() const { return _popupBehaviour.Get(); }

    void Show(bool success, int selectedNumber);
    void OnTryAgain();
    void OnBack();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
