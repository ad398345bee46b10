#pragma once

#include <map>
#include <vector>

#include "config/GameMode.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Text;
}

namespace Game::Behaviours {

class PanelBehaviour;

// Objects shown only in one mode.
struct ItemContainer {
    std::vector<Platform::Ref<Platform::GameObject>> Items;
};
using ModeItemsDictionary = std::map<GameMode, ItemContainer>;

// The popup of a failed level: pays the consolation coin each time it opens
// and shows the retry of the mode being played.
class FailPopup : public Platform::Component {
public:
    // ---- set in the scene ----
    ModeItemsDictionary _modeObjects;
    Platform::Ref<Platform::GameObject> _coinContainer;
    Platform::Ref<Platform::Text> _coinText;
    Platform::Ref<PanelBehaviour> _popupBehaviour;
    // ----

    PanelBehaviour* PopupBehaviour() const { return _popupBehaviour.Get(); }

    // Hides every mode's objects.
    void ClearModes();

protected:
    void OnEnable() override;
};

}  // namespace Game::Behaviours
