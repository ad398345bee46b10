/*
 * Drives settings switches through real controllers and checks that the toggle, its label, its
 * handle, the stored preference and the sound, haptic or theme state agree. A test creates the
 * controller, along with any preference or environment it needs, then builds the switch on an
 * inactive row and opens it, which is when the current setting reaches the toggle. After that
 * SetIsOn carries a change the other way, from the toggle to the controller, the store, the label
 * and the handle. Deactivating the row cuts that path again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/device/DeviceAppearance.h"
#include "platform/device/RecordingHaptics.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Toggle.h"
#include "presentation/PresentationFixture.h"
#include "presentation/themes/ThemeController.h"
#include "services/audio/SoundController.h"
#include "services/haptics/VibrationController.h"
#include "services/toggles/SoundToggleBehaviour.h"
#include "services/toggles/ThemeModeToggleBehaviour.h"
#include "services/toggles/ToggleExtension_Handle.h"
#include "services/toggles/ToggleExtension_StateText.h"
#include "services/toggles/VibrationToggleBehaviour.h"

namespace {

using namespace Game::Behaviours;
using Game::Controllers::SoundController;
using Game::Controllers::ThemeController;
using Game::Controllers::ThemeMode;
using Game::Controllers::VibrationController;
using Platform::GameObject;
using Platform::PlayerPrefs;
using Platform::Vector2;

// A settings switch as the settings screen builds it: the setting's part
// first, then a moving knob and an ON/OFF label, all on one toggle.
class ToggleTest : public NumoraTest::PresentationTest {
protected:
    // Setting must be a component whose SetToggle takes the toggle. A second call replaces row,
    // handle and label, so the helpers look at the switch built last.
    template <class Setting>
    Platform::Toggle* BuildSwitch() {
        row = GameObject::Create("Switch");
        // The row stays inactive until Open, so the parts have their toggle, handle, points and
        // label before they are activated.
        row->SetActive(false);
        auto* toggle = row->AddComponent<Platform::Toggle>();
        // Starting on, without notifying listeners, means that a switch found off after Open was
        // turned off by its setting and not by the way it was built.
        toggle->SetIsOnWithoutNotify(true);
        row->AddComponent<Setting>()->SetToggle(toggle);
        handle = GameObject::Create("Handle", row);
        GameObject* on = GameObject::Create("OnPoint", row);
        // The two points have opposite signs, so HandleX tells the on end (36) from the off end
        // (-36).
        on->transform().SetAnchoredPosition({36.0f, 0.0f});
        GameObject* off = GameObject::Create("OffPoint", row);
        off->transform().SetAnchoredPosition({-36.0f, 0.0f});
        auto* mover = row->AddComponent<ToggleExtension_Handle>();
        mover->SetToggle(toggle);
        mover->SetHandle(handle);
        mover->SetOnPoint(on);
        mover->SetOffPoint(off);
        label = GameObject::Create("State", row)->AddComponent<Platform::Text>();
        auto* state = row->AddComponent<ToggleExtension_StateText>();
        state->SetToggle(toggle);
        state->SetText(label);
        return toggle;
    }
    void Open() { row->SetActive(true); }
    float HandleX() const { return handle->transform().AnchoredPosition().x; }

    GameObject* row = nullptr;
    GameObject* handle = nullptr;
    Platform::Text* label = nullptr;
    Platform::AudioSystem audio{Platform::AudioSystem::Options{.headless = true}};
    Platform::RecordingHaptics haptics;
};

TEST_F(ToggleTest, AFreshInstallShowsEverySwitchOn) {
    GameObject::Create("Sound")->AddComponent<SoundController>()->SetAudio(&audio);
    GameObject::Create("Vibration")->AddComponent<VibrationController>();
    Platform::Toggle* sound = BuildSwitch<SoundToggleBehaviour>();
    Open();
    EXPECT_TRUE(sound->IsOn());
    EXPECT_EQ(label->GetText(), "ON");
    EXPECT_EQ(HandleX(), 36.0f);
    EXPECT_EQ(audio.MasterVolume(), 1.0f);
}

TEST_F(ToggleTest, OpeningWithSoundOffShowsOffAndAppliesTheSettingOnceMore) {
    // Stored before the controller exists, so the controller finds the setting off from its
    // beginning.
    PlayerPrefs::SetInt(SoundController::kSoundOnKey, 0);
    auto* controller = GameObject::Create("Sound")->AddComponent<SoundController>();
    controller->SetAudio(&audio);
    std::vector<bool> toggled;
    // Subscribed after the controller is set up and before the row opens, so the list holds what
    // opening the switch causes and nothing earlier.
    controller->StateChanged.Subscribe([&](bool on) { toggled.push_back(on); });

    Platform::Toggle* sound = BuildSwitch<SoundToggleBehaviour>();
    Open();
    EXPECT_FALSE(sound->IsOn());
    EXPECT_EQ(label->GetText(), "OFF");
    EXPECT_EQ(HandleX(), -36.0f);
    EXPECT_EQ(toggled, std::vector<bool>{false});  // once more, no audible change
    EXPECT_EQ(audio.MasterVolume(), 0.0f);

    // Unlike SetIsOnWithoutNotify, this call notifies, and that is what carries the change to the
    // setting, the label and the handle.
    sound->SetIsOn(true);
    // The fallback of -1 is neither on nor off, so a key that was not written fails the check.
    EXPECT_EQ(PlayerPrefs::GetInt(SoundController::kSoundOnKey, -1), 1);
    EXPECT_EQ(audio.MasterVolume(), 1.0f);
    EXPECT_EQ(label->GetText(), "ON");
    EXPECT_EQ(HandleX(), 36.0f);
}

TEST_F(ToggleTest, TheVibrationSwitchGuardsEveryHaptic) {
    auto* vibration = GameObject::Create("Vibration")->AddComponent<VibrationController>();
    vibration->SetHaptics(&haptics);
    Platform::Toggle* toggle = BuildSwitch<VibrationToggleBehaviour>();
    Open();
    toggle->SetIsOn(false);
    EXPECT_EQ(PlayerPrefs::GetInt(VibrationController::kVibrationEnabledKey, -1), 0);
    vibration->PlaySelectionHaptic();
    EXPECT_TRUE(haptics.Played().empty());
    toggle->SetIsOn(true);
    vibration->PlaySelectionHaptic();
    // One entry after two calls: the call made while the switch was off was dropped, not held back
    // for later.
    EXPECT_EQ(haptics.Played().size(), 1u);
}

TEST_F(ToggleTest, TheThemeSwitchIsOnForLightAndOffSelectsDark) {
    // Set before the theme controller is created, so its first mode can follow the device
    // appearance; no theme mode has been stored by this test.
    NumoraTest::ScopedEnv env(Platform::DeviceAppearance::kVariable, "light");
    auto* theme = GameObject::Create("Theme")->AddComponent<ThemeController>();
    Platform::Toggle* toggle = BuildSwitch<ThemeModeToggleBehaviour>();
    // Puts the toggle in the opposite state to the one expected, so being on after Open must come
    // from the theme setting.
    toggle->SetIsOnWithoutNotify(false);
    Open();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(theme->Mode(), ThemeMode::Light);

    toggle->SetIsOn(false);
    EXPECT_EQ(theme->Mode(), ThemeMode::Dark);
    EXPECT_EQ(PlayerPrefs::GetInt(ThemeController::kThemeModeKey, -1), 1);
    EXPECT_EQ(label->GetText(), "OFF");
}

TEST_F(ToggleTest, AClosedScreenNoLongerChangesTheSetting) {
    auto* sound = GameObject::Create("Sound")->AddComponent<SoundController>();
    Platform::Toggle* toggle = BuildSwitch<SoundToggleBehaviour>();
    Open();
    // With the row inactive the toggle itself still accepts SetIsOn, but its parts no longer
    // react: the sound stays on and the label keeps the text from when it was open.
    row->SetActive(false);
    toggle->SetIsOn(false);
    EXPECT_TRUE(sound->SoundOn());
    EXPECT_EQ(label->GetText(), "ON");
}

}  // namespace
