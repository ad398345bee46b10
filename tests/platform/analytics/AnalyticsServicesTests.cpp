#include "platform/analytics/AnalyticsServices.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/analytics/support/QueueTestSupport.h"

namespace {

using namespace AnalyticsTest;
using Platform::Analytics::AnalyticsServices;
using Platform::Analytics::DependencyStatus;

// A run can end before its queues have answered that they are open; settling
// at quit waits for those answers and runs them, so the events that waited
// for readiness reach the file instead of being dropped with the scene.
TEST(AnalyticsServicesSettle, RunsTheOpenAnswersStillOnTheirWaySoTheirEventsAreKept) {
    TempDir dir;
    const auto services = AnalyticsServices::OnDisk(dir.Path() / "analytics", "");
    bool ready = false;
    services->App().CheckAndFixDependenciesAsync([&](DependencyStatus status) {
        ready = status == DependencyStatus::Available;
        services->App().LogEvent("LevelLoaded_Classic");
    });
    services->Settle(std::chrono::seconds(5));
    EXPECT_TRUE(ready) << "answered before Settle returned";
    const auto lines = Lines(ReadFile(dir.Path() / "analytics" / "app.jsonl"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("LevelLoaded_Classic"), std::string::npos);
}

}  // namespace
