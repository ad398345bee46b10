/*
 * Checks how a 1080 by 1920 design is fitted into outputs of other shapes, and how points map
 * between window and design. Fit keeps the aspect ratio and centres the design, leaving bars on
 * the longer side. Window points and drawable pixels are separate units, so the mappings also take
 * the window size.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/render/Letterbox.h"

namespace {

using Platform::Letterbox;
using Platform::Rect;
using Platform::Vector2;

struct MappingCase {
    std::string name;
    Vector2 window;    // points
    Vector2 drawable;  // pixels
    Rect designRect;   // expected design area in drawable pixels
};

TEST(Letterbox, FitsThePortraitDesignAndMapsPointersBothWays) {
    const std::vector<MappingCase> cases = {
        {"default window", {450, 800}, {450, 800}, {0, 0, 450, 800}},
        {"square window: bars left and right", {800, 800}, {800, 800}, {175, 0, 450, 800}},
        {"landscape window", {1280, 720}, {1280, 720}, {438, 0, 405, 720}},
        {"tall window: bars top and bottom", {450, 1000}, {450, 1000}, {0, 100, 450, 800}},
        {"HiDPI: twice the pixels", {450, 800}, {900, 1600}, {0, 0, 900, 1600}},
        {"design size", {1080, 1920}, {1080, 1920}, {0, 0, 1080, 1920}},
    };
    for (const MappingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The smaller ratio sets the scale. For 800 by 800 that is 800 / 1920, giving a width of
        // 450 and bars of (800 - 450) / 2 = 175.
        const Letterbox box = Letterbox::Fit({1080, 1920}, c.drawable);
        const Rect area = box.DesignRect();
        // The landscape case needs this tolerance: (1280 - 405) / 2 is 437.5, listed as 438.
        EXPECT_NEAR(area.x, c.designRect.x, 0.5f);
        EXPECT_NEAR(area.y, c.designRect.y, 0.5f);
        EXPECT_NEAR(area.width, c.designRect.width, 0.5f);
        EXPECT_NEAR(area.height, c.designRect.height, 0.5f);

        // The window's centre is the design centre; the design corners land on the area's corners.
        const Vector2 centre = box.WindowToDesign(c.window * 0.5f, c.window);
        EXPECT_NEAR(centre.x, 540.0f, 2.0f);
        EXPECT_NEAR(centre.y, 960.0f, 2.0f);
        // The area is in pixels but the corner is in window points; on HiDPI the factor is 450 /
        // 900 = 0.5.
        const float pointsPerPixel = c.window.x / c.drawable.x;
        const Vector2 corner = box.DesignToWindow({1080, 1920}, c.window);
        EXPECT_NEAR(corner.x, (area.x + area.width) * pointsPerPixel, 0.5f);
        EXPECT_NEAR(corner.y, (area.y + area.height) * pointsPerPixel, 0.5f);

        for (Vector2 p : {Vector2{0, 0}, Vector2{123, 456}, Vector2{1080, 1920}}) {
            const Vector2 back = box.WindowToDesign(box.DesignToWindow(p, c.window), c.window);
            EXPECT_NEAR(back.x, p.x, 0.01f);
            EXPECT_NEAR(back.y, p.y, 0.01f);
        }
    }
}

TEST(Letterbox, PointsOnTheBarsFallOutsideTheDesign) {
    const Letterbox box = Letterbox::Fit({1080, 1920}, {800, 800});
    EXPECT_FALSE(box.InDesign({10, 400}));
    EXPECT_TRUE(box.InDesign({400, 400}));
    // The bar is 175 wide, so x 10 maps to about -396: points are not clamped to the design.
    EXPECT_LT(box.WindowToDesign({10, 400}, {800, 800}).x, 0.0f);
}

TEST(Letterbox, AnEmptyOutputMapsNothing) {
    const Letterbox box = Letterbox::Fit({1080, 1920}, {0, 0});
    // Inverting the mapping would divide by this zero scale, so the result is the origin instead.
    EXPECT_EQ(box.scale, 0.0f);
    EXPECT_EQ(box.OutputToDesign({10, 10}), Vector2(0, 0));
}

}  // namespace
