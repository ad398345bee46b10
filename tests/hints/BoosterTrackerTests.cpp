/*
 * Checks the tally of boosters used on a level. Two sources raise Consumed by hand, the rig places
 * levels, and the tracker turns both into counts by name. Reloading a level adds a Key, while
 * placing another level clears the tally.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "play/BoardRig.h"
#include "play/BoosterTrackerBehaviour.h"
#include "play/BoosterUseSource.h"

namespace {

using Game::Behaviours::BoosterTrackerBehaviour;
using Game::Behaviours::BoosterUseSource;
using Counts = std::map<std::string, int>;

// Adds nothing to its bases: the test raises the inherited Consumed itself, with no button or
// booster count involved.
class UseSource : public Platform::Component, public BoosterUseSource {};

TEST(BoosterTracker, CountsTheLevelsUsesAcrossRetriesAndStartsEmptyOnANewLevel) {
    PlayTest::BoardRig rig;
    auto* hint = rig.root->AddComponent<UseSource>();
    auto* skip = rig.root->AddComponent<UseSource>();
    auto* tracker = rig.root->AddComponent<BoosterTrackerBehaviour>();
    tracker->_level = rig.board;
    tracker->_hintButton = hint;
    tracker->_skipButton = skip;
    rig.Start();

    rig.Place(10, {1, 2, 3, 4, 5, 6});
    hint->Consumed.Raise();
    hint->Consumed.Raise();
    skip->Consumed.Raise();
    // An unused booster has no entry at all, rather than one of 0.
    EXPECT_EQ(tracker->ConsumedBoosters(), (Counts{{"Hint", 2}, {"Skip", 1}}));

    // Two reloads of level 10 make Key 2, and the Hint and Skip counts carry over.
    rig.Place(10, {1, 2, 3, 4, 5, 6}, /*reload=*/true);
    rig.Place(10, {1, 2, 3, 4, 5, 6}, /*reload=*/true);
    EXPECT_EQ(tracker->ConsumedBoosters(), (Counts{{"Hint", 2}, {"Key", 2}, {"Skip", 1}}));

    rig.Place(20, {1, 2, 3, 4, 5, 6});
    EXPECT_TRUE(tracker->ConsumedBoosters().empty());

    tracker->SetEnabled(false);
    skip->Consumed.Raise();
    rig.Place(20, {1, 2, 3, 4, 5, 6}, /*reload=*/true);
    EXPECT_TRUE(tracker->ConsumedBoosters().empty()) << "it counts only while active";
}

}  // namespace
