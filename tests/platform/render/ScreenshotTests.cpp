/*
 * Checks saving a frame as a PNG and keeping drawing inside the letterboxed design. A screenshot
 * is taken after EndFrame, then decoded again to compare size and colours. Failed saves must
 * return false and log the path.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "platform/log/Log.h"
#include "platform/render/RenderTestSupport.h"

namespace {

using namespace Platform;

// The process id keeps test runs going on at the same time from sharing a file.
std::filesystem::path TempPng(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("numora-render-" + std::to_string(::getpid()) + "-" + name + ".png");
}

TEST(Screenshot, WritesAPngThatLoadsBackWithTheFrame) {
    Offscreen screen(Vector2Int{54, 96});
    ASSERT_TRUE(screen.Valid());
    screen.BeginFrame(Color::FromHex("#F6F3EE"));
    screen.Canvas().FillRect({0, 0, 540, 960}, Color::FromHex("#3D7BFD"));
    screen.EndFrame();

    const auto path = TempPng("frame");
    ASSERT_TRUE(screen.Screenshot(path.string()));
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, 54);
    EXPECT_EQ(loaded->h, 96);
    // This format fixes the byte order in memory as red, green, blue, alpha, whatever layout the
    // loader chose.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(rgb, nullptr);
    const auto* px = static_cast<const Uint8*>(rgb->pixels);
    // Top-left quarter of the design is blue and opaque; the rest is the background.
    EXPECT_EQ(px[0], 0x3D);
    EXPECT_EQ(px[2], 0xFD);
    EXPECT_EQ(px[3], 0xFF);
    // Rows may be padded, so the step down uses pitch, not width. Row 90, column 50 is well
    // outside the blue quarter, which ends at 27 by 48.
    const Uint8* far = px + 90 * rgb->pitch + 50 * 4;
    EXPECT_EQ(far[0], 0xF6);
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);
}

TEST(Screenshot, AnUnwritablePathIsLoggedAndFails) {
    Offscreen screen(Vector2Int{8, 8});
    RenderTest::DrawFrame(screen, [](Canvas&) {});
    LogCapture log;
    EXPECT_FALSE(screen.Screenshot("/nonexistent-dir/shot.png"));
    EXPECT_TRUE(log.Contains("Screenshot failed: /nonexistent-dir/shot.png"));
    // Opening works but the writes do not: a full disk is a failure too.
    EXPECT_FALSE(screen.Screenshot("/dev/full"));
    EXPECT_TRUE(log.Contains("Screenshot failed: /dev/full (No space left on device)"));
}

TEST(Offscreen, BarsTakeTheClearColourAndDrawingStaysInTheDesign) {
    // A square output: the portrait design sits in the middle with bars on both sides.
    Offscreen screen(Vector2Int{200, 200});
    RenderTest::DrawFrame(
        screen,
        [](Canvas& k) {
            // The fill overshoots the design on all sides, so only clipping keeps it off the bars.
            k.FillRect({-500, -500, 3000, 3000}, RenderTest::Red);
        },
        Color(0, 0, 1, 1));
    const Rect area = screen.Mapping().DesignRect();
    // 200 * 1080 / 1920 is 112.5, leaving bars 43.75 wide; x 5 and 195 lie within them.
    EXPECT_NEAR(area.width, 112.5f, 0.01f);
    EXPECT_EQ(RenderTest::RedAt(screen, 100, 100), 255);
    EXPECT_EQ(RenderTest::RedAt(screen, 5, 100), 0);
    EXPECT_EQ(screen.ReadPixel(5, 100).B8(), 255);
    EXPECT_EQ(RenderTest::RedAt(screen, 195, 100), 0);
}

}  // namespace
