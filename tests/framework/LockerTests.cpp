/*
 * Checks that a Locker counts distinct holder ids and raises StatusChanged when it goes from free
 * to locked or back, with Clear as the exception that raises in any state. The fixture records
 * each raised value, so a test can compare the whole history as well as the final state.
 */
#include "framework/lock/Locker.h"

#include <gtest/gtest.h>

#include <vector>

using Generics::Utility::Lock::Locker;

namespace {

class LockerTest : public testing::Test {
protected:
    LockerTest() {
        _connection = _locker.StatusChanged.Subscribe([this](bool locked) { _raised.push_back(locked); });
    }
    Locker _locker;
    std::vector<bool> _raised;
    // Declared last and so destroyed first, which ends the subscription before the vector its
    // handler writes to is gone.
    Platform::ScopedConnection _connection;
};

TEST_F(LockerTest, FreeOnlyWhenTheLastHolderLeaves) {
    _locker.Lock(true, "a");
    _locker.Lock(true, "b");
    EXPECT_EQ(_raised, std::vector<bool>{true});
    _locker.Lock(false, "a");
    EXPECT_TRUE(_locker.IsLocked());
    EXPECT_EQ(_raised, std::vector<bool>{true});
    _locker.Lock(false, "b");
    EXPECT_FALSE(_locker.IsLocked());
    EXPECT_EQ(_raised, (std::vector<bool>{true, false}));
}

TEST_F(LockerTest, OneIdCountsOnce) {
    _locker.Lock(true, "a");
    // Adds no second hold, so the one release below frees the locker.
    _locker.Lock(true, "a");
    _locker.Lock(false, "a");
    EXPECT_FALSE(_locker.IsLocked());
    EXPECT_EQ(_raised, (std::vector<bool>{true, false}));
}

TEST_F(LockerTest, ReleasingAnIdNotHeldRaisesNothing) {
    _locker.Lock(false, "nobody");
    _locker.Lock(true, "a");
    _locker.Lock(false, "nobody");
    EXPECT_TRUE(_locker.IsLocked());
    EXPECT_EQ(_raised, std::vector<bool>{true});
}

TEST_F(LockerTest, ClearAlwaysAnnouncesFree) {
    _locker.Clear();
    _locker.Lock(true, "a");
    _locker.Lock(true, "b");
    _locker.Clear();
    EXPECT_FALSE(_locker.IsLocked());
    EXPECT_EQ(_raised, (std::vector<bool>{false, true, false}));
}

}  // namespace
