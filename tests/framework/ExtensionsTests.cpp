/*
 * Checks three small groups of helpers: replacing a color's alpha, drawing random floats inside a
 * range, and naming a type without its namespaces.
 */
#include "framework/extensions/ColorExtensions.h"
#include "framework/extensions/FloatExtensions.h"
#include "framework/extensions/VectorExtensions.h"
#include "framework/utilities/TypeName.h"
#include "platform/engine/Random.h"

#include <gtest/gtest.h>

namespace {

namespace Outer::Inner {
// Sits in two named namespaces inside an unnamed one, so there are several qualifiers to drop.
struct Widget {};
template <typename T>
struct Box {};
}  // namespace Outer::Inner

struct Plain {};

using namespace Essentials::Extensions;

TEST(ColorExtensions, AlphaReplacesOnlyAlpha) {
    EXPECT_EQ(ColorExtensions::Alpha(Platform::Color(0.1f, 0.2f, 0.3f, 1.0f), 0.25f),
              Platform::Color(0.1f, 0.2f, 0.3f, 0.25f));
}

TEST(RandomExtensions, StayWithinTheirRange) {
    // A fixed seed repeats the same draws in each run, so a failure can be reproduced.
    Platform::Random::InitState(7);
    for (int i = 0; i < 1000; ++i) {
        float r = FloatExtensions::Rand(2.5f);
        EXPECT_GE(r, 0.0f);
        EXPECT_LE(r, 2.5f);
        float v = VectorExtensions::Random({3.0f, -1.0f});  // either order
        EXPECT_GE(v, -1.0f);
        EXPECT_LE(v, 3.0f);
    }
    EXPECT_EQ(FloatExtensions::Rand(0.0f), 0.0f);
}

TEST(SimpleTypeName, DropsNamespaces) {
    using Essentials::Utilities::SimpleTypeName;
    EXPECT_EQ(SimpleTypeName<Outer::Inner::Widget>(), "Widget");
    EXPECT_EQ(SimpleTypeName<Plain>(), "Plain");
    // Compares only the start, leaving open how the template argument is spelled.
    EXPECT_EQ(SimpleTypeName<Outer::Inner::Box<Outer::Inner::Widget>>().rfind("Box<", 0), 0u);
}

}  // namespace
