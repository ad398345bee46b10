/*
 * Checks the scale of a card against the text size, the window, and the card's own size and
 * offset, one table row per limit.
 */
#include <gtest/gtest.h>

#include "app/assembly/kit/TextSizeCard.h"
#include "platform/math/Vector2.h"

namespace {

using App::Kit::TextSizeCard;
using Platform::Vector2;

TEST(TextSizeCard, GrowsHalfAsMuchAsTheTextWithinTheWindowAndNeverShrinks) {
    struct Case {
        const char* name;
        float text;
        Vector2 canvas, card, offset;
        float scale;
    };
    // The wished scale is 1 + (text - 1) / 2, capped by the room and never below 1. An offset
    // costs its double: 1920 - 48 - 2 * 100 = 1672, and 1672 / 1500 is about 1.11, less than the
    // wished 1.25.
    const Case cases[] = {
        {"designed text", 1.0f, {3000, 3000}, {880, 1000}, {0, 0}, 1.0f},
        {"125% with room", 1.25f, {3000, 3000}, {880, 1000}, {0, 0}, 1.125f},
        {"150% with room", 1.5f, {3000, 3000}, {880, 1000}, {0, 0}, 1.25f},
        {"a phone's width stops it", 1.5f, {1080, 1920}, {880, 1000}, {0, 0}, (1080.0f - 48.0f) / 880.0f},
        {"a wide window's height stops it",
         1.5f,
         {3413, 1920},
         {880, 1680},
         {0, 0},
         (1920.0f - 48.0f) / 1680.0f},
        {"an offset card keeps its margin",
         1.5f,
         {3000, 1920},
         {880, 1500},
         {0, 100},
         (1920.0f - 248.0f) / 1500.0f},
        {"a card larger than the window stays as designed", 1.5f, {1080, 1920}, {880, 2000}, {0, 0}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(TextSizeCard::ScaleFor(c.text, c.canvas, c.card, c.offset), c.scale);
    }
}

}  // namespace
