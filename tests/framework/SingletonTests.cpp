/*
 * Checks two kinds of shared instance: one that is built by the first read, and one that is looked
 * up among the scene's components and gives null plus a log line when no active one is found.
 */
#include <gtest/gtest.h>

#include "framework/utilities/Singleton.h"
#include "framework/utilities/SingletonBehaviour.h"
#include "platform/engine/EngineHarness.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

using Platform::GameObject;

namespace Sample {

class Counter : public Essentials::Utilities::Singleton<Counter> {
public:
    static inline int Constructed = 0;
    int Value = 0;

private:
    friend class Essentials::Utilities::Singleton<Counter>;
    Counter() { ++Constructed; }
};

class RadarController : public Essentials::Utilities::SingletonBehaviour<RadarController> {};

}  // namespace Sample

namespace {

TEST(Singleton, MadeOnceAtTheFirstRead) {
    // Has to come before the first Instance() call, because that call builds the Counter.
    EXPECT_FALSE(Sample::Counter::HasInstance());
    Sample::Counter::Instance().Value = 4;
    EXPECT_EQ(Sample::Counter::Instance().Value, 4);
    EXPECT_EQ(Sample::Counter::Constructed, 1);
}

TEST(SingletonBehaviour, MissingComponentLogsOnEveryRead) {
    Platform::EngineHarness harness;
    Platform::LogCapture log;
    EXPECT_EQ(Sample::RadarController::Instance(), nullptr);
    EXPECT_EQ(Sample::RadarController::Instance(), nullptr);
    EXPECT_EQ(log.Count("There is no RadarController in scene"), 2u);
}

TEST(SingletonBehaviour, FindsTheActiveComponentAndForgetsItWhenDestroyed) {
    Platform::EngineHarness harness;
    GameObject* inactive = GameObject::Create("Off");
    // Switched off before the component is added, so the lookup has an inactive candidate to pass
    // over.
    inactive->SetActive(false);
    inactive->AddComponent<Sample::RadarController>();
    auto* live = GameObject::Create("On")->AddComponent<Sample::RadarController>();
    EXPECT_EQ(Sample::RadarController::Instance(), live);

    Platform::DestroyImmediate(&live->gameObject());
    Platform::LogCapture log;
    // The inactive component still exists here, so null shows that it is not taken as a fallback.
    EXPECT_EQ(Sample::RadarController::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("There is no RadarController in scene"));
}

}  // namespace
