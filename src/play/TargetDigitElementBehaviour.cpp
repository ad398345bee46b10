#include "play/TargetDigitElementBehaviour.h"

#include <string>

#include "platform/ui/Graphic.h"
#include "play/LevelEntity.h"

namespace Game::Behaviours {

void TargetDigitElementBehaviour::OnEnable() {
    Show();
    if (LevelEntity* level = _level.Get())
        level->Updated.Subscribe(this, &TargetDigitElementBehaviour::OnLevelUpdated);
}

void TargetDigitElementBehaviour::OnDisable() {
    if (LevelEntity* level = _level.Get())
        level->Updated.Unsubscribe(this, &TargetDigitElementBehaviour::OnLevelUpdated);
}

void TargetDigitElementBehaviour::OnLevelUpdated(bool) {
    Show();
}

void TargetDigitElementBehaviour::Show() {
    const LevelEntity* level = _level.Get();
    Platform::Text* text = _text.Get();
    if (level && text && level->Data()) text->SetText(std::to_string(level->Data()->TargetNumber));
}

}  // namespace Game::Behaviours
