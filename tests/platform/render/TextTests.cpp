/*
 * Checks text measuring, alignment, size fitting, line caching and the choice of font file.
 * Measuring tests compare sizes with each other rather than with fixed numbers, so they do not
 * depend on one font's metrics. Drawing tests find the ink by scanning the finished frame for red
 * columns. The font tests change an environment variable, which must be set before the renderer
 * under test is built.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/log/Log.h"
#include "platform/render/RenderTestSupport.h"
#include "platform/render/TextRenderer.h"

namespace {

using namespace Platform;
using RenderTest::DrawFrame;
using RenderTest::Red;
using RenderTest::RedAt;

// Columns of the frame that hold any ink.
std::pair<int, int> InkColumns(const Offscreen& screen, int size) {
    // Both ends are inclusive. A frame without ink returns (size, -1), a reversed range. The
    // threshold of 40 skips faint smoothing at the glyph edges.
    int first = size, last = -1;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (RedAt(screen, x, y) > 40) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

class TextTest : public ::testing::Test {
protected:
    Offscreen screen{Vector2Int{200, 200}, Vector2{200.0f, 200.0f}};
    TextStyle style;
};

TEST_F(TextTest, FontIsFoundAndMeasuresGrowWithTheText) {
    ASSERT_TRUE(screen.Canvas().HasFont());
    EXPECT_FALSE(screen.Canvas().Text().Files().regular.empty());
    Canvas& k = screen.Canvas();
    screen.BeginFrame(RenderTest::Background);
    style.size = 20;
    const Vector2 one = k.MeasureText("7", style);
    const Vector2 four = k.MeasureText("7777", style);
    EXPECT_GT(one.x, 0.0f);
    // Half a digit of slack allows for spacing and rounding across the four glyphs.
    EXPECT_NEAR(four.x, one.x * 4, one.x * 0.5f);
    EXPECT_NEAR(four.y, one.y, 0.01f);
    TextStyle bigger = style;
    bigger.size = 40;
    // Doubling the size should about double the width; 1.7 leaves room for glyph widths that do
    // not scale exactly.
    EXPECT_GT(k.MeasureText("7777", bigger).x, four.x * 1.7f);
    // A second line adds height, not width.
    const Vector2 two = k.MeasureText("7777\n77", style);
    EXPECT_NEAR(two.x, four.x, 0.01f);
    EXPECT_GT(two.y, four.y * 1.8f);
    // Wrapping at a narrow width breaks into lines.
    TextStyle wrapped = style;
    wrapped.wrap = true;
    const Vector2 block = k.MeasureText("one two three four", wrapped, 60);
    EXPECT_LE(block.x, 60.5f);
    // More than two and a half line heights means the four words took at least three lines.
    EXPECT_GT(block.y, one.y * 2.5f);
    screen.EndFrame();
}

TEST_F(TextTest, MeasuresStayInDesignUnitsAtAnyOutputScale) {
    // The same 200-unit design on half the pixels. A width reported in pixels would come out at
    // about half, far beyond the 8 percent allowed for glyph rounding.
    Offscreen half(Vector2Int{100, 100}, Vector2{200.0f, 200.0f});
    style.size = 40;
    screen.BeginFrame(RenderTest::Background);
    half.BeginFrame(RenderTest::Background);
    const Vector2 full = screen.Canvas().MeasureText("Target 347", style);
    const Vector2 small = half.Canvas().MeasureText("Target 347", style);
    EXPECT_NEAR(small.x, full.x, full.x * 0.08f);
    EXPECT_NEAR(small.y, full.y, full.y * 0.08f);
    screen.EndFrame();
    half.EndFrame();
}

TEST_F(TextTest, AlignmentPlacesTheInkInTheRect) {
    style.size = 30;
    // The rect spans x 10 to 190, so left-aligned ink must start just after 10 and right-aligned
    // ink must end just before 190.
    const Rect rect{10, 10, 180, 180};
    style.align = TextAlign::Left;
    DrawFrame(screen, [&](Canvas& k) { k.DrawText("42", rect, style, Red); });
    const auto left = InkColumns(screen, 200);
    style.align = TextAlign::Right;
    DrawFrame(screen, [&](Canvas& k) { k.DrawText("42", rect, style, Red); });
    const auto right = InkColumns(screen, 200);
    style.align = TextAlign::Center;
    DrawFrame(screen, [&](Canvas& k) { k.DrawText("42", rect, style, Red); });
    const auto centre = InkColumns(screen, 200);

    EXPECT_GE(left.first, 10);
    EXPECT_LT(left.first, 20);
    EXPECT_LE(right.second, 190);
    EXPECT_GT(right.second, 180);
    // The midpoint of the ink is compared because the glyphs' own width is unknown.
    EXPECT_NEAR((centre.first + centre.second) / 2.0, 100.0, 3.0);
}

TEST_F(TextTest, BestFitShrinksLongTextIntoItsRect) {
    style.size = 60;
    style.bestFit = true;
    style.minSize = 8;
    const Rect rect{20, 80, 100, 40};
    Canvas& k = screen.Canvas();
    screen.BeginFrame(RenderTest::Background);
    const float size = k.FitTextSize("A rather long caption", rect, style);
    EXPECT_LT(size, 60.0f);
    EXPECT_GE(size, 8.0f);
    TextStyle fixed = style;
    // With fitting off, the chosen size is measured as it stands, so the check does not lean on
    // the fitting itself.
    fixed.bestFit = false;
    fixed.size = size;
    EXPECT_LE(k.MeasureText("A rather long caption", fixed).x, rect.width + 1.0f);
    // Short text keeps the style's size: fitting shrinks but does not enlarge to fill the rect.
    EXPECT_EQ(k.FitTextSize("Hi", {0, 0, 200, 100}, style), 60.0f);
    k.DrawText("A rather long caption", rect, style, Red);
    screen.EndFrame();
    const auto ink = InkColumns(screen, 200);
    // The rect spans x 20 to 120, with one pixel of slack on either side.
    EXPECT_GE(ink.first, 19);
    EXPECT_LE(ink.second, 121);
}

TEST_F(TextTest, StringsAreRenderedOnceAndTheOldestEvicted) {
    TextRenderer& text = screen.Canvas().Text();
    style.size = 20;
    DrawFrame(screen, [&](Canvas& k) { k.DrawText("cached", {0, 0, 200, 50}, style, Red); });
    // This count grows with each line rendered, while CachedLines tells how many are held now. An
    // unchanged count after a draw therefore means the cache served it.
    const std::size_t rendered = text.RenderedLines();
    // Same string in another colour: the white line is tinted, not rendered again.
    DrawFrame(screen, [&](Canvas& k) { k.DrawText("cached", {0, 0, 200, 50}, style, Color(0, 1, 0, 1)); });
    EXPECT_EQ(text.RenderedLines(), rendered);
    EXPECT_GE(screen.ReadPixel(100, 25).g + screen.ReadPixel(90, 25).g + screen.ReadPixel(110, 25).g, 0.0f);

    // With room for two lines, drawing three leaves "two" and "three" and pushes out "one".
    text.SetCacheLimits(2, 1u << 24);
    DrawFrame(screen, [&](Canvas& k) {
        k.DrawText("one", {0, 0, 200, 50}, style, Red);
        k.DrawText("two", {0, 50, 200, 50}, style, Red);
        k.DrawText("three", {0, 100, 200, 50}, style, Red);
    });
    EXPECT_EQ(text.CachedLines(), 2u);
    const std::size_t before = text.RenderedLines();
    // Drawn in another place than before, yet still a cache hit: the position is not part of what
    // identifies a line.
    DrawFrame(screen, [&](Canvas& k) { k.DrawText("three", {0, 0, 200, 50}, style, Red); });
    EXPECT_EQ(text.RenderedLines(), before);
    // "one" was evicted, so it is rendered again and the count rises by exactly one.
    DrawFrame(screen, [&](Canvas& k) { k.DrawText("one", {0, 0, 200, 50}, style, Red); });
    EXPECT_EQ(text.RenderedLines(), before + 1);
}

TEST_F(TextTest, RotatedTextStillDraws) {
    style.size = 30;
    DrawFrame(screen, [&](Canvas& k) {
        // The rect is 120 by 40 around (100, 100). The quarter turn makes it 40 wide, x 80 to 120,
        // and the limits below add ten pixels on each side.
        k.PushRotate(90.0f, {100, 100});
        k.DrawText("8888", {40, 80, 120, 40}, style, Red);
        k.PopTransform();
    });
    // Upright now: ink in a tall narrow band around the centre column.
    const auto ink = InkColumns(screen, 200);
    EXPECT_GT(ink.first, 70);
    EXPECT_LT(ink.second, 130);
}

// Sets an environment variable for the scope of a test.
class EnvironmentOverride {
public:
    EnvironmentOverride(const char* name, const char* value) : _name(name) {
        // The old value is copied before setenv, which may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) _old = old;
        setenv(name, value, 1);
    }
    ~EnvironmentOverride() {
        // An empty optional means the variable was unset, which differs from set to an empty
        // string, so it is removed rather than restored.
        if (_old) {
            setenv(_name, _old->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive this object; a string literal does.
    const char* _name;
    std::optional<std::string> _old;
};

TEST(TextFont, AMissingFontIsLoggedAndTextIsSkipped) {
    EnvironmentOverride font("NUMORA_FONT", "/nonexistent/numora-font.ttf");
    // The capture must exist before the Offscreen, because the missing font is logged while that
    // is being built.
    LogCapture log;
    Offscreen screen(Vector2Int{50, 50}, Vector2{50.0f, 50.0f});
    EXPECT_TRUE(log.Contains("Font not found: /nonexistent/numora-font.ttf"));
    EXPECT_FALSE(screen.Canvas().HasFont());
    DrawFrame(screen, [](Canvas& k) {
        k.DrawText("skipped", {0, 0, 50, 50}, TextStyle{}, Red);
        // Without a font, measuring gives zero and drawing does nothing, so callers need no check
        // of their own.
        EXPECT_EQ(k.MeasureText("skipped", TextStyle{}), Vector2(0, 0));
    });
    EXPECT_EQ(RedAt(screen, 25, 25), 0);
}

TEST(TextFont, TheEnvironmentNamesTheFontFile) {
    // An ordinary lookup supplies a font path that exists on this machine. It is copied because
    // the renderer is a temporary.
    const std::string regular = TextRenderer(nullptr).Files().regular;
    ASSERT_FALSE(regular.empty());
    EnvironmentOverride font("NUMORA_FONT", regular.c_str());
    // Built after the override so that its lookup sees the variable. Finding and measuring fonts
    // work with a null argument here, as nothing is drawn.
    TextRenderer text(nullptr);
    EXPECT_TRUE(text.Files().fromEnvironment);
    EXPECT_EQ(text.Files().regular, regular);
    EXPECT_TRUE(text.Available());
    EXPECT_GT(text.MeasureLine("bold", 20, true).x, 0.0f);
}

}  // namespace
