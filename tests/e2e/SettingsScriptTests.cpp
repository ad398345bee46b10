/*
 * Drives the settings screen by script and checks that a choice shows on screen and is stored. The
 * look is judged from the brightness of screenshots taken before and after the switch; text size
 * and reduced motion are judged from UI dumps and the store after two runs on one directory.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include "e2e/GameRun.h"
#include "e2e/UiDump.h"
#include "platform/store/SqlitePreferenceStore.h"

namespace {

struct Picture {
    int width = 0;
    int height = 0;
    long brightness = 0;  // sum of all channels, to tell a light look from a dark one
};

// A picture that cannot be loaded comes back with zero width, which the caller has to check.
Picture Load(const std::filesystem::path& path) {
    Picture p;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return p;
    // RGBA32 puts the bytes in the order R, G, B, A on both byte orders, so the sum below need not
    // care how the file stored its pixels.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    p.width = rgba->w;
    p.height = rgba->h;
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are pitch bytes apart, which may be more than width * 4.
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        // Alpha is left out. A white pixel adds 765, so an all-white 450 x 800 picture sums to
        // 275,400,000, which fits even a 32-bit long.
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
        // Cleared before the first assertion that can leave the test, so the look does not leak
        // into later tests.
        unsetenv("NUMORA_APPEARANCE");
        ASSERT_EQ(r.exitCode, 0) << r.output;
        const Picture before = Load(dir.Path() / "settings-before.png");
        const Picture after = Load(dir.Path() / "settings-after.png");
        // Two missing pictures would both be 0 wide and pass the equality checks below.
        ASSERT_GT(before.width, 0);
        EXPECT_EQ(before.width, after.width);
        EXPECT_EQ(before.height, after.height);
        EXPECT_EQ(before.width, 450) << "the window's size";
        EXPECT_EQ(before.height, 800);
        const bool startedDark = std::string(appearance) == "dark";
        // The direction depends on the starting look. The factor of two asks for a restyled
        // screen, not just a few changed pixels.
        if (startedDark)
            EXPECT_GT(after.brightness, before.brightness * 2);
        else
            EXPECT_GT(before.brightness, after.brightness * 2);
        // Light is 0, dark 1: the switch stored the other mode.
        EXPECT_EQ(E2e::ReadStore(dir.Path())->GetInt("ThemeMode", -1), startedDark ? 0 : 1);
    }
}

TEST(SettingsScript, TextSizeAndReducedMotionHoldInTheNextRun) {
    E2e::TempDir dir;
    const auto run = [&](const char* script) {
        return E2e::Run("numora",
                        {"--headless", "--data-dir", dir.Path().string(), "--script",
                         std::string(NUMORA_SOURCE_DIR) + "/tests/e2e/" + script},
                        dir.Path());
    };
    // The order matters: the second script finds the choices the first one stored in the shared
    // directory.
    auto first = run("accessibility-choose.txt");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    auto second = run("accessibility-again.txt");
    ASSERT_EQ(second.exitCode, 0) << second.output;

    EXPECT_EQ(E2e::ReadStore(dir.Path())->GetInt("TextScale", -1), 150);
    EXPECT_EQ(E2e::ReadStore(dir.Path())->GetInt("ReducedMotion", -1), 1);
    const nlohmann::json before = E2e::ReadUiDump(dir.Path() / "level-before.json");
    const nlohmann::json after = E2e::ReadUiDump(dir.Path() / "level-after.json");
    for (const char* text : {"TargetCaption", "ChapterText", "LevelText"}) {
        SCOPED_TRACE(text);
        const auto* small = E2e::FindInDump(before, text);
        const auto* large = E2e::FindInDump(after, text);
        ASSERT_TRUE(small && large);
        // The scale is stored as a percentage: 150 means 1.5 times, so a 40 unit caption would
        // have to become 60.
        EXPECT_FLOAT_EQ((*large)["fontSize"].get<float>(), 1.5f * (*small)["fontSize"].get<float>());
    }
    const nlohmann::json settings = E2e::ReadUiDump(dir.Path() / "settings.json");
    const auto* value = E2e::FindInDump(settings, "TextSizeButton");
    ASSERT_TRUE(value);
    // Searched below the button, since other rows may have a "Value" of their own.
    EXPECT_EQ((*E2e::FindInDump(*value, "Value"))["text"], "150%");
    const auto* motion = E2e::FindInDump(settings, "ReducedMotionToggle");
    ASSERT_TRUE(motion);
    EXPECT_EQ((*E2e::FindInDump(*motion, "State"))["text"], "ON");
    // Popped in at once a frame after the tap, the card at its full size: grown
    // past its designed 880 units with the text, and still inside the window.
    const auto* card = E2e::FindInDump(*E2e::FindInDump(settings, "SettingsPanel"), "Card");
    ASSERT_TRUE(card);
    const auto& rect = (*card)["rect"];
    // 900 lies just above the designed 880 and well below 1.5 times that, 1320, so the card may
    // grow less than the text to stay inside the window.
    EXPECT_GT(rect["width"].get<float>(), 900.0f);
    EXPECT_GE(rect["x"].get<float>(), 0.0f);
    EXPECT_LE(rect["x"].get<float>() + rect["width"].get<float>(), settings["canvas"]["width"].get<float>());
}

}  // namespace
