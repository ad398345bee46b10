/*
 * Measures the samples that Make returns for each id in kAll, then checks that the shared clips
 * handed out by Get are the same sound. The edge limits are fractions of the clip's own peak, so
 * quiet and loud clips are held to the same rule, while the limits on length, peak and
 * sample-to-sample step are absolute. Preload runs before the lookups in the second test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "platform/audio/SynthClips.h"

using Platform::AudioClip;
using Platform::ClipId;
using Platform::SynthClips;

namespace {

// The range is half open and cut off at the end of the samples; an empty range gives 0.
float PeakOf(const std::vector<float>& s, size_t from, size_t to) {
    float peak = 0.0f;
    for (size_t i = from; i < to && i < s.size(); ++i) peak = std::max(peak, std::abs(s[i]));
    return peak;
}

}  // namespace

namespace Platform {
// Readable case names in test output.
void PrintTo(ClipId id, std::ostream* os) {
    *os << SynthClips::Name(id);
}
}  // namespace Platform

class EveryClip : public testing::TestWithParam<ClipId> {};

TEST_P(EveryClip, IsShortAudibleBoundedAndStartsAndEndsSoftly) {
    const AudioClip clip = SynthClips::Make(GetParam());
    const auto& s = clip.Samples();
    EXPECT_EQ(clip.Name(), SynthClips::Name(GetParam()));
    EXPECT_GE(clip.Length(), 0.05f);
    EXPECT_LE(clip.Length(), 0.9f);

    const float peak = PeakOf(s, 0, s.size());
    EXPECT_GT(peak, 0.1f);
    EXPECT_LE(peak, 0.8f) << "leaves headroom for mixing";
    EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float v) { return std::isfinite(v); }));

    // A click is a jump: the first and last millisecond stay far below the peak
    // and the very ends are silent.
    const size_t ms = AudioClip::kSampleRate / 1000;
    EXPECT_EQ(s.front(), 0.0f);
    EXPECT_NEAR(s.back(), 0.0f, 1e-4f);
    EXPECT_LT(PeakOf(s, 0, ms / 2), peak * 0.5f);
    EXPECT_LT(PeakOf(s, s.size() - ms / 2, s.size()), peak * 0.5f);
    float jump = 0.0f;
    // The step limit is absolute and covers the whole clip: 0.1 followed by 0.5 is a step of 0.4
    // and fails, wherever it occurs.
    for (size_t i = 1; i < s.size(); ++i) jump = std::max(jump, std::abs(s[i] - s[i - 1]));
    EXPECT_LT(jump, 0.3f);
}

INSTANTIATE_TEST_SUITE_P(SynthClips, EveryClip, testing::ValuesIn(SynthClips::kAll),
                         [](const testing::TestParamInfo<ClipId>& param) {
                             return std::string(SynthClips::Name(param.param));
                         });

TEST(SynthClips, SharedCopiesAreBuiltOnceAndFoundByName) {
    SynthClips::Preload();
    for (ClipId id : SynthClips::kAll) {
        const auto byId = SynthClips::Get(id);
        ASSERT_NE(byId, nullptr);
        // Compares the pointers, so a Get that built a new clip for each call would fail here even
        // with equal samples.
        EXPECT_EQ(byId, SynthClips::Get(id));
        EXPECT_EQ(byId, SynthClips::Get(SynthClips::Name(id)));
        EXPECT_EQ(byId->Samples(), SynthClips::Make(id).Samples());
    }
    EXPECT_EQ(SynthClips::Get("no_such_clip"), nullptr);
    EXPECT_FALSE(SynthClips::FromName("").has_value());
}
