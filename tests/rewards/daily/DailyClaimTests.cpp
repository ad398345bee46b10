/*
 * Checks claims that can be made once a day. A claim stores today's local midnight under its key,
 * and the key is open again when the local day is later than the stored one. The first tests set
 * the clock and the stored text by hand, then ask IsClaimable or call Claim and read the text
 * back. The rest watch a badge that shows one of two children according to the gift's claim and
 * announces its state through StateChanged.
 */
#include "rewards/daily/DailyClaim.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "record/DateStat.h"
#include "rewards/daily/DailyClock.h"
#include "rewards/daily/DailyElementBehaviour.h"
#include "rewards/support/LevelScene.h"

namespace {

using Essentials::Utilities::DateStat;
using Essentials::Utilities::DateText;
using Game::Behaviours::DailyClaim;
using Game::Behaviours::DailyElementBehaviour;
using Platform::GameObject;
using TestSupport::DailyClock;

// Returns the record's own stat by reference, so text set through it is what DailyClaim reads
// next. The tests hold an EngineWithRecord while they use it.
DateStat& Stored(const char* key) {
    return Essentials::Controllers::AppData::Stats().Get<DateStat>(key);
}

TEST(DailyClaim, IsOpenOnceTodayIsLaterThanTheStoredDay) {
    TestSupport::EngineWithRecord run;
    DailyClock clock(DailyClock::At(9));
    struct Case {
        const char* stored;
        bool open;
    };
    // It is 09:00 on 25 December. Days are compared, not times: 23:59:59 on the 24th is only nine
    // hours back and opens the claim, while 18:30 today lies ahead and does not.
    const Case cases[] = {
        {"01/01/0001 00:00:00", true},  // a fresh install
        {"12/24/2026 00:00:00", true},  {"12/24/2026 23:59:59", true}, {"12/25/2026 00:00:00", false},
        {"12/25/2026 18:30:00", false},  // a later hour of today still is today
        {"12/26/2026 00:00:00", false},  // the clock was set back: closed until that day has passed
        {"12/31/2026 00:00:00", false},
    };
    for (const char* key : {DailyClaim::kGiftClaimDayKey, DailyClaim::kCoinClaimDayKey})
        for (const Case& c : cases) {
            // Written straight into the stat, since a claim could store only the current day.
            Stored(key).SetText(c.stored);
            EXPECT_EQ(DailyClaim::IsClaimable(key), c.open) << key << " " << c.stored;
        }
}

TEST(DailyClaim, AClaimStoresTodaysMidnightAndClosesTheDayUntilTheNextOne) {
    TestSupport::EngineWithRecord run;
    DailyClock clock(DailyClock::At(23, 59));
    EXPECT_TRUE(DailyClaim::IsClaimable(DailyClaim::kGiftClaimDayKey));
    DailyClaim::Claim(DailyClaim::kGiftClaimDayKey);
    // The time of the claim, 23:59, is dropped.
    EXPECT_EQ(Stored(DailyClaim::kGiftClaimDayKey).Text(), "12/25/2026 00:00:00");
    EXPECT_FALSE(DailyClaim::IsClaimable(DailyClaim::kGiftClaimDayKey));
    EXPECT_TRUE(DailyClaim::IsClaimable(DailyClaim::kCoinClaimDayKey)) << "each claim keeps its own day";
    // One minute moves the clock to 00:00 on the 26th. The claim opens again although 24 hours
    // have not passed.
    clock.Add(std::chrono::minutes{1});
    EXPECT_TRUE(DailyClaim::IsClaimable(DailyClaim::kGiftClaimDayKey));
}

// The process's time zone for one test (the suite runs on UTC).
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) { ::setenv("TZ", zone, 1); }
    // Sets UTC0 whatever the zone was before, so these scopes do not nest.
    ~ScopedTimeZone() { ::setenv("TZ", "UTC0", 1); }
};

TEST(DailyClaim, TheDayTurnsAtLocalMidnight) {
    TestSupport::EngineWithRecord run;
    DailyClock clock(DailyClock::At(0));
    struct Case {
        const char* zone;
        std::chrono::sys_seconds now;
        const char* today;       // as a claim now stores it
        bool afterTheStoredDay;  // open after a claim on 25 December
    };
    using std::chrono::seconds;
    // The sign in TZ runs against the usual one: JST-9 is ahead of UTC and EST5 behind it. In the
    // last row 03:00 UTC is 22:00 on the 24th in local time, so a claim stored for the 25th lies
    // in the future and stays closed.
    const Case cases[] = {
        {"UTC0", DailyClock::At(23, 59), "12/25/2026 00:00:00", false},
        {"UTC0", DailyClock::At(0, 0, 1), "12/26/2026 00:00:00", true},
        // Nine hours east: local midnight is 15:00 UTC.
        {"JST-9", DailyClock::At(15) - seconds{1}, "12/25/2026 00:00:00", false},
        {"JST-9", DailyClock::At(15), "12/26/2026 00:00:00", true},
        // Five hours west: local midnight is 05:00 UTC the next day.
        {"EST5", DailyClock::At(5, 0, 1) - seconds{1}, "12/25/2026 00:00:00", false},
        {"EST5", DailyClock::At(5, 0, 1), "12/26/2026 00:00:00", true},
        {"EST5", DailyClock::At(3), "12/24/2026 00:00:00", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + DateText::Format(c.now));
        ScopedTimeZone zone(c.zone);
        clock.Set(c.now);
        for (const char* key : {DailyClaim::kGiftClaimDayKey, DailyClaim::kCoinClaimDayKey}) {
            Stored(key).SetText("12/25/2026 00:00:00");
            EXPECT_EQ(DailyClaim::IsClaimable(key), c.afterTheStoredDay) << key;
            // Moved off the 25th, so a row that expects 12/25 passes only if the claim really
            // wrote it.
            Stored(key).SetText("12/24/2026 00:00:00");
            DailyClaim::Claim(key);
            EXPECT_EQ(Stored(key).Text(), c.today) << key;
        }
    }
}

// A badge that follows the gift's claim: shown while it is open.
class DailyElementTest : public testing::Test {
protected:
    DailyElementTest() {
        host = GameObject::Create("Badge");
        host->SetActive(false);
        element = host->AddComponent<DailyElementBehaviour>();
        element->_target = GameObject::Create("Dot", host);
        element->_claimedTarget = GameObject::Create("Check", host);
        // Subscribed before the first activation, so that announcement is recorded too. The
        // connection is the last member and therefore goes first, while the vector it fills still
        // exists.
        events = element->StateChanged.Subscribe([this](bool open) { seen.push_back(open); });
    }

    TestSupport::EngineWithRecord run;
    DailyClock clock{DailyClock::At(12)};
    GameObject* host = nullptr;
    DailyElementBehaviour* element = nullptr;
    std::vector<bool> seen;
    Platform::ScopedConnection events;
};

TEST_F(DailyElementTest, ShowsTheOfferOrTheTakenStateEachTimeItBecomesActive) {
    host->SetActive(true);
    EXPECT_TRUE(element->_target->ActiveSelf());
    EXPECT_FALSE(element->_claimedTarget->ActiveSelf());
    // By default the badge does not follow changes, so it is switched off and on to take in the
    // claim.
    host->SetActive(false);
    DailyClaim::Claim(DailyClaim::kGiftClaimDayKey);
    host->SetActive(true);
    EXPECT_FALSE(element->_target->ActiveSelf());
    EXPECT_TRUE(element->_claimedTarget->ActiveSelf());
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(DailyElementTest, FollowingChangesItTurnsOffOnTheClaimAndOnAgainWhenTheDayTurns) {
    element->_followChanges = true;
    host->SetActive(true);
    DailyClaim::Claim(DailyClaim::kGiftClaimDayKey);
    // No frame has run since the claim, so the badge must have heard of it directly.
    EXPECT_FALSE(element->_target->ActiveSelf());
    EXPECT_FALSE(element->IsOffered());
    // Frames without a change must announce nothing, or the list checked at the end would be
    // longer.
    run.Frames(3);
    // Setting the clock tells nobody; the badge has to notice the new day during the next frame.
    clock.Set(DailyClock::At(0, 0, 1));
    run.Frames(1);
    EXPECT_TRUE(element->_target->ActiveSelf());
    EXPECT_TRUE(element->IsOffered());
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true})) << "one announcement per change";
}

TEST_F(DailyElementTest, WithoutFollowingItWaitsForItsNextActivation) {
    host->SetActive(true);
    DailyClaim::Claim(DailyClaim::kGiftClaimDayKey);
    run.Frames(1);
    // The claim is taken but the offer still shows, because the badge last looked when it was
    // activated.
    EXPECT_TRUE(element->_target->ActiveSelf());
}

}  // namespace
