#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {

class LevelEntity;

// The invitation to open the chapter progress map: shown on Classic chapter
// 2, level 1 while the player has not opened the map since reaching it, and
// gone for good (a flag in the preference store) once the map opens.
class ProgressClickTutorialBehaviour : public Platform::Component {
public:
    static constexpr const char* kShowedKey = "ProgressClickTutorialShowed";
    static constexpr const char* kProgressPanelId = "ProgressPanel";

    // ---- set in the scene ----
    Platform::Ref<LevelEntity> _level;
    Platform::Ref<Platform::GameObject> _tutorialContainer;  // the pointer on the level screen
    // ----

    void OnLevelUpdated(bool reload);
    void OnPanelOpened(const std::string& panelId);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowPointer(bool shown);

    Platform::ConnectionSet _live;
    Platform::ConnectionSet _panels;
};

}  // namespace Game::Behaviours
