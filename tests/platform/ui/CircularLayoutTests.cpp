/*
 * Checks the pure arithmetic that spreads a few boxes around a ring of contents, with no scene or
 * frames involved. A position counts in contents and may be fractional, negative or beyond the
 * last one. From it the layout derives a box's signed offset from the centre and an unwrapped
 * index, which is then folded into the valid content range.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/ui/CircularLayout.h"

namespace Platform {
namespace {

TEST(CircularLayout, BoxesCoverConsecutiveContentsAroundTheCentre) {
    struct Case {
        int contents;
        int boxes;
        double position;
    };
    // For 12 contents, 9 boxes and position 10.4, the indices within 4.5 of the position are 6 to
    // 14, which fold to contents 6 to 11 and then 0 to 2.
    const Case cases[] = {{5, 5, 0.0},   {5, 5, 3.0}, {12, 9, 0.0}, {12, 9, 10.4},
                          {12, 9, -2.6}, {4, 3, 7.0}, {1, 1, 0.0}};
    for (const auto& c : cases) {
        const CircularLayout layout{c.contents, c.boxes};
        std::set<long> virtuals;
        for (int b = 0; b < c.boxes; ++b) {
            const double offset = layout.Offset(b, c.position);
            EXPECT_LE(std::abs(offset), c.boxes / 2.0 + 1e-9);
            const long v = layout.VirtualIndex(b, c.position);
            virtuals.insert(v);
            const int content = layout.ContentOf(b, c.position);
            EXPECT_GE(content, 0);
            EXPECT_LT(content, c.contents);
            EXPECT_EQ(content, CircularLayout::Wrap(v, c.contents));
        }
        // The boxes are a run of consecutive indices: no gap, no repeat.
        ASSERT_EQ(virtuals.size(), static_cast<size_t>(c.boxes));
        EXPECT_EQ(*virtuals.rbegin() - *virtuals.begin(), c.boxes - 1);
        const int focused = layout.FocusedBox(c.position);
        EXPECT_NEAR(layout.Offset(focused, c.position), 0.0, 0.5);
        EXPECT_EQ(layout.ContentOf(focused, c.position), layout.FocusedContent(c.position));
    }
}

TEST(CircularLayout, NegativePositionsWrapToValidContent) {
    const CircularLayout layout{5, 5};
    // Positions round to the nearest index before wrapping: -0.4 becomes 0, while -0.6 becomes -1
    // and so the last content, 4.
    EXPECT_EQ(layout.FocusedContent(-1.0), 4);
    EXPECT_EQ(layout.FocusedContent(-5.0), 0);
    EXPECT_EQ(layout.FocusedContent(-0.4), 0);
    EXPECT_EQ(layout.FocusedContent(-0.6), 4);
}

TEST(CircularLayout, ABoxLeavingTheTopReturnsAtTheBottomWithNewContent) {
    const CircularLayout layout{12, 9};
    // At 0 box 5 is the topmost (-4, content 8); one step on it wraps to the bottom.
    const int topBox = 5;
    EXPECT_DOUBLE_EQ(layout.Offset(topBox, 0.0), -4.0);
    EXPECT_EQ(layout.ContentOf(topBox, 0.0), 8);
    // Moving on by 1 would put the box at -5, beyond half of nine, so a full turn of 9 is added:
    // -5 + 9 = 4. Its index is then 1 + 4 = 5.
    EXPECT_DOUBLE_EQ(layout.Offset(topBox, 1.0), 4.0);
    EXPECT_EQ(layout.ContentOf(topBox, 1.0), 5);
}

TEST(CircularLayout, NoBoxesMeansNothingFocused) {
    const CircularLayout layout{0, 0};
    // Content 0 is also a valid index, so -1 from FocusedBox is what tells an empty ring apart.
    EXPECT_EQ(layout.FocusedBox(3.0), -1);
    EXPECT_EQ(layout.FocusedContent(3.0), 0);
}

}  // namespace
}  // namespace Platform
