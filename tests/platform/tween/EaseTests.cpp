/*
 * Checks the easing function against a table with one row per curve, giving its value at half
 * progress. Start and end are the same for all listed curves, so the midpoint is what tells most
 * of them apart. A second test covers progress outside 0 to 1 and the overshoot argument.
 */
#include <gtest/gtest.h>

#include "platform/tween/Ease.h"

using Platform::Ease;
using Platform::EvaluateEase;

namespace {

struct EaseCase {
    const char* name;
    Ease ease;
    // Worked example: InQuart is 0.5 to the fourth power, 0.0625, and OutQuart mirrors it as 1 -
    // 0.0625 = 0.9375. Back and Elastic go below 0 or above 1 here, so results must not be
    // clamped.
    float atHalf;
};

// Reference values of the standard curves at the midpoint.
const EaseCase kCases[] = {
    {"Linear", Ease::Linear, 0.5f},
    {"InSine", Ease::InSine, 0.2928932f},
    {"OutSine", Ease::OutSine, 0.7071068f},
    {"InOutSine", Ease::InOutSine, 0.5f},
    {"InQuad", Ease::InQuad, 0.25f},
    {"OutQuad", Ease::OutQuad, 0.75f},
    {"InOutQuad", Ease::InOutQuad, 0.5f},
    {"InCubic", Ease::InCubic, 0.125f},
    {"OutCubic", Ease::OutCubic, 0.875f},
    {"InOutCubic", Ease::InOutCubic, 0.5f},
    {"InQuart", Ease::InQuart, 0.0625f},
    {"OutQuart", Ease::OutQuart, 0.9375f},
    {"InOutQuart", Ease::InOutQuart, 0.5f},
    {"InQuint", Ease::InQuint, 0.03125f},
    {"OutQuint", Ease::OutQuint, 0.96875f},
    {"InOutQuint", Ease::InOutQuint, 0.5f},
    {"InExpo", Ease::InExpo, 0.03125f},
    {"OutExpo", Ease::OutExpo, 0.96875f},
    {"InOutExpo", Ease::InOutExpo, 0.5f},
    {"InCirc", Ease::InCirc, 0.1339746f},
    {"OutCirc", Ease::OutCirc, 0.8660254f},
    {"InOutCirc", Ease::InOutCirc, 0.5f},
    {"InBack", Ease::InBack, -0.0876975f},
    {"OutBack", Ease::OutBack, 1.0876975f},
    {"InOutBack", Ease::InOutBack, 0.5f},
    {"InElastic", Ease::InElastic, -0.015625f},
    {"OutElastic", Ease::OutElastic, 1.015625f},
    {"InOutElastic", Ease::InOutElastic, 0.5f},
    {"InBounce", Ease::InBounce, 0.234375f},
    {"OutBounce", Ease::OutBounce, 0.765625f},
    {"InOutBounce", Ease::InOutBounce, 0.5f},
};

}  // namespace

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndPassesItsMidpoint) {
    for (const EaseCase& c : kCases) {
        // Names the curve in a failure message, as the checks share the same lines.
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(EvaluateEase(c.ease, 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.atHalf, 1e-5f);
        EXPECT_NEAR(EvaluateEase(c.ease, 1.0f), 1.0f, 1e-5f);
    }
}

TEST(Ease, ProgressOutsideTheRangeIsClampedAndOvershootShapesBack) {
    // It is the progress that is clamped: -1 reads as 0 and 2 as 1.
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutQuad, -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutQuad, 2.0f), 1.0f);
    // No overshoot turns Back into a plain cubic.
    EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-6f);
}
