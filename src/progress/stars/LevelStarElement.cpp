#include "progress/stars/LevelStarElement.h"

#include "framework/extensions/NumberExtensions.h"
#include "platform/ui/Graphic.h"
#include "play/LevelEntity.h"
#include "progress/stars/StarController.h"

namespace Game::Behaviours {

using Essentials::Extensions::NumberExtensions;

namespace {

void Show(Platform::Text* text, int total) {
    if (text) text->SetText(NumberExtensions::FormatNumber(total, "0.0"));
}

}  // namespace

void LevelStarElement::OnEnable() {
    if (LevelEntity* level = _level.Get())
        _live += level->Updated.Subscribe(this, &LevelStarElement::OnLevelUpdated);
    if (StarController* stars = StarController::Instance())
        _live += stars->CountChanged.Subscribe(this, &LevelStarElement::OnCountChanged);
    Refresh();
}

void LevelStarElement::OnDisable() {
    _live.Clear();
}

void LevelStarElement::Refresh() {
    const LevelEntity* level = _level.Get();
    if (level == nullptr || !level->Data()) return;
    const StarController* stars = StarController::Instance();
    Show(_text.Get(), stars ? stars->GetStarCount(level->Data()->Mode) : 0);
}

void LevelStarElement::OnLevelUpdated(bool) {
    Refresh();
}

void LevelStarElement::OnCountChanged(int total, int, GameMode mode) {
    const LevelEntity* level = _level.Get();
    if (level && level->Data() && level->Data()->Mode == mode) Show(_text.Get(), total);
}

}  // namespace Game::Behaviours
