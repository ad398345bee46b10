/*
 * Pins down where a ThemeController gets its light or dark mode and its palette index, and when it
 * stores and announces them. The device's appearance is faked through an environment variable and
 * the stored choice through the in-memory preferences, so both have to be set before the component
 * is added, because the tests read the mode straight afterwards. A stored mode beats the device,
 * and the setters write through to the preferences and raise Updated. The fixture collects those
 * announcements in order, as pairs of palette index and mode.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/DeviceAppearance.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "presentation/PresentationFixture.h"
#include "presentation/themes/ThemeController.h"

namespace {

using Game::Controllers::ThemeController;
using Game::Controllers::ThemeMode;
using Platform::GameObject;
using Platform::PlayerPrefs;

class ThemeControllerTest : public NumoraTest::PresentationTest {
protected:
    ThemeController* StartController() {
        auto* controller = GameObject::Create("Theme")->AddComponent<ThemeController>();
        // Subscribing comes after AddComponent, so whatever the controller raises while it first
        // comes up is not recorded. The tests can then compare the whole list with the changes
        // they make themselves.
        controller->Updated.Subscribe(
            [this](int theme, ThemeMode mode) { updates.emplace_back(theme, mode); });
        return controller;
    }
    std::vector<std::pair<int, ThemeMode>> updates;
};

struct DeviceCase {
    std::optional<std::string> appearance;
    ThemeMode expected;
    const char* logged;
};

TEST_F(ThemeControllerTest, FirstLaunchFollowsTheDeviceAndWritesNothing) {
    // The desktop is not iOS: an unspecified appearance reads as dark.
    const DeviceCase cases[] = {
        {"light", ThemeMode::Light, "DarkMode State: Light"},
        {"dark", ThemeMode::Dark, "DarkMode State: Dark"},
        {std::nullopt, ThemeMode::Dark, "DarkMode State: Unspecified"},
        {"sepia", ThemeMode::Dark, "DarkMode State: Unspecified"},
    };
    for (const DeviceCase& c : cases) {
        SCOPED_TRACE(c.logged);
        // The guard lives for one pass and then puts the variable back. An empty optional unsets
        // it, which is how the third case gets a device that reports nothing.
        NumoraTest::ScopedEnv env(Platform::DeviceAppearance::kVariable, c.appearance);
        Platform::LogCapture log;
        GameObject* object = GameObject::Create("Theme");
        auto* controller = object->AddComponent<ThemeController>();
        EXPECT_EQ(controller->Mode(), c.expected);
        EXPECT_EQ(log.Count(c.logged), 1u);
        // Following the device must not count as a choice: a key written here would pin the mode
        // and the later passes would stop following their own appearance.
        EXPECT_FALSE(PlayerPrefs::HasKey(ThemeController::kThemeModeKey));
        // Destroyed at the end of the pass, so that the next one starts without an earlier
        // controller around.
        Platform::DestroyImmediate(object);
    }
}

TEST_F(ThemeControllerTest, AStoredModeWinsOverTheDevice) {
    struct Case {
        int stored;
        const char* device;
        ThemeMode expected;
    };
    const Case cases[] = {
        {0, "dark", ThemeMode::Light},
        {1, "light", ThemeMode::Dark},
        {2, "light", ThemeMode::Dark},  // any non-zero value is dark
        {-1, "light", ThemeMode::Dark},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The device names the opposite of the expected mode in each case, so a controller that
        // ignored the stored value would fail all four.
        NumoraTest::ScopedEnv env(Platform::DeviceAppearance::kVariable, c.device);
        PlayerPrefs::SetInt(ThemeController::kThemeModeKey, c.stored);
        GameObject* object = GameObject::Create("Theme");
        EXPECT_EQ(object->AddComponent<ThemeController>()->Mode(), c.expected);
        // Reading must not tidy the value: 2 and -1 count as dark but stay 2 and -1 in the store.
        EXPECT_EQ(PlayerPrefs::GetInt(ThemeController::kThemeModeKey), c.stored);
        Platform::DestroyImmediate(object);
    }
}

TEST_F(ThemeControllerTest, ActivationLoadsThePaletteIndexAndAnnouncesEachTime) {
    NumoraTest::ScopedEnv env(Platform::DeviceAppearance::kVariable, "light");
    PlayerPrefs::SetInt(ThemeController::kThemeKey, 3);
    ThemeController* controller = StartController();
    // Subscribed after the first activation; a second one announces again.
    controller->gameObject().SetActive(false);
    controller->gameObject().SetActive(true);
    EXPECT_EQ(controller->Theme(), 3);
    // One entry, from the reactivation alone; switching the object off announces nothing.
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0], std::make_pair(3, ThemeMode::Light));
}

TEST_F(ThemeControllerTest, ChangesAreWrittenAtOnceAndAnnouncedEvenWhenUnchanged) {
    NumoraTest::ScopedEnv env(Platform::DeviceAppearance::kVariable, "dark");
    ThemeController* controller = StartController();

    controller->SetMode(ThemeMode::Light);
    // The fallback of -1 is neither light (0) nor dark (1), so a key that was never written cannot
    // pass for a stored light mode.
    EXPECT_EQ(PlayerPrefs::GetInt(ThemeController::kThemeModeKey, -1), 0);
    controller->SetMode(ThemeMode::Dark);
    EXPECT_EQ(PlayerPrefs::GetInt(ThemeController::kThemeModeKey, -1), 1);
    // Dark is already set; the repeat still has to show up as the third entry below.
    controller->SetMode(ThemeMode::Dark);
    controller->SetTheme(0);
    EXPECT_EQ(PlayerPrefs::GetInt(ThemeController::kThemeKey, -1), 0);

    // One entry a call: light, dark, dark again, then SetTheme(0), which carries the current mode
    // along. The index is 0 throughout, as no palette was stored.
    const std::vector<std::pair<int, ThemeMode>> expected = {
        {0, ThemeMode::Light}, {0, ThemeMode::Dark}, {0, ThemeMode::Dark}, {0, ThemeMode::Dark}};
    EXPECT_EQ(updates, expected);
}

TEST_F(ThemeControllerTest, ThePlayersChoiceSurvivesADeviceChange) {
    NumoraTest::ScopedEnv light(Platform::DeviceAppearance::kVariable, "light");
    ThemeController* controller = StartController();
    controller->SetMode(ThemeMode::Light);
    Platform::DestroyImmediate(&controller->gameObject());

    // Both guards live to the end of the test and unwind in reverse: this one restores "light",
    // then the first restores the value from before the test.
    NumoraTest::ScopedEnv dark(Platform::DeviceAppearance::kVariable, "dark");
    EXPECT_EQ(GameObject::Create("Theme")->AddComponent<ThemeController>()->Mode(), ThemeMode::Light);
}

}  // namespace
