/*
 * Checks how play time accumulates in the player record, using a clock the tests move themselves.
 * A tracker measures from its previous reading and adds whole seconds to the record when updated,
 * paused or destroyed.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "analytics/AnalyticsRig.h"
#include "analytics/PlayTimeTrackingBehaviour.h"
#include "record/DateText.h"

namespace {

using namespace std::chrono_literals;
using AnalyticsTest::AnalyticsRig;
using Essentials::Controllers::AppData;
using Essentials::Utilities::DateText;

// Global because the tracker reads it through an override; it starts well past the epoch, so an
// hour can be taken off.
std::chrono::system_clock::time_point g_now = std::chrono::system_clock::time_point{} + 1000h;

class ClockedTracker : public Game::Behaviours::PlayTimeTrackingBehaviour {
protected:
    std::chrono::system_clock::time_point Now() const override { return g_now; }
};

// The total is stored as a date counted from the minimum value, so subtracting that gives the
// duration.
std::chrono::seconds Played() {
    return AppData::Instance().TotalPlayTime() - DateText::MinValue();
}

class PlayTime : public ::testing::Test {
protected:
    PlayTime() {
        // Reset before the tracker exists, since earlier tests have moved the clock and its first
        // reading is the baseline.
        g_now = std::chrono::system_clock::time_point{} + 1000h;
        tracker = Platform::GameObject::Create("PlayTime")->AddComponent<ClockedTracker>();
    }
    AnalyticsRig rig;
    ClockedTracker* tracker = nullptr;
};

TEST_F(PlayTime, EachUpdateAddsOnlyTheTimeSinceTheLastOne) {
    g_now += 90s;
    tracker->UpdateTime();
    EXPECT_EQ(Played(), 90s);
    // 90 + 10.5 gives 100 whole seconds; the remaining half joins the next 0.5 to make 101.
    g_now += 10500ms;
    tracker->UpdateTime();
    EXPECT_EQ(Played(), 100s) << "whole seconds are kept";
    g_now += 500ms;
    tracker->UpdateTime();
    EXPECT_EQ(Played(), 101s) << "the half second dropped before counts now";
    tracker->UpdateTime();
    EXPECT_EQ(Played(), 101s);
}

TEST_F(PlayTime, GoingToTheBackgroundAndGoingAwayAddTheTimePlayed) {
    g_now += 30s;
    rig.harness.engine.NotifyPause(true);
    EXPECT_EQ(Played(), 30s);
    rig.harness.engine.NotifyPause(false);
    g_now += 5s;
    Platform::DestroyImmediate(&tracker->gameObject());
    EXPECT_EQ(Played(), 35s);
}

TEST_F(PlayTime, AClockSetBackAddsNothing) {
    g_now += 20s;
    tracker->UpdateTime();
    // The negative hour is dropped, but the baseline moves back too, so the next 3 seconds count
    // at once.
    g_now -= 1h;
    tracker->UpdateTime();
    EXPECT_EQ(Played(), 20s);
    g_now += 3s;
    tracker->UpdateTime();
    EXPECT_EQ(Played(), 23s) << "measured from the new reading on";
}

}  // namespace

namespace {

TEST(PlayTimeClock, TheTrackerFollowsTheGamesClock) {
    AnalyticsRig rig;
    std::chrono::sys_seconds now = std::chrono::sys_days{std::chrono::year{2026} / 12 / 25};
    AppData::SetUtcClock([&] { return now; });
    auto* tracker =
        Platform::GameObject::Create("PlayTime")->AddComponent<Game::Behaviours::PlayTimeTrackingBehaviour>();
    now += 20s;  // a headless run's 20 seconds pass in far less on the host
    tracker->UpdateTime();
    EXPECT_EQ(Played(), 20s);
    // The installed clock refers to a local variable and must not outlive this test.
    AppData::SetUtcClock(nullptr);
}

}  // namespace
