/*
 * Writes the subclass's Caption() into a label whenever the level reports an update, and on enable
 * if a level is already there.
 */
#include "play/LevelCaptionBehaviour.h"

#include "platform/ui/Graphic.h"
#include "play/LevelEntity.h"

namespace Game::Behaviours {

void LevelCaptionBehaviour::OnEnable() {
    if (LevelEntity* level = _level.Get()) {
        _live += level->Updated.Subscribe(this, &LevelCaptionBehaviour::OnLevelUpdated);
        // Catch up with a level placed while this was inactive.
        if (level->Data()) Refresh();
    }
}

void LevelCaptionBehaviour::OnDisable() {
    _live.Clear();
}

void LevelCaptionBehaviour::OnLevelUpdated(bool) {
    Refresh();
}

void LevelCaptionBehaviour::Refresh() {
    // Checked first, so Caption() is not asked for when there is no label to write to.
    Platform::Text* text = _text.Get();
    if (text == nullptr) return;
    std::string caption = Caption();
    if (!caption.empty()) text->SetText(std::move(caption));
}

}  // namespace Game::Behaviours
