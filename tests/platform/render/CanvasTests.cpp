/*
 * Draws shapes, sprites and icons into an offscreen surface and judges them by reading pixels
 * back. DrawFrame clears to opaque black, runs the drawing callback and ends the frame; the reads
 * come after that. Since the drawing is red on black, the red channel measures coverage times
 * alpha: near 255 is full, 0 is untouched, and values between are smoothed edges or translucency.
 * Transforms, clips and opacities are stacks, so the callbacks pop what they push.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "platform/render/Canvas.h"
#include "platform/render/RenderTestSupport.h"

namespace {

using namespace Platform;
using RenderTest::DrawFrame;
using RenderTest::PartialCount;
using RenderTest::Red;
using RenderTest::RedAt;
using RenderTest::RedRun;

class CanvasTest : public ::testing::Test {
protected:
    // One design unit is one pixel here, so drawing coordinates double as pixel indices. The
    // fixture is rebuilt for each test.
    Offscreen screen{Vector2Int{100, 100}, Vector2{100.0f, 100.0f}};
};

// One shape and where to probe it. The run must cross a single edge, because partial pixels are
// counted over its whole length and a second edge would add to the count.
struct ShapeCase {
    std::string name;
    std::function<void(Canvas&)> draw;
    Vector2Int inside;
    Vector2Int outside;
    // A run of pixels from inside the shape across one edge to outside it.
    Vector2Int runFrom;
    Vector2Int runTo;
};

TEST_F(CanvasTest, ShapesFillInsideLeaveOutsideAndSmoothTheirEdges) {
    const std::vector<ShapeCase> cases = {
        {"rect",
         [](Canvas& k) {
             // The left edge at 20.5 cuts pixel column 20 in half, so the run from x 30 to 10 has
             // a partly covered pixel to find.
             k.FillRect({20.5f, 20.0f, 40.0f, 40.0f}, Red);
         },
         {40, 40},
         {10, 40},
         {30, 40},
         {10, 40}},
        // The corner pixel of the bounding box stays empty: the corner is round.
        {"rounded rect",
         [](Canvas& k) {
             // The corner arc is centred on (40.5, 40.5). The middle of pixel (12, 12) is about
             // 39.6 away, beyond the radius of 30.
             k.FillRoundedRect({10.5f, 10.5f, 79, 79}, 30, Red);
         },
         {50, 50},
         {12, 12},
         {50, 30},
         {50, 2}},
        {"circle",
         [](Canvas& k) {
             // The right edge falls at x 80.3, inside pixel 80.
             k.FillCircle({50, 50}, 30.3f, Red);
         },
         {50, 50},
         {85, 50},
         {60, 50},
         {90, 50}},
        // The hole of a ring stays empty.
        {"ring",
         [](Canvas& k) {
             // The run starts in the band, 30 units from the centre, and goes inward, so it meets
             // the inner edge and not the outer one.
             k.FillRing({50, 50}, 40, 20.4f, Red);
         },
         {80, 50},
         {50, 50},
         {80, 50},
         {50, 50}},
        {"arc",
         [](Canvas& k) {
             // The middle of the sweep, 90 degrees, points right: (80, 50) is covered and the
             // opposite side is empty.
             k.StrokeArc({50, 50}, 30, 10, 45, 135, Red, LineCap::Butt);
         },
         {80, 50},
         {20, 50},
         {80, 50},
         {95, 50}},
        {"star",
         [](Canvas& k) {
             // (50, 92) is 42 from the centre, within the radius of 45, but lies in the notch
             // between the two lower points. A plain disc would fail there.
             k.FillStar({50, 50}, 45, 5, 0.4f, Red);
         },
         {50, 50},
         {50, 92},
         {50, 30},
         {50, 2}},
        {"line",
         [](Canvas& k) {
             // The line spans y 44.3 to 56.3, so the downward run leaves it in row 56.
             k.DrawLine({10, 50.3f}, {90, 50.3f}, 12, Red);
         },
         {50, 50},
         {50, 70},
         {50, 50},
         {50, 65}},
        {"triangle",
         [](Canvas& k) {
             k.FillTriangle({10, 90}, {50, 10.4f}, {90, 90}, Red);
         },
         {50, 60},
         {10, 20},
         {50, 60},
         {50, 2}},
        {"rotated rect",
         [](Canvas& k) {
             // (31, 31) is inside the unturned square, which covers 30 to 70. Turned by 30
             // degrees, the square no longer reaches it.
             k.PushRotate(30.0f, {50, 50});
             k.FillRect({30, 30, 40, 40}, Red);
             k.PopTransform();
         },
         {50, 50},
         {31, 31},
         {50, 50},
         {50, 10}},
        {"outline",
         [](Canvas& k) {
             k.StrokeRoundedRect({10.5f, 10.5f, 79, 79}, 10, 6, Red);
         },
         {50, 13},
         {50, 50},
         {50, 13},
         {50, 2}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        DrawFrame(screen, c.draw);
        EXPECT_GE(RedAt(screen, c.inside.x, c.inside.y), 250);
        EXPECT_EQ(RedAt(screen, c.outside.x, c.outside.y), 0);
        const auto run = RedRun(screen, c.runFrom.x, c.runFrom.y, c.runTo.x, c.runTo.y);
        // Values up to 8 and from 247 count as empty and full, so rounding noise is not taken for
        // an edge. No partial pixel means no smoothing; more than three means a smear.
        const int partial = PartialCount(run);
        EXPECT_GE(partial, 1) << "hard edge";
        EXPECT_LE(partial, 3) << "blurred edge";
    }
}

TEST_F(CanvasTest, EdgeCoverageFollowsSubpixelPosition) {
    // A rect edge a quarter, a half and three quarters into a pixel column.
    for (float fraction : {0.25f, 0.5f, 0.75f}) {
        SCOPED_TRACE(fraction);
        // The right edge is at 40 plus the fraction, so pixel 40 is covered by just that fraction:
        // 0.25 gives about 64 of 255.
        DrawFrame(screen, [&](Canvas& k) { k.FillRect({10.0f, 10.0f, 30.0f + fraction, 80.0f}, Red); });
        EXPECT_NEAR(RedAt(screen, 40, 50), 255.0f * fraction, 40.0f);
        // Smoothing may spill into column 41 but no further.
        EXPECT_EQ(RedAt(screen, 42, 50), 0);
    }
}

TEST_F(CanvasTest, HairlinesFadeInsteadOfVanishingOrThickening) {
    // Half a pixel wide: drawn one pixel wide at half strength, centred where it was.
    DrawFrame(screen, [](Canvas& k) {
        // Centred on 50.5, the middle of row 50, the widened line fills that one row at 255 * 0.5,
        // about 128.
        k.DrawLine({10, 50.5f}, {90, 50.5f}, 0.5f, Red, LineCap::Butt);
        k.StrokeRoundedRect({10, 10, 30, 30}, 0, 0.5f, Red);
    });
    EXPECT_NEAR(RedAt(screen, 50, 50), 128, 12);
    EXPECT_EQ(RedAt(screen, 50, 48), 0);
    EXPECT_EQ(RedAt(screen, 50, 52), 0);
    // The outline's top edge lies on the boundary between rows 9 and 10, so its strength can be
    // shared between them and only a range is checked.
    EXPECT_GT(RedAt(screen, 25, 10), 40);
    EXPECT_LT(RedAt(screen, 25, 10), 200);
    EXPECT_EQ(RedAt(screen, 25, 25), 0);
}

TEST_F(CanvasTest, TransformsMoveRotateAndScaleAroundPivots) {
    // A bar lying along the x axis, stood upright by a quarter turn about the centre.
    DrawFrame(screen, [](Canvas& k) {
        k.PushRotate(90.0f, {50, 50});
        k.FillRect({10, 45, 80, 10}, Red);
        k.PopTransform();
    });
    // The bar covered x 10 to 90 and y 45 to 55; upright, those ranges swap. (15, 50) would be lit
    // only if the turn were ignored.
    EXPECT_GE(RedAt(screen, 50, 15), 250);
    EXPECT_EQ(RedAt(screen, 15, 50), 0);

    DrawFrame(screen, [](Canvas& k) {
        // The transform pushed last applies to the points first: 40 is halved to 20, then moved by
        // 30. In the other order the move would be halved too, the square would end at x 35, and
        // (40, 10) would be empty.
        k.PushTranslate({30, 0});
        k.PushScale({0.5f, 0.5f}, {0, 0});
        k.FillRect({0, 0, 40, 40}, Red);  // lands on (30, 0) .. (50, 20)
        k.PopTransform();
        k.PopTransform();
        k.FillRect({0, 90, 10, 10}, Red);  // back in the untransformed space
    });
    EXPECT_GE(RedAt(screen, 40, 10), 250);
    EXPECT_EQ(RedAt(screen, 55, 10), 0);
    EXPECT_EQ(RedAt(screen, 40, 25), 0);
    // With both transforms still active this rect would land near (30, 45) instead.
    EXPECT_GE(RedAt(screen, 5, 95), 250);
}

TEST_F(CanvasTest, ClipLimitsDrawingUntilPopped) {
    DrawFrame(screen, [](Canvas& k) {
        k.PushClip({0, 0, 50, 100});
        k.FillRect({0, 0, 100, 50}, Red);
        // Nested clips intersect. If this one replaced the outer clip, the fill below would light
        // (75, 25).
        k.PushClip({60, 0, 40, 100});  // disjoint with the outer clip: nothing at all
        k.FillRect({0, 0, 100, 100}, Red);
        k.PopClip();
        k.PopClip();
        k.FillRect({0, 60, 100, 40}, Red);
    });
    EXPECT_GE(RedAt(screen, 25, 25), 250);
    EXPECT_EQ(RedAt(screen, 75, 25), 0);
    // Inside the outer clip but below the first fill, so only a leak from the second fill could
    // light it.
    EXPECT_EQ(RedAt(screen, 25, 55), 0);
    EXPECT_GE(RedAt(screen, 75, 80), 250);
}

TEST_F(CanvasTest, OpacityMultipliesAlpha) {
    DrawFrame(screen, [](Canvas& k) {
        k.PushOpacity(0.5f);
        k.FillRect({0, 0, 50, 100}, Red);
        // Nested opacities multiply: 0.5 * 0.5 leaves a quarter, about 64 of 255 over black.
        k.PushOpacity(0.5f);
        k.FillRect({50, 0, 50, 100}, Red);
        k.PopOpacity();
        k.PopOpacity();
    });
    EXPECT_NEAR(RedAt(screen, 25, 50), 128, 4);
    EXPECT_NEAR(RedAt(screen, 75, 50), 64, 4);
}

// The flags follow the clockwise radial sweep from the top; true means that quadrant is fully red.
struct FillCase {
    std::string name;
    ImageFill fill;
    bool topRight, bottomRight, bottomLeft, topLeft;
};

TEST_F(CanvasTest, FillAmountShowsTheExpectedPartOfAnImage) {
    const std::vector<FillCase> cases = {
        {"radial quarter", ImageFill::Radial(0.25f), true, false, false, false},
        {"radial half", ImageFill::Radial(0.5f), true, true, false, false},
        {"radial three quarters", ImageFill::Radial(0.75f), true, true, true, false},
        {"radial quarter anticlockwise", {FillMethod::Radial360, 0.25f, true}, false, false, false, true},
        {"radial full", ImageFill::Radial(1.0f), true, true, true, true},
        {"radial empty", ImageFill::Radial(0.0f), false, false, false, false},
        {"horizontal half", ImageFill::Horizontal(0.5f), false, false, true, true},
        {"horizontal half from the right", {FillMethod::Horizontal, 0.5f, true}, true, true, false, false},
        {"vertical half", ImageFill::Vertical(0.5f), false, true, true, false},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The circle is centred on (50, 50) with radius 40. The four probes are about 28 from the
        // centre, clear of both the rim and the cuts along x 50 and y 50.
        DrawFrame(screen, [&](Canvas& k) { k.DrawSprite(Sprite::Circle(), {10, 10, 80, 80}, Red, c.fill); });
        EXPECT_EQ(RedAt(screen, 70, 30) > 250, c.topRight);
        EXPECT_EQ(RedAt(screen, 70, 70) > 250, c.bottomRight);
        EXPECT_EQ(RedAt(screen, 30, 70) > 250, c.bottomLeft);
        EXPECT_EQ(RedAt(screen, 30, 30) > 250, c.topLeft);
    }
}

TEST_F(CanvasTest, RadialFillFollowsTheImageThroughARotation) {
    // A quarter turn moves the filled top-right quadrant to the bottom right.
    DrawFrame(screen, [](Canvas& k) {
        k.PushRotate(90.0f, {50, 50});
        k.DrawSprite(Sprite::RoundedRect(10), {10, 10, 80, 80}, Red, ImageFill::Radial(0.25f));
        k.PopTransform();
    });
    EXPECT_GE(RedAt(screen, 70, 70), 250);
    // A wedge measured in screen space would still light this quadrant after the turn.
    EXPECT_EQ(RedAt(screen, 70, 30), 0);
    EXPECT_EQ(RedAt(screen, 30, 70), 0);
}

TEST_F(CanvasTest, TranslucentShapesBlendWithoutSeamsBetweenTheirTriangles) {
    DrawFrame(screen, [](Canvas& k) {
        k.FillRoundedRect({5, 5, 90, 90}, 30, Red.WithAlpha(0.5f));
        k.FillStar({50, 50}, 20, 5, 0.5f, Red.WithAlpha(0.5f));
    });
    // A row through the middle meets every triangle fan's apex; away from the star it is one even tone.
    const auto run = RedRun(screen, 8, 50, 26, 50);
    // The star spans at most x 30 to 70, so this run ending at 26 sees the rounded rect alone. A
    // seam or doubled triangle would break the even tone.
    for (std::size_t i = 1; i < run.size(); ++i) EXPECT_NEAR(run[i], run[0], 2) << i;
    EXPECT_NEAR(run[5], 128, 4);
    // Across the edge the tone only falls: the fill and its smoothing ring never overlap.
    const auto edge = RedRun(screen, 12, 50, 0, 50);
    // Where two half-transparent layers overlap, the tone would rise towards 191 before falling.
    for (std::size_t i = 1; i < edge.size(); ++i) EXPECT_LE(edge[i], edge[i - 1]) << i;
    // Inside the star, two halves blend to three quarters.
    EXPECT_NEAR(RedAt(screen, 50, 50), 191, 4);
}

TEST_F(CanvasTest, EveryIconDrawsWithinItsRect) {
    Offscreen small(Vector2Int{64, 64}, Vector2{64.0f, 64.0f});
    for (IconId icon : AllIcons()) {
        SCOPED_TRACE(std::string(IconName(icon)));
        DrawFrame(small, [&](Canvas& k) { k.DrawIcon(icon, {8, 8, 48, 48}, Red); });
        int inside = 0, outside = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const bool lit = RedAt(small, x, y) > 0;
                // The rect covers pixels 8 to 55; one more on each side is allowed for smoothing.
                const bool inRect = x >= 7 && x <= 56 && y >= 7 && y <= 56;
                (inRect ? inside : outside) += lit ? 1 : 0;
            }
        }
        // A twentieth of the rect's area, 115 pixels, catches an icon that draws next to nothing.
        EXPECT_GT(inside, 48 * 48 / 20) << "too little drawn";
        EXPECT_EQ(outside, 0);
    }
}

TEST(Icons, EveryIconHasItsOwnName) {
    // Duplicates collapse in the set, so equal sizes prove the names distinct. It holds views,
    // which rely on the names' storage outliving the loop.
    std::set<std::string_view> names;
    for (IconId icon : AllIcons()) {
        EXPECT_NE(IconName(icon), "Unknown");
        names.insert(IconName(icon));
    }
    EXPECT_EQ(names.size(), AllIcons().size());
    EXPECT_EQ(IconName(IconId::ChevronLeft), "ChevronLeft");
}

TEST(Offscreen, RejectsAnEmptySize) {
    EXPECT_THROW(Offscreen(Vector2Int{0, 10}), std::invalid_argument);
}

}  // namespace
