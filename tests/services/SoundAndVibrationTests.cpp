/*
 * Checks the sound and vibration switches: how a stored value is read, how a change is written
 * back and what the device then receives. Each fixture builds its controller on an inactive
 * object, hands it a headless audio system or a haptics recorder, and activates it, so the device
 * is in place before the controller starts. Tests compare the controller's own answer with the
 * device and with PlayerPrefs. Destroying a controller and starting another plays the part of a
 * new run, since the preferences outlive it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/device/IHaptics.h"
#include "platform/device/RecordingHaptics.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "presentation/PresentationFixture.h"
#include "services/audio/SoundController.h"
#include "services/haptics/ButtonExtension_SelectionHaptic.h"
#include "services/haptics/VibrationController.h"

namespace {

using Game::Controllers::SoundController;
using Game::Controllers::VibrationController;
using Platform::GameObject;
using Platform::HapticPreset;
using Platform::PlayerPrefs;

class SoundTest : public NumoraTest::PresentationTest {
protected:
    SoundController* StartSound() {
        GameObject* object = GameObject::Create("Sound");
        // The controller applies and announces the stored switch as it becomes active, so the
        // audio system and the listener must be attached before that.
        object->SetActive(false);
        auto* sound = object->AddComponent<SoundController>();
        sound->SetAudio(&audio);
        // The event belongs to this controller, so each new one needs its own listener, and a
        // restart does not announce twice.
        sound->StateChanged.Subscribe([this](bool on) { announced.push_back(on); });
        object->SetActive(true);
        return sound;
    }

    // Headless, so no sound device is needed; the tests look only at the master volume.
    Platform::AudioSystem audio{Platform::AudioSystem::Options{.headless = true}};
    std::vector<bool> announced;
};

TEST_F(SoundTest, TheStoredSwitchSetsTheMasterVolumeOnStart) {
    struct Case {
        int stored;  // -1: never stored (a fresh install)
        bool on;
    };
    // Only a stored 1 means on. A 2 reads as off and is written back as 0, while a missing key
    // counts as on and is stored as 1.
    for (const Case c : {Case{-1, true}, Case{1, true}, Case{0, false}, Case{2, false}}) {
        SCOPED_TRACE(c.stored);
        PlayerPrefs::DeleteAll();
        if (c.stored >= 0) PlayerPrefs::SetInt(SoundController::kSoundOnKey, c.stored);
        // Neither 0 nor 1, so the volume checked below must have been set by the controller.
        audio.SetMasterVolume(0.5f);
        announced.clear();
        SoundController* sound = StartSound();
        EXPECT_EQ(sound->SoundOn(), c.on);
        EXPECT_EQ(audio.MasterVolume(), c.on ? 1.0f : 0.0f);
        EXPECT_EQ(PlayerPrefs::GetInt(SoundController::kSoundOnKey, -1), c.on ? 1 : 0);
        EXPECT_EQ(announced, std::vector<bool>{c.on});
        // Removed at once, so the next case does not run beside this controller.
        Platform::DestroyImmediate(&sound->gameObject());
    }
}

TEST_F(SoundTest, ToggleWritesAtOnceAndSilencesEverything) {
    SoundController* sound = StartSound();
    sound->Toggle(false);
    EXPECT_EQ(PlayerPrefs::GetInt(SoundController::kSoundOnKey, -1), 0);
    EXPECT_EQ(audio.MasterVolume(), 0.0f);
    sound->Toggle(true);
    EXPECT_EQ(PlayerPrefs::GetInt(SoundController::kSoundOnKey, -1), 1);
    EXPECT_EQ(audio.MasterVolume(), 1.0f);
    // The first entry comes from the start, the other two from the toggles.
    EXPECT_EQ(announced, (std::vector<bool>{true, false, true}));

    // The next run starts silent when the player left it off.
    sound->Toggle(false);
    Platform::DestroyImmediate(&sound->gameObject());
    // The new controller has only the stored 0 to go by, so this shows that the toggle reached the
    // store.
    EXPECT_FALSE(StartSound()->SoundOn());
    EXPECT_EQ(audio.MasterVolume(), 0.0f);
}

class VibrationTest : public NumoraTest::PresentationTest {
protected:
    VibrationController* StartVibration(const char* name = "Vibration") {
        GameObject* object = GameObject::Create(name);
        object->SetActive(false);
        auto* vibration = object->AddComponent<VibrationController>();
        // Without this the controller falls back to writing haptics to the log, and the recorder
        // would stay empty.
        vibration->SetHaptics(&haptics);
        object->SetActive(true);
        return vibration;
    }
    Platform::RecordingHaptics haptics;
};

TEST_F(VibrationTest, EveryShortcutPlaysItsPresetOnlyWhileVibrationIsOn) {
    using Shortcut = void (VibrationController::*)();
    struct Case {
        // A pointer to member lets one loop drive every shortcut, each paired with the preset it
        // must play.
        Shortcut play;
        HapticPreset preset;
    };
    const Case cases[] = {
        {&VibrationController::PlaySelectionHaptic, HapticPreset::Selection},
        {&VibrationController::PlaySuccessHaptic, HapticPreset::Success},
        {&VibrationController::PlayWarningHaptic, HapticPreset::Warning},
        {&VibrationController::PlayFailure, HapticPreset::Failure},
        {&VibrationController::PlayLightImpact, HapticPreset::LightImpact},
        {&VibrationController::PlayMediumImpact, HapticPreset::MediumImpact},
        {&VibrationController::PlayHeavyImpact, HapticPreset::HeavyImpact},
        {&VibrationController::PlayRigidImpact, HapticPreset::RigidImpact},
        {&VibrationController::PlaySoftImpact, HapticPreset::SoftImpact},
    };
    VibrationController* vibration = StartVibration();
    ASSERT_TRUE(vibration->CanVibrate());  // a fresh install vibrates

    for (const Case& c : cases) {
        haptics.Clear();
        vibration->SetCanVibrate(false);
        (vibration->*c.play)();
        // The general call obeys the switch just as the shortcuts do, so neither may reach the
        // recorder.
        vibration->PlayHaptic(c.preset);
        EXPECT_TRUE(haptics.Played().empty());
        vibration->SetCanVibrate(true);  // the very next call follows the switch
        (vibration->*c.play)();
        // Comparing the whole list also catches a shortcut that plays twice or adds a second
        // preset.
        EXPECT_EQ(haptics.Played(), std::vector<HapticPreset>{c.preset});
    }

    haptics.Clear();
    vibration->SetCanVibrate(false);
    // Play ignores the switch, unlike PlayHaptic, so a caller that should respect the player's
    // choice has to use PlayHaptic or ask CanVibrate first.
    vibration->Play(HapticPreset::HeavyImpact);  // unguarded
    EXPECT_EQ(haptics.Played(), std::vector<HapticPreset>{HapticPreset::HeavyImpact});
}

TEST_F(VibrationTest, TheSwitchIsStoredAndReadWhenTheControllerIsCreated) {
    VibrationController* vibration = StartVibration();
    vibration->SetCanVibrate(false);
    EXPECT_EQ(PlayerPrefs::GetInt(VibrationController::kVibrationEnabledKey, -1), 0);
    Platform::DestroyImmediate(&vibration->gameObject());

    EXPECT_FALSE(StartVibration()->CanVibrate());
    // As with sound, a stored value other than 1 reads as off; 2 is not taken as true.
    PlayerPrefs::SetInt(VibrationController::kVibrationEnabledKey, 2);
    // The controller started above was not kept in a variable, so it is reached through Instance.
    Platform::DestroyImmediate(&VibrationController::Instance()->gameObject());
    EXPECT_FALSE(StartVibration()->CanVibrate());
}

TEST_F(VibrationTest, TheFirstControllerOutlivesSceneLoadsAndADuplicateRemovesItself) {
    VibrationController* first = StartVibration();
    // Objects in this scene are not unloaded with the others, so membership is checked here in
    // place of a real scene load.
    EXPECT_EQ(first->gameObject().scene(), Platform::SceneManager::DontDestroyOnLoadScene());

    StartVibration("Duplicate");
    // The frame lets the duplicate's removal finish. The whole object must be gone, not just its
    // component, which is why it is looked up by name.
    Frames(1);
    EXPECT_EQ(VibrationController::Instance(), first);
    EXPECT_EQ(GameObject::Find("Duplicate"), nullptr);
}

TEST_F(VibrationTest, WithoutInjectedHapticsTheDesktopLogsThem) {
    // Built by hand because StartVibration would inject the recorder.
    GameObject* object = GameObject::Create("Vibration");
    auto* vibration = object->AddComponent<VibrationController>();
    Platform::LogCapture log;
    vibration->PlaySelectionHaptic();
    EXPECT_TRUE(log.Contains("Haptic: Selection"));
}

// Anything with a Selected event, as the board's elements have.
struct FakeElement : Platform::Component {
    Platform::Event<FakeElement*> Selected;
};

TEST_F(VibrationTest, ASelectedButtonGivesASelectionHapticWhileListening) {
    // The haptic is given no controller and finds it through Instance, so one must be running
    // first.
    StartVibration();
    GameObject* object = GameObject::Create("Digit");
    object->SetActive(false);
    auto* element = object->AddComponent<FakeElement>();
    auto* haptic = object->AddComponent<Game::Behaviours::ButtonExtension_SelectionHaptic>();
    // Set while the object is inactive; the haptic starts listening to the element when the object
    // is activated.
    haptic->SetButton(element);

    element->Selected.Raise(element);  // inactive: not listening
    EXPECT_TRUE(haptics.Played().empty());
    object->SetActive(true);
    element->Selected.Raise(element);
    EXPECT_EQ(haptics.Played(), std::vector<HapticPreset>{HapticPreset::Selection});

    // The haptic still listens, but its request passes through the guarded route, so the count
    // stays at 1.
    VibrationController::Instance()->SetCanVibrate(false);
    element->Selected.Raise(element);
    EXPECT_EQ(haptics.Played().size(), 1u);
}

}  // namespace
