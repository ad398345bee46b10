/*
 * Fixes the random sequences on which reproducible levels depend, and the shuffle that consumes
 * them. Exact samples pin the seeding, paired generators show how many samples a call uses, and a
 * scripted source exposes the bounds Shuffle asks for. Drawing one sample more or fewer would
 * shift all later results from the same seed.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/extensions/ListExtensions.h"
#include "puzzle/SeededRandom.h"

using Essentials::Extensions::ListExtensions;
using Game::PuzzleGenerator::SeededRandom;

TEST(SeededRandom, KnownSequences) {
    SeededRandom zero(0);
    EXPECT_EQ(zero.RawSample(), 1559595546);
    EXPECT_EQ(zero.RawSample(), 1755192844);
    EXPECT_EQ(zero.RawSample(), 1649316166);

    SeededRandom one(1);
    std::vector<int> draws;
    for (int i = 0; i < 5; ++i) draws.push_back(one.Next(100));
    EXPECT_EQ(draws, (std::vector<int>{24, 11, 46, 77, 65}));
}

TEST(SeededRandom, NegativeSeedsMirrorPositiveOnesAndTheSmallestIntIsValid) {
    SeededRandom negative(-12345), positive(12345);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(negative.RawSample(), positive.RawSample());

    // Negating INT_MIN does not fit an int, so that seed must behave as INT_MAX.
    SeededRandom smallest(INT_MIN), largest(INT_MAX);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(smallest.RawSample(), largest.RawSample());
}

TEST(SeededRandom, DrawsStayInRangeAndEachUsesOneSample) {
    // Both generators start equal and b supplies the raw sample behind each draw of a; they stay
    // in step only if Next uses exactly one sample.
    SeededRandom a(7), b(7);
    for (int i = 0; i < 2000; ++i) {
        const int raw = b.RawSample();
        EXPECT_GE(raw, 0);
        EXPECT_LT(raw, INT_MAX);
        const int low = -50 + i % 100;
        const int v = i % 2 ? a.Next(low, low + 7) : a.Next(7) + low;
        // Scales the sample to 0 up to 7 and truncates. A raw 1559595546 is about 0.726 of
        // INT_MAX, giving 5.08, so 5; with low -50 the draw is -45.
        const int expected = static_cast<int>(raw * (1.0 / INT_MAX) * 7) + low;
        EXPECT_EQ(v, expected);
    }
    SeededRandom c(3);
    EXPECT_EQ(c.Next(0), 0);
    EXPECT_EQ(c.Next(5, 5), 5);
    // This range is INT_MAX wide, the largest width an int can hold. Ending at 0 would make it one
    // wider, which the next test expects to be rejected.
    const int wide = c.Next(INT_MIN, -1);
    EXPECT_LT(wide, -1);
}

TEST(SeededRandom, RejectsInvalidRanges) {
    SeededRandom r(1);
    EXPECT_THROW(r.Next(-1), std::invalid_argument);
    EXPECT_THROW(r.Next(5, 4), std::invalid_argument);
    EXPECT_THROW(r.Next(INT_MIN, 0), std::invalid_argument);
}

// Records the bounds it is asked for and answers from a script.
struct ScriptedRandom {
    std::vector<int> answers;
    std::vector<int> asked;
    int Next(int n) {
        asked.push_back(n);
        // The request is recorded first, so the first call reads answer 0. The script needs an
        // answer for every call.
        return answers[asked.size() - 1];
    }
};

TEST(ListExtensions, ShuffleDrawsFromCountDownToTwoAndSwapsWithTheLast) {
    std::vector<std::string> list{"a", "b", "c", "d"};
    ScriptedRandom rand{{0, 2, 1}, {}};
    auto& result = ListExtensions::Shuffle(list, rand);
    EXPECT_EQ(&result, &list);
    EXPECT_EQ(rand.asked, (std::vector<int>{4, 3, 2}));
    // swap(0,3): d b c a; swap(2,2): d b c a; swap(1,1): d b c a
    EXPECT_EQ(list, (std::vector<std::string>{"d", "b", "c", "a"}));

    std::vector<int> one{9}, none;
    ScriptedRandom unused{{}, {}};
    ListExtensions::Shuffle(one, unused);
    ListExtensions::Shuffle(none, unused);
    EXPECT_TRUE(unused.asked.empty());
    EXPECT_EQ(one, std::vector<int>{9});
}

TEST(ListExtensions, ShuffleWithTheSeededGeneratorConsumesCountMinusOneSamples) {
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8, 9, 25, 50, 75, 100};
    SeededRandom rand(42), mirror(42);
    ListExtensions::Shuffle(list, rand);
    std::vector<int> expected{1, 2, 3, 4, 5, 6, 7, 8, 9, 25, 50, 75, 100};
    // Draws for n from 13 down to 2, twelve samples in all. Equal next samples afterwards confirm
    // that Shuffle used the same number.
    for (int n = 13; n > 1; --n) std::swap(expected[mirror.Next(n)], expected[n - 1]);
    EXPECT_EQ(list, expected);
    EXPECT_EQ(rand.RawSample(), mirror.RawSample());
}
