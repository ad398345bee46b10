#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Text;
}

namespace Game::Behaviours {

// A revealed row of the hint panel: the step's number and the step as the
// solution writes it ("25 + 2").
class HintStepElementBehaviour : public Platform::Clonable<HintStepElementBehaviour> {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::Text> _indexText;
    Platform::Ref<Platform::Text> _operationText;
    // ----

    Platform::Text* IndexText() const { return _indexText.Get(); }
    Platform::Text* OperationText() const { return _operationText.Get(); }

    void Set(int index, const std::string& operation);

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Game::Behaviours
