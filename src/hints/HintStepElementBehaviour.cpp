/*
 * Fills a row's two texts and, when the row is cloned, maps its references to the clone's own
 * texts, so that Set does not write to the template.
 */
#include "hints/HintStepElementBehaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

namespace Game::Behaviours {

void HintStepElementBehaviour::Set(int index, const std::string& operation) {
    if (Platform::Text* text = _indexText.Get()) text->SetText(std::to_string(index));
    if (Platform::Text* text = _operationText.Get()) text->SetText(operation);
}

void HintStepElementBehaviour::RemapReferences(const Platform::CloneMap& map) {
    _indexText = map.Map(_indexText.Get());
    _operationText = map.Map(_operationText.Get());
}

}  // namespace Game::Behaviours
