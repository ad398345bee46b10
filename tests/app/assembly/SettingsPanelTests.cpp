/*
 * Drives the settings panel of the real main scene by taps and direct calls, and checks the effect
 * in three places: the stored preference, the live controller or global, and what the panel shows.
 * SettingsRun stands for one start of the game, and building a second one on the same store plays
 * a restart. Text size and reduced motion live in process-wide state outside the run, so the
 * fixture resets them after a test, and the restart test also does so between its two runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/assembly/MainSceneRig.h"
#include "app/assembly/settings/SettingsPanel.h"
#include "outreach/ContactButtonBehaviour.h"
#include "platform/audio/AudioSystem.h"
#include "platform/automation/UiDump.h"
#include "platform/device/DeviceAppearance.h"
#include "platform/device/RecordingHaptics.h"
#include "platform/engine/EngineHarness.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputEvent.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTree.h"
#include "presentation/PresentationFixture.h"
#include "presentation/animations/ActivationAnimationBehaviour.h"
#include "presentation/themes/Palette.h"
#include "presentation/themes/ThemeController.h"
#include "presentation/themes/ThemeExtension_ColorSwitcher.h"
#include "presentation/themes/ToggleExtension_Theme.h"
#include "services/audio/SoundController.h"
#include "services/haptics/VibrationController.h"
#include "services/toggles/AccessibilitySettings.h"

namespace {

using Game::Controllers::AccessibilitySettings;
using Game::Controllers::SoundController;
using Game::Controllers::ThemeController;
using Game::Controllers::ThemeMode;
using Game::Controllers::VibrationController;
using Game::Presentation::Palette;
using Game::Presentation::PaletteToken;
using Platform::GameObject;
using Platform::PlayerPrefs;

// One run of the game as far as the settings go: the real main scene, its
// sound, theme and vibration controllers and its settings panel.
class SettingsRun {
public:
    // Without a store the option is passed on as null. The restart test passes one, so that two
    // runs share their data.
    explicit SettingsRun(std::shared_ptr<Platform::PreferenceStore> store = nullptr)
        : rig(AssemblyTest::MainSceneRig::Options{.store = std::move(store)}) {
        rig.Load();
        // The controllers and the panel are fetched after Load, when the scene that holds them has
        // been built.
        sound = SoundController::Instance();
        theme = ThemeController::Instance();
        vibration = VibrationController::Instance();
        // Vibrations go to the recorder instead of a device. The controller is handed a pointer to
        // this run's own member.
        vibration->SetHaptics(&haptics);
        panel = rig.Main().Settings;
    }

    void Tap(const GameObject& target) { rig.Tap(target); }

    AssemblyTest::MainSceneRig rig;
    // These references point into `rig`, so `rig` has to be declared, and thus built, before them.
    Platform::AudioSystem& audio = rig.audio;
    Platform::EngineHarness& harness = rig.harness;
    Platform::RecordingHaptics haptics;
    SoundController* sound = nullptr;
    ThemeController* theme = nullptr;
    VibrationController* vibration = nullptr;
    App::SettingsPanel panel;
};

class SettingsPanelTest : public ::testing::Test {
protected:
    // The text size and reduced motion are process-wide: later tests start without them.
    void TearDown() override {
        // Runs after the test body, when the runs declared in it are already gone.
        Platform::Text::SetSizeScale(1.0f);
        Platform::TweenManager::SetReducedMotion(false);
    }
    // Fixes the device's look to light before a run starts, so that the colours expected here do
    // not depend on the machine.
    NumoraTest::ScopedEnv appearance{Platform::DeviceAppearance::kVariable, "light"};
};

TEST_F(SettingsPanelTest, OpensClosedAndPopsInOverADimmedBackdrop) {
    SettingsRun run;
    // A closed panel's objects exist but are not found by name, which is how the loop below tells
    // closed from open.
    EXPECT_FALSE(run.panel.IsOpen());
    EXPECT_FALSE(run.panel.Backdrop->ActiveSelf());
    for (const char* name :
         {"SettingsPanel", "SoundToggle", "VibrationToggle", "ThemeModeToggle", "SettingsCloseButton"})
        EXPECT_EQ(GameObject::Find(name), nullptr) << name;

    run.panel.Open();
    EXPECT_TRUE(run.panel.Backdrop->ActiveSelf());
    for (const char* name :
         {"SettingsPanel", "SoundToggle", "VibrationToggle", "ThemeModeToggle", "SettingsCloseButton"})
        EXPECT_NE(GameObject::Find(name), nullptr) << name;
    // Long enough for the card to finish popping in; its scale has to end at exactly 1.
    run.harness.Advance(0.4);
    EXPECT_FLOAT_EQ(run.panel.Panel->transform().LocalScale().x, 1.0f);
    EXPECT_EQ(run.panel.Backdrop->GetComponent<Platform::Graphic>()->GetColor(),
              Palette::Get(PaletteToken::Scrim, ThemeMode::Light));

    run.Tap(*GameObject::Find("SettingsCloseButton"));
    // The backdrop goes with the tap, while the panel is only expected to count as closed after
    // its animation has run.
    EXPECT_FALSE(run.panel.Backdrop->ActiveSelf());
    run.harness.Advance(0.4);
    EXPECT_FALSE(run.panel.IsOpen());
}

// Whether a mail program opens is not always known: the card gives the address either way.
TEST_F(SettingsPanelTest, ContactUsShowsTheAddressToWriteTo) {
    using Contact = Game::Behaviours::ContactButtonBehaviour;
    // `opened` is what the replaced opener reports back, and `message` is the text the card must
    // then show.
    struct Case {
        bool opened;
        const char* message;
    };
    for (const Case& c : {Case{false, Contact::kNotOpened}, Case{true, Contact::kOpened}}) {
        SCOPED_TRACE(c.message);
        SettingsRun run;
        std::vector<std::string> links;
        // Replaces the call that would start a mail program: it records the link and returns the
        // result the case asks for.
        run.panel.Contact->_open = [&](std::string_view url) {
            links.emplace_back(url);
            return c.opened;
        };
        run.panel.Open();
        run.harness.Advance(0.4);
        run.Tap(*GameObject::Find("ContactButton"));
        run.harness.Advance(0.4);
        // Stops the test if no link was recorded, since the next line reads the first one.
        ASSERT_EQ(links.size(), 1u);
        // Only the part up to the question mark is fixed; what follows it is free to change.
        EXPECT_TRUE(links[0].starts_with("mailto:support@numora.org?"));
        ASSERT_TRUE(run.rig.IsOpen("SupportAddressPopup"));
        EXPECT_EQ(GameObject::Find("SupportAddressMessage")->GetComponent<Platform::Text>()->GetText(),
                  c.message);
        EXPECT_EQ(GameObject::Find("SupportAddressText")->GetComponent<Platform::Text>()->GetText(),
                  "support@numora.org");
        // Escape must close the topmost card alone and leave the settings open beneath it.
        run.rig.Press(Platform::Key::Escape);
        run.harness.Advance(0.4);
        EXPECT_FALSE(run.rig.IsOpen("SupportAddressPopup"));
        EXPECT_TRUE(run.panel.IsOpen()) << "back on the settings";
    }
}

TEST_F(SettingsPanelTest, OpeningAndClosingTheSettingsLeavesTheLookToTheDevice) {
    SettingsRun run;
    run.panel.Open();
    run.harness.Advance(0.4);
    run.panel.Close();
    run.harness.Advance(0.4);
    // If merely showing the switches counted as a choice, the key would exist now and the game
    // would no longer follow the device.
    EXPECT_FALSE(PlayerPrefs::HasKey(ThemeController::kThemeModeKey)) << "nothing chosen, nothing written";
}

TEST_F(SettingsPanelTest, TappingASwitchWritesItsSettingAtOnce) {
    SettingsRun run;
    run.panel.Open();
    run.harness.Advance(0.4);

    struct Case {
        const char* toggle;
        const char* key;
        // The number expected in the store after one tap. Three switches start on and go off;
        // reduced motion starts off and goes on.
        int stored;
        const char* state = "OFF";
    };
    const Case cases[] = {
        {"SoundToggle", SoundController::kSoundOnKey, 0},
        {"VibrationToggle", VibrationController::kVibrationEnabledKey, 0},
        {"ThemeModeToggle", ThemeController::kThemeModeKey, 1},  // off = dark
        {"ReducedMotionToggle", AccessibilitySettings::kReducedMotionKey, 1, "ON"},
    };
    for (const Case& c : cases) {
        run.Tap(*GameObject::Find(c.toggle));
        // The fallback of -1 is none of the expected values, so a setting that was never written
        // cannot pass for a stored 0.
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), c.stored) << c.toggle;
        auto* label = GameObject::Find(c.toggle)->FindChild("State")->GetComponent<Platform::Text>();
        EXPECT_EQ(label->GetText(), c.state) << c.toggle;
    }
    // Storing is not enough: the running sound, vibration, theme and animation systems must have
    // taken the change as well.
    EXPECT_EQ(run.audio.MasterVolume(), 0.0f);
    EXPECT_FALSE(run.vibration->CanVibrate());
    EXPECT_EQ(run.theme->Mode(), ThemeMode::Dark);
    EXPECT_TRUE(Platform::TweenManager::ReducedMotion());
}

TEST_F(SettingsPanelTest, TheThemeSwitchRestylesEveryThemedComponent) {
    SettingsRun run;
    run.panel.Open();
    run.panel.ThemeModeToggle->SetIsOn(false);

    const auto switchers =
        run.panel.Root->GetComponentsInChildren<Game::Behaviours::ThemeExtension_ColorSwitcher>(true);
    // Guards the loop below, which would pass without checking anything if the list were empty.
    ASSERT_GT(switchers.size(), 10u);
    for (const auto* s : switchers)
        EXPECT_EQ(s->GetGraphic()->GetColor(), s->Themes()[0].DarkColor) << s->gameObject().Name();
    // The switch tracks show the dark pictures of their state.
    const auto* track =
        GameObject::Find("ThemeModeToggle")->FindChild("Track")->GetComponent<Platform::Image>();
    // The theme switch has just been turned off, so its track shows the "off" colour, while the
    // sound switch is still on and shows the accent colour. Both come from the dark palette.
    EXPECT_EQ(track->GetColor(), Palette::Get(PaletteToken::ToggleTrackOff, ThemeMode::Dark));
    const auto* soundTrack =
        GameObject::Find("SoundToggle")->FindChild("Track")->GetComponent<Platform::Image>();
    EXPECT_EQ(soundTrack->GetColor(), Palette::Get(PaletteToken::AccentClassic, ThemeMode::Dark));

    // Closed, the panel catches up when it opens again.
    run.panel.Close();
    run.harness.Advance(0.4);
    // The mode changes while the panel is closed, and the colours are checked right after Open
    // with no frame between, so Open itself must bring them up to date.
    run.theme->SetMode(ThemeMode::Light);
    run.panel.Open();
    for (const auto* s : switchers)
        EXPECT_EQ(s->GetGraphic()->GetColor(), s->Themes()[0].LightColor) << s->gameObject().Name();
}

TEST_F(SettingsPanelTest, TheTextSizeButtonStepsEveryTextThroughItsSizesAndBack) {
    SettingsRun run;
    run.panel.Open();
    run.harness.Advance(0.4);
    const GameObject& title = *run.panel.Panel->FindChild("Title");
    // FontSize stays at the designed value; the text scale shows in the dumped size and in
    // Style().
    const float designed = title.GetComponent<Platform::Text>()->FontSize();
    const auto dumpedSize = [&] { return Platform::DumpUiObject(title)["fontSize"].get<float>(); };
    EXPECT_FLOAT_EQ(dumpedSize(), designed);
    // The order of the steps from the starting 100: up to 125, up to 150, then around to 100
    // again.
    for (int percent : {125, 150, 100}) {
        SCOPED_TRACE(percent);
        run.Tap(*GameObject::Find("TextSizeButton"));
        EXPECT_EQ(PlayerPrefs::GetInt(AccessibilitySettings::kTextScaleKey, -1), percent);
        EXPECT_EQ(
            GameObject::Find("TextSizeButton")->FindChild("Value")->GetComponent<Platform::Text>()->GetText(),
            std::to_string(percent) + "%");
        // A title designed at 40 has to be dumped at 50 for 125% and at 60 for 150%.
        EXPECT_FLOAT_EQ(dumpedSize(), designed * static_cast<float>(percent) / 100.0f);
        // The open card grows with it at once, as far as the window lets it.
        const float card = run.panel.Panel->transform().LocalScale().x;
        // How far the card grows depends on the window, so only the direction is checked; back at
        // 100 it must be exactly 1 again.
        if (percent == 100)
            EXPECT_FLOAT_EQ(card, 1.0f);
        else
            EXPECT_GT(card, 1.0f);
        // Texts of closed screens follow too: the board's tiles.
        const auto* tile = GameObject::Find("Digit0")->GetComponentInChildren<Platform::Text>();
        EXPECT_FLOAT_EQ(tile->Style().size, tile->FontSize() * static_cast<float>(percent) / 100.0f);
    }
    // A stored size that is none of the steps reads as 100.
    PlayerPrefs::SetInt(AccessibilitySettings::kTextScaleKey, 175);
    // 175 was written straight into the store, past the button, so it is the reading side that has
    // to reject it.
    EXPECT_EQ(AccessibilitySettings::TextScale(), 100);
}

TEST_F(SettingsPanelTest, WithReducedMotionTheCardIsAtItsFinalSizeOneFrameAfterOpening) {
    for (bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        SettingsRun run;
        // Set before Open, so that it already applies to the opening animation.
        AccessibilitySettings::SetReducedMotion(reduced);
        run.panel.Open();
        // A single frame separates the two cases: a running animation is still below full size,
        // while with reduced motion the card is already there.
        run.rig.Frames(1);
        const float scale = run.panel.Panel->transform().LocalScale().x;
        if (reduced)
            EXPECT_FLOAT_EQ(scale, 1.0f);
        else
            EXPECT_LT(scale, 1.0f);
        run.panel.Close();
        run.rig.Frames(1);
        // Closing follows the same rule: with full motion the panel still counts as open one frame
        // later, with reduced motion it is closed.
        EXPECT_EQ(run.panel.IsOpen(), !reduced);
    }
}

TEST_F(SettingsPanelTest, AFirstRunDefaultOfReducedMotionGivesWayToThePlayersChoice) {
    SettingsRun run;
    AccessibilitySettings::SetReducedMotionDefault(true);
    EXPECT_TRUE(Platform::TweenManager::ReducedMotion());
    run.panel.Open();
    run.Tap(*GameObject::Find("ReducedMotionToggle"));
    EXPECT_FALSE(AccessibilitySettings::ReducedMotion());
    // The same default is offered again, but the tap has stored a choice by now, and that must
    // win.
    AccessibilitySettings::SetReducedMotionDefault(true);
    EXPECT_FALSE(Platform::TweenManager::ReducedMotion());
}

TEST_F(SettingsPanelTest, SettingsSurviveARestart) {
    const std::filesystem::path dir =
        std::filesystem::path(NUMORA_BINARY_DIR) / "test-data" / "settings-panel-restart";
    // A run that was cut short may have left its data here, and old settings would spoil the
    // result.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);

    {
        // The inner scope ends this run and lets go of its store before the second run opens the
        // same directory.
        SettingsRun run(Platform::SqlitePreferenceStore::OpenInDirectory(dir));
        run.panel.Open();
        run.panel.SoundToggle->SetIsOn(false);
        run.panel.VibrationToggle->SetIsOn(false);
        run.panel.ThemeModeToggle->SetIsOn(false);
        run.panel.ReducedMotionToggle->SetIsOn(true);
        // One press moves the text size a single step, from 100 to 125, which the second run looks
        // for as 1.25 and "125%".
        run.panel.TextSizeButton->Press();
    }
    // Puts the process-wide values back to their defaults, so that the second run can only get
    // them from the store.
    Platform::Text::SetSizeScale(1.0f);
    Platform::TweenManager::SetReducedMotion(false);
    {
        SettingsRun run(Platform::SqlitePreferenceStore::OpenInDirectory(dir));
        // Checked before the panel is opened: the stored settings must take effect when the game
        // loads, not when the player looks at them.
        EXPECT_EQ(run.audio.MasterVolume(), 0.0f);
        EXPECT_EQ(run.theme->Mode(), ThemeMode::Dark);
        EXPECT_FLOAT_EQ(Platform::Text::SizeScale(), 1.25f);
        EXPECT_TRUE(Platform::TweenManager::ReducedMotion());
        run.panel.Open();
        EXPECT_FALSE(run.panel.SoundToggle->IsOn());
        EXPECT_FALSE(run.panel.VibrationToggle->IsOn());
        EXPECT_FALSE(run.panel.ThemeModeToggle->IsOn());
        EXPECT_TRUE(run.panel.ReducedMotionToggle->IsOn());
        EXPECT_EQ(
            GameObject::Find("TextSizeButton")->FindChild("Value")->GetComponent<Platform::Text>()->GetText(),
            "125%");
        // The device still reports a light look, so a dark card shows that the stored choice comes
        // first.
        EXPECT_EQ(run.panel.Panel->GetComponent<Platform::Image>()->GetColor(),
                  Palette::Get(PaletteToken::Surface, ThemeMode::Dark));
    }
    // Comes after the inner scope, when the second run has let go of the store as well.
    std::filesystem::remove_all(dir);
}

}  // namespace
