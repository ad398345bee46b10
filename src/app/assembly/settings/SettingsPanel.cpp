#include "app/assembly/settings/SettingsPanel.h"

#include "app/assembly/kit/PopupFrame.h"
#include "app/assembly/kit/ScreenKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "presentation/animations/ActivationAnimationBehaviour.h"
#include "screens/PanelBehaviour.h"
#include "services/toggles/SoundToggleBehaviour.h"
#include "services/toggles/ThemeModeToggleBehaviour.h"
#include "services/toggles/VibrationToggleBehaviour.h"

namespace App {

namespace {

using namespace Game::Behaviours;
using Platform::GameObject;
using Platform::IconId;

constexpr float kFirstRowTop = 250.0f;
constexpr float kRowPitch = 190.0f;
constexpr float kRowHeight = 160.0f;
constexpr int kRowCount = 3;
constexpr float kCardHeight = kFirstRowTop + kRowPitch * (kRowCount - 1) + kRowHeight + 56.0f;

template <class Behaviour>
Platform::Toggle* SettingRow(GameObject& card, const char* name, const char* caption, int index, IconId on,
                             IconId off) {
    Platform::Toggle* toggle =
        Kit::SwitchRow(card, name, caption, kFirstRowTop + kRowPitch * static_cast<float>(index), on, off);
    toggle->gameObject().AddComponent<Behaviour>()->SetToggle(toggle);
    return toggle;
}

}  // namespace

SettingsPanel SettingsPanel::Build(GameObject& layer, const BuildContext&) {
    // Settings can be opened while the game is frozen, and do not freeze it themselves.
    const Kit::PopupFrame p = Kit::PopupFrame::Build(layer, {.id = "SettingsPanel",
                                                             .cardHeight = kCardHeight,
                                                             .title = "Settings",
                                                             .freezesGame = false,
                                                             .closeButtonName = "SettingsCloseButton",
                                                             .back = BackRule::PressButton});
    GameObject& card = *p.Card;
    SettingsPanel panel;
    panel.SoundToggle =
        SettingRow<SoundToggleBehaviour>(card, "SoundToggle", "Sound", 0, IconId::SoundOn, IconId::SoundOff);
    panel.VibrationToggle = SettingRow<VibrationToggleBehaviour>(card, "VibrationToggle", "Vibration", 1,
                                                                 IconId::Vibration, IconId::Vibration);
    panel.ThemeModeToggle = SettingRow<ThemeModeToggleBehaviour>(card, "ThemeModeToggle", "Light mode", 2,
                                                                 IconId::Sun, IconId::Moon);
    panel.Root = p.Root;
    panel.Backdrop = p.Backdrop;
    panel.Panel = p.Card;
    panel.Animation = p.Animation;
    panel.CloseButton = p.Close;
    return panel;
}

void SettingsPanel::Open() const {
    if (GameObject* root = Root.Get()) root->SetActive(true);
}

void SettingsPanel::Close() const {
    if (Platform::Button* close = CloseButton.Get()) close->Press();
}

bool SettingsPanel::IsOpen() const {
    const GameObject* root = Root.Get();
    return root && root->ActiveSelf();
}

}  // namespace App
