#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Text;
}

namespace Game::Behaviours {

class LevelExtension_Input;

// The player's moves of the level just ended, in the result popup: one text
// row each ("25 + 2 = 27"), earliest at the top, rebuilt at every showing.
class SolutionDisplayElementBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<LevelExtension_Input> _levelInput;
    Platform::Ref<Platform::GameObject> _container;
    Platform::Ref<Platform::GameObject> _textTemplate;  // a row holding one text
    float _rowHeight = 60.0f;
    Platform::Ref<Platform::Text> _caption;  // "Your moves", "Your move" for one; may be absent
    // ----

    int RowCount() const { return static_cast<int>(_solutionSteps.size()); }
    void Clear();

protected:
    void OnEnable() override;

private:
    std::vector<Platform::Ref<Platform::GameObject>> _solutionSteps;
};

}  // namespace Game::Behaviours
