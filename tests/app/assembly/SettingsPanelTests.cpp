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

namespace {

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
    explicit SettingsRun(std::shared_ptr<Platform::PreferenceStore> store = nullptr)
        : rig(AssemblyTest::MainSceneRig::Options{.store = std::move(store)}) {
        rig.Load();
        sound = SoundController::Instance();
        theme = ThemeController::Instance();
        vibration = VibrationController::Instance();
        vibration->SetHaptics(&haptics);
        panel = rig.Main().Settings;
    }

    void Tap(const GameObject& target) { rig.Tap(target); }

    AssemblyTest::MainSceneRig rig;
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
    NumoraTest::ScopedEnv appearance{Platform::DeviceAppearance::kVariable, "light"};
};

TEST_F(SettingsPanelTest, OpensClosedAndPopsInOverADimmedBackdrop) {
    SettingsRun run;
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
    run.harness.Advance(0.4);
    EXPECT_FLOAT_EQ(run.panel.Panel->transform().LocalScale().x, 1.0f);
    EXPECT_EQ(run.panel.Backdrop->GetComponent<Platform::Graphic>()->GetColor(),
              Palette::Get(PaletteToken::Scrim, ThemeMode::Light));

    run.Tap(*GameObject::Find("SettingsCloseButton"));
    EXPECT_FALSE(run.panel.Backdrop->ActiveSelf());
    run.harness.Advance(0.4);
    EXPECT_FALSE(run.panel.IsOpen());
}

// Whether a mail program opens is not always known: the card gives the address either way.
TEST_F(SettingsPanelTest, ContactUsShowsTheAddressToWriteTo) {
    using Contact = Game::Behaviours::ContactButtonBehaviour;
    struct Case {
        bool opened;
        const char* message;
    };
    for (const Case& c : {Case{false, Contact::kNotOpened}, Case{true, Contact::kOpened}}) {
        SCOPED_TRACE(c.message);
        SettingsRun run;
        std::vector<std::string> links;
        run.panel.Contact->_open = [&](std::string_view url) {
            links.emplace_back(url);
            return c.opened;
        };
        run.panel.Open();
        run.harness.Advance(0.4);
        run.Tap(*GameObject::Find("ContactButton"));
        run.harness.Advance(0.4);
        ASSERT_EQ(links.size(), 1u);
        EXPECT_TRUE(links[0].starts_with("mailto:support@numora.org?"));
        ASSERT_TRUE(run.rig.IsOpen("SupportAddressPopup"));
        EXPECT_EQ(GameObject::Find("SupportAddressMessage")->GetComponent<Platform::Text>()->GetText(),
                  c.message);
        EXPECT_EQ(GameObject::Find("SupportAddressText")->GetComponent<Platform::Text>()->GetText(),
                  "support@numora.org");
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
    EXPECT_FALSE(PlayerPrefs::HasKey(ThemeController::kThemeModeKey)) << "nothing chosen, nothing written";
}

TEST_F(SettingsPanelTest, TappingASwitchWritesItsSettingAtOnce) {
    SettingsRun run;
    run.panel.Open();
    run.harness.Advance(0.4);

    struct Case {
        const char* toggle;
        const char* key;
        int stored;
    };
    const Case cases[] = {
        {"SoundToggle", SoundController::kSoundOnKey, 0},
        {"VibrationToggle", VibrationController::kVibrationEnabledKey, 0},
        {"ThemeModeToggle", ThemeController::kThemeModeKey, 1},  // off = dark
    };
    for (const Case& c : cases) {
        run.Tap(*GameObject::Find(c.toggle));
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), c.stored) << c.toggle;
        auto* label = GameObject::Find(c.toggle)->FindChild("State")->GetComponent<Platform::Text>();
        EXPECT_EQ(label->GetText(), "OFF") << c.toggle;
    }
    EXPECT_EQ(run.audio.MasterVolume(), 0.0f);
    EXPECT_FALSE(run.vibration->CanVibrate());
    EXPECT_EQ(run.theme->Mode(), ThemeMode::Dark);
}

TEST_F(SettingsPanelTest, TheThemeSwitchRestylesEveryThemedComponent) {
    SettingsRun run;
    run.panel.Open();
    run.panel.ThemeModeToggle->SetIsOn(false);

    const auto switchers =
        run.panel.Root->GetComponentsInChildren<Game::Behaviours::ThemeExtension_ColorSwitcher>(true);
    ASSERT_GT(switchers.size(), 10u);
    for (const auto* s : switchers)
        EXPECT_EQ(s->GetGraphic()->GetColor(), s->Themes()[0].DarkColor) << s->gameObject().Name();
    // The switch tracks show the dark pictures of their state.
    const auto* track =
        GameObject::Find("ThemeModeToggle")->FindChild("Track")->GetComponent<Platform::Image>();
    EXPECT_EQ(track->GetColor(), Palette::Get(PaletteToken::ToggleTrackOff, ThemeMode::Dark));
    const auto* soundTrack =
        GameObject::Find("SoundToggle")->FindChild("Track")->GetComponent<Platform::Image>();
    EXPECT_EQ(soundTrack->GetColor(), Palette::Get(PaletteToken::AccentClassic, ThemeMode::Dark));

    // Closed, the panel catches up when it opens again.
    run.panel.Close();
    run.harness.Advance(0.4);
    run.theme->SetMode(ThemeMode::Light);
    run.panel.Open();
    for (const auto* s : switchers)
        EXPECT_EQ(s->GetGraphic()->GetColor(), s->Themes()[0].LightColor) << s->gameObject().Name();
}

TEST_F(SettingsPanelTest, SettingsSurviveARestart) {
    const std::filesystem::path dir =
        std::filesystem::path(NUMORA_BINARY_DIR) / "test-data" / "settings-panel-restart";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);

    {
        SettingsRun run(Platform::SqlitePreferenceStore::OpenInDirectory(dir));
        run.panel.Open();
        run.panel.SoundToggle->SetIsOn(false);
        run.panel.VibrationToggle->SetIsOn(false);
        run.panel.ThemeModeToggle->SetIsOn(false);
    }
    {
        SettingsRun run(Platform::SqlitePreferenceStore::OpenInDirectory(dir));
        EXPECT_EQ(run.audio.MasterVolume(), 0.0f);
        EXPECT_EQ(run.theme->Mode(), ThemeMode::Dark);
        run.panel.Open();
        EXPECT_FALSE(run.panel.SoundToggle->IsOn());
        EXPECT_FALSE(run.panel.VibrationToggle->IsOn());
        EXPECT_FALSE(run.panel.ThemeModeToggle->IsOn());
        EXPECT_EQ(run.panel.Panel->GetComponent<Platform::Image>()->GetColor(),
                  Palette::Get(PaletteToken::Surface, ThemeMode::Dark));
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
