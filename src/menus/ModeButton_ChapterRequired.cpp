/*
 * Compares the player's chapter with a configured unlock chapter and switches the button between a
 * locked and an open look. OnEnable refreshes through UpdateView, which hands the result to
 * SetUnlockState; while the remote configuration is still pending, a callback is left to refresh
 * once more. SetUnlockState writes _locked and the visuals together, so the two stay in step.
 */
#include "menus/ModeButton_ChapterRequired.h"

#include "config/Config.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "record/AppData.h"
#include "remote/RemoteConfigController.h"

namespace Game::Behaviours {

namespace {

void Show(Platform::Component* component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

std::string ReplaceAll(std::string text, const std::string& placeholder, const std::string& value) {
    // The search resumes after the inserted value, so a value that contains the placeholder cannot
    // make it loop for ever.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

}  // namespace

void ModeButton_ChapterRequired::OnEnable() {
    ModeButtonBehaviour::OnEnable();
    UpdateView();
    // Remote unlock chapters may relock or open it once they come in force.
    if (Korvanta::RemoteConfigController::IsInitialized()) return;
    Platform::Ref<ModeButton_ChapterRequired> self(this);
    Korvanta::RemoteConfigController::DoAfterInitialize([self](bool) {
        // The button may be gone or hidden by the time this runs; a hidden one is refreshed by its
        // next OnEnable instead.
        if (ModeButton_ChapterRequired* button = self.Get(); button && button->IsActiveAndEnabled())
            button->UpdateView();
    });
}

void ModeButton_ChapterRequired::UpdateView() {
    const int unlockLevel = Models::Config::GetModeUnlockLevel(_chapterRequirementConfigKey);
    // With an unlock chapter of 5, chapter 4 is locked and chapter 5 is open.
    SetUnlockState(Essentials::Controllers::AppData::Instance().Chapter() < unlockLevel);
}

void ModeButton_ChapterRequired::SetUnlockState(bool locked) {
    _locked = locked;
    Platform::Button* button = _button.Get();
    if (button) button->SetInteractable(!locked);
    Show(_modeNameText.Get(), !locked);
    Show(_modeIcon.Get(), !locked);
    Show(_arrowIcon.Get(), !locked);
    Show(_lockIcon.Get(), locked);
    Show(_lockedNameText.Get(), locked);
    Show(_descriptionText.Get(), locked);
    if (Platform::Image* background = _iconBackground.Get())
        background->SetSprite(locked ? _lockedIconBackground : _unlockedIconBackground);
    if (button)
        if (auto* face = dynamic_cast<Platform::Image*>(button->TargetGraphic()))
            face->SetSprite(locked ? _lockedButtonIcon : _unlockedButtonIcon);
    // The description is hidden while the button is open, so its text is left alone until the next
    // lock refills it.
    if (!locked) return;
    if (Platform::Text* description = _descriptionText.Get()) {
        if (!_descriptionTemplate) _descriptionTemplate = description->GetText();
        const int unlockLevel = Models::Config::GetModeUnlockLevel(_chapterRequirementConfigKey);
        description->SetText(
            ReplaceAll(*_descriptionTemplate, kUnlockLevelPlaceholder, std::to_string(unlockLevel)));
    }
}

}  // namespace Game::Behaviours
