/*
 * Tests a real SDL window without a display: what it draws, read back from a screenshot file, how
 * positions convert between window and design space, and how it holds off the screen saver. The
 * fixture makes a new window for each test and skips, except on CI, where the dummy driver is
 * missing.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/render/Window.h"
#include "support/CiSkip.h"

namespace {

using namespace Platform;

// SDL's dummy video driver gives a real window and renderer with no display server.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL picks its video driver when video starts, so the hint has to be set before the
        // window is created.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        window = Window::Create(WindowOptions{"Numora test", {225, 400}, true, true, true, DesignSize});
        if (!window) NUMORA_SKIP_UNLESS_CI("no dummy video driver");
    }
    void TearDown() override {
        window.reset();
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    std::unique_ptr<Window> window;
};

TEST_F(WindowTest, DrawsLetterboxedFramesAndScreenshotsTheLastOne) {
    ASSERT_TRUE(window->Valid());
    EXPECT_FALSE(window->Headless());
    EXPECT_FALSE(window->Screenshot("/tmp/never-written.png"));  // nothing drawn yet

    window->BeginFrame(Color(0, 0, 1, 1));
    // Covers y from 0 to 960 of a design 1920 high, the upper half; the lower half keeps the blue
    // clear colour.
    window->Canvas().FillRect({0, 0, 1080, 960}, Color(1, 0, 0, 1));
    window->EndFrame();

    const auto path =
        std::filesystem::temp_directory_path() / ("numora-window-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(window->Screenshot(path.string()));
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr);
    // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, so index 0 is red
    // and index 2 is blue in the checks below.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    const Vector2Int size = window->OutputSize();
    EXPECT_EQ(rgb->w, size.x);
    EXPECT_EQ(rgb->h, size.y);
    // Rows are stepped by pitch, in bytes, because a row may be padded beyond its width times 4.
    const auto pixel = [&](int x, int y) {
        return static_cast<const Uint8*>(rgb->pixels) + y * rgb->pitch + x * 4;
    };
    EXPECT_EQ(pixel(size.x / 2, size.y / 4)[0], 255);      // top half of the design is red
    EXPECT_EQ(pixel(size.x / 2, size.y * 3 / 4)[2], 255);  // the rest shows the clear colour
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);
}

TEST_F(WindowTest, PointerPositionsMapToDesignSpaceAndBack) {
    const Vector2Int points = window->Size();
    // With 225 by 400 points, the centre (112.5, 200) scales by 4.8 to (540, 960). The tolerance
    // of 3 design units is less than one point.
    const Vector2 centre = window->WindowToDesign({points.x * 0.5f, points.y * 0.5f});
    EXPECT_NEAR(centre.x, 540.0f, 3.0f);
    EXPECT_NEAR(centre.y, 960.0f, 3.0f);
    const Vector2 back = window->DesignToWindow(window->WindowToDesign({40, 70}));
    EXPECT_NEAR(back.x, 40.0f, 0.01f);
    EXPECT_NEAR(back.y, 70.0f, 0.01f);
    const Vector2 corner = window->NormalizedToDesign({1.0f, 1.0f});
    EXPECT_NEAR(corner.x, 1080.0f, 3.0f);
    EXPECT_NEAR(corner.y, 1920.0f, 3.0f);
}

TEST_F(WindowTest, KeepAwakeHoldsOffTheScreenSaver) {
    // The window was created with this on, and SDL reports the reverse: the screen saver is
    // enabled exactly when the window is not kept awake.
    EXPECT_TRUE(window->KeepAwake());
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    window->SetKeepAwake(false);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    window->SetKeepAwake(true);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
}

}  // namespace
