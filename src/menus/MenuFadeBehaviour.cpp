/*
 * Each enable starts from transparent and fades in; Close fades out and deactivates the object
 * when the tween ends, which in turn runs OnDisable. OnDisable restores alpha and touch blocking,
 * so a fade cut short leaves no half-transparent panel behind. Both directions share _fade.
 */
#include "menus/MenuFadeBehaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"
#include "play/LevelEntity.h"

namespace Game::Behaviours {

void MenuFadeBehaviour::OnEnable() {
    _closing = false;
    // The board's first level (the one the game starts on) is no pick.
    if (LevelEntity* level = _level.Get())
        _live += level->Updated.Subscribe([this, level](bool) {
            if (level->Revision() > 1) Close();
        });
    Platform::CanvasGroup* group = _group.Get();
    if (!group) return;
    group->SetBlocksRaycasts(true);
    group->SetAlpha(0.0f);
    FadeTo(1.0f);
}

void MenuFadeBehaviour::OnDisable() {
    _live.Clear();
    _fade.Kill();
    _closing = false;
    if (Platform::CanvasGroup* group = _group.Get()) {
        group->SetAlpha(1.0f);
        group->SetBlocksRaycasts(true);
    }
}

void MenuFadeBehaviour::Close() {
    if (_closing || !gameObject().ActiveInHierarchy()) return;
    Platform::CanvasGroup* group = _group.Get();
    if (!group) {
        gameObject().SetActive(false);
        return;
    }
    _closing = true;
    group->SetBlocksRaycasts(false);
    FadeTo(0.0f);
    // Attached after FadeTo because that call replaces _fade; set earlier, it would go to the
    // killed tween.
    _fade.OnComplete([this] { gameObject().SetActive(false); });
}

// Callers must have checked the group, as it is dereferenced here without a test.
void MenuFadeBehaviour::FadeTo(float alpha) {
    _fade.Kill();
    _fade = Platform::UiTweens::Fade(*_group.Get(), alpha, _duration).SetUpdate(true);
}

}  // namespace Game::Behaviours
