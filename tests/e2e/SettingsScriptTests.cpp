/*
 * Checks that switching the look in the settings changes the picture on screen and is saved,
 * starting once from dark and once from light. A script takes a screenshot before and after the
 * switch, and the test compares the size and total brightness of the two. The starting look
 * reaches the game through an environment variable.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include "e2e/GameRun.h"
#include "platform/store/SqlitePreferenceStore.h"

namespace {

// A width of 0 means that the picture could not be loaded.
struct Picture {
    int width = 0;
    int height = 0;
    long brightness = 0;  // sum of all channels, to tell a light look from a dark one
};

Picture Load(const std::filesystem::path& path) {
    Picture p;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return p;
    // A fixed format puts red, green and blue in the first three bytes of each pixel, whatever the
    // file used.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    p.width = rgba->w;
    p.height = rgba->h;
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by the pitch, as a surface may pad them beyond width times 4 bytes.
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        // The fourth byte, alpha, is left out of the sum.
        for (int x = 0; x < rgba->w * 4; x += 4) p.brightness += row[x] + row[x + 1] + row[x + 2];
    }
    SDL_FreeSurface(rgba);
    return p;
}

TEST(SettingsScript, SwitchingTheLookRestylesTheScreenAndIsStored) {
    for (const char* appearance : {"dark", "light"}) {
        SCOPED_TRACE(appearance);
        E2e::TempDir dir;
        setenv("NUMORA_APPEARANCE", appearance, 1);
        const std::string script = std::string(NUMORA_SOURCE_DIR) + "/tests/e2e/settings-theme.txt";
        auto r = E2e::Run("numora", {"--headless", "--data-dir", dir.Path().string(), "--script", script},
                          dir.Path());
        // Cleared before the assertion below can leave the test, so the setting does not leak into
        // later tests.
        unsetenv("NUMORA_APPEARANCE");
        ASSERT_EQ(r.exitCode, 0) << r.output;
        const Picture before = Load(dir.Path() / "settings-before.png");
        const Picture after = Load(dir.Path() / "settings-after.png");
        ASSERT_GT(before.width, 0);
        EXPECT_EQ(before.width, after.width);
        EXPECT_EQ(before.height, after.height);
        EXPECT_EQ(before.width, 450) << "the window's size";
        EXPECT_EQ(before.height, 800);
        const bool startedDark = std::string(appearance) == "dark";
        if (startedDark)
            EXPECT_GT(after.brightness, before.brightness * 2);
        else
            EXPECT_GT(before.brightness, after.brightness * 2);
        // Light is 0, dark 1: the switch stored the other mode.
        EXPECT_EQ(E2e::ReadStore(dir.Path())->GetInt("ThemeMode", -1), startedDark ? 0 : 1);
    }
}

}  // namespace
