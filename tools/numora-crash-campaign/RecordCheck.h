#pragma once

#include <map>
#include <string>
#include <vector>

#include "numora-crash-campaign/StoreRows.h"

namespace Campaign {

// What one kill did to the store, found by comparing the rows committed
// before it with the rows the next opener finds.
struct KillFindings {
    std::vector<std::string> lost;       // committed, then gone or changed
    std::vector<std::string> misshapen;  // a type the store does not write, or a value of another kind
    std::vector<std::string> retyped;    // stored under another type than it was first seen with
    int keysKept = 0;                    // committed rows found again as they were

    bool Clean() const { return lost.empty() && misshapen.empty() && retyped.empty(); }
};

// Every row of `after` must be of a type the store writes ("int" over an
// integer, "float" over a real, an integer or null (NaN), "string" over text
// or a blob). Every key ever seen (`known`, with the type it was first seen
// with; the keys of `before` and `after` are added) must be in `after` with
// that type: nothing in the game removes a key, so a key gone is a record
// lost, however it went (and is forgotten, so it is told once). Every row of `before` must be in `after` as
// it was, unless a unit was in flight at the kill: that one unit may have landed.
KillFindings CheckKill(const StoreRows& before, bool unitInFlight, const StoreRows& after,
                       std::map<std::string, std::string>& known);

// "int holding text", "\"bool\"", or empty when the row is of a kind the store writes.
std::string ShapeProblem(const StoredRow& row);

// What makes the record one no play can reach, per mode: stars recorded
// ahead of its frontier, a star total other than the sum of its records, a
// current streak longer than the run of perfect levels it counts or than the
// longest streak; and a negative coin or booster balance. Empty: reachable.
std::vector<std::string> UnreachableRecord(const StoreRows& rows);

// Moments a run can be killed at, and what the next start must then do.
enum class Moment { None, SkipResult, StreakGift };
// Empty when the start after a kill at `moment` (`atKill` the store then,
// `afterStart` after the next start) gave back the Skip or paid the gift;
// else what was lost.
std::string PaidForLost(Moment moment, const StoreRows& atKill, const StoreRows& afterStart);

}  // namespace Campaign
