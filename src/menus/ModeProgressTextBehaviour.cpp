/*
 * Writes one mode's chapter and level into a text, once on enable and again whenever either stat
 * raises Changed. The subscriptions last from OnEnable to OnDisable, so a hidden card does no work
 * and catches up when next enabled.
 */
#include "menus/ModeProgressTextBehaviour.h"

#include "platform/ui/Graphic.h"
#include "record/AppData.h"

namespace Game::Behaviours {

using Essentials::Controllers::AppData;
using Essentials::Utilities::IntStat;

void ModeProgressTextBehaviour::OnEnable() {
    for (const std::string* key : {&_chapterStatKey, &_levelStatKey})
        _live += AppData::Stats()[*key].Changed.Subscribe(this, &ModeProgressTextBehaviour::UpdateView);
    UpdateView();
}

void ModeProgressTextBehaviour::OnDisable() {
    _live.Clear();
}

void ModeProgressTextBehaviour::UpdateView() {
    Platform::Text* text = _text.Get();
    if (!text) return;
    const int chapter = AppData::Stats().Get<IntStat>(_chapterStatKey).Value();
    const int level = AppData::Stats().Get<IntStat>(_levelStatKey).Value();
    text->SetText("Chapter " + std::to_string(chapter) + " \u00b7 Level " + std::to_string(level));
}

}  // namespace Game::Behaviours
