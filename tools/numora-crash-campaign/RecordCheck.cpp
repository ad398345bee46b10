/*
 * Judges store rows in three independent ways and reports problems as text. CheckKill compares the
 * rows before and after a kill and keeps the caller's `known` map up to date from one kill to the
 * next. UnreachableRecord takes a single set of rows and tests that levels, stars, streaks and
 * balances agree with each other. PaidForLost compares the state at a kill with the state after
 * the next start.
 */
#include "numora-crash-campaign/RecordCheck.h"

#include <charconv>
#include <optional>

namespace Campaign {

std::string ShapeProblem(const StoredRow& row) {
    const std::string& s = row.storage;
    if (row.type == "int") return s == "integer" ? "" : "int holding " + s;
    // SQLite stores a NaN as NULL, and numeric affinity turns a whole number such as 2.0 into an
    // integer, so both are accepted for a float.
    if (row.type == "float") return s == "real" || s == "integer" || s == "null" ? "" : "float holding " + s;
    if (row.type == "string") return s == "text" || s == "blob" ? "" : "string holding " + s;
    return "type \"" + row.type + "\"";
}

KillFindings CheckKill(const StoreRows& before, bool unitInFlight, const StoreRows& after,
                       std::map<std::string, std::string>& known) {
    KillFindings findings;
    auto learn = [&](const std::string& key, const StoredRow& row) {
        // emplace leaves the first type in place, so a key that changed type is reported again
        // after later kills for as long as the new type stays.
        const auto [seen, added] = known.emplace(key, row.type);
        if (!added && seen->second != row.type)
            findings.retyped.push_back(key + ": " + seen->second + ", now " + row.type);
    };
    // Learning the earlier rows first makes a key committed only in this run known, so the sweep
    // below reports it if recovery did not bring it back, even with a commit in flight.
    for (const auto& [key, row] : before) learn(key, row);
    for (const auto& [key, row] : after) {
        if (const std::string problem = ShapeProblem(row); !problem.empty())
            findings.misshapen.push_back(key + ": " + problem);
        learn(key, row);
    }
    // A key gone is told once; should it come back it is a new key.
    for (auto it = known.begin(); it != known.end();) {
        if (after.contains(it->first)) {
            ++it;
            continue;
        }
        findings.lost.push_back(it->first + ": gone");
        it = known.erase(it);
    }
    for (const auto& [key, row] : before) {
        const auto found = after.find(key);
        if (found == after.end()) continue;
        // A commit in flight may or may not survive the kill, so a changed value is then counted
        // neither as kept nor as lost.
        if (found->second == row)
            ++findings.keysKept;
        else if (!unitInFlight)
            findings.lost.push_back(key + ": " + row.type + " \"" + row.value + "\", now " +
                                    found->second.type + " \"" + found->second.value + "\"");
    }
    return findings;
}

namespace {

struct ModeKeys {
    const char* name;
    const char* level;
    const char* chapter;
    const char* streak;
    const char* longest;
    const char* total;
    const char* postfix;
};
// In the first row the key named "Stage" holds the level and the one named "Level" the chapter.
// The last column is what follows the chapter number in a record's key, as in
// ChapterStars_2_Moves.
constexpr ModeKeys kModes[] = {
    {"Classic", "Stage", "Level", "CurrentStreak", "LongestStreak", "TotalStarCount", ""},
    {"Moves", "LevelMoves", "ChapterMoves", "CurrentStreakMove", "LongestStreakMove", "TotalStarCountMoves",
     "_Moves"},
    {"Countdown", "LevelCountdown", "ChapterCountdown", "CurrentStreakCountdown", "LongestStreakCountdown",
     "TotalStarCountCountdown", "_Countdown"}};
constexpr int kMostStars = 4;

// The whole text has to be one number in range: "12x", an empty text and an overflow all give
// nullopt.
std::optional<long long> Number(std::string_view text) {
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

long long IntOf(const StoreRows& rows, const std::string& key, long long absent) {
    const auto it = rows.find(key);
    if (it == rows.end() || it->second.type != "int") return absent;
    return Number(it->second.value).value_or(absent);
}

// The counts of a chapter record {"Counts":[..]}; nullopt when it is not one.
std::optional<std::vector<long long>> Counts(const std::string& text) {
    const size_t open = text.find('[');
    const size_t close = text.rfind(']');
    if (!text.starts_with("{\"Counts\":") || open == std::string::npos || close == std::string::npos ||
        close < open)
        return std::nullopt;
    std::vector<long long> counts;
    const std::string_view list(text.data() + open + 1, close - open - 1);
    for (size_t from = 0; from < list.size();) {
        // Without a further comma the search result is cut to the list's size, which makes the
        // next `from` end the loop. "4,3" gives 4 and 3, an empty list gives no counts and "4,,3"
        // is refused.
        const size_t comma = std::min(list.find(',', from), list.size());
        const auto n = Number(list.substr(from, comma - from));
        if (!n) return std::nullopt;
        counts.push_back(*n);
        from = comma + 1;
    }
    return counts;
}

}  // namespace

std::vector<std::string> UnreachableRecord(const StoreRows& rows) {
    std::vector<std::string> problems;
    for (const ModeKeys& mode : kModes) {
        const long long chapter = IntOf(rows, mode.chapter, 1);
        const long long level = IntOf(rows, mode.level, 1);
        const std::string at =
            std::string(mode.name) + " at " + std::to_string(chapter) + "-" + std::to_string(level);
        const std::string prefix = "ChapterStars_";
        long long sum = 0;
        std::vector<long long> played;  // in play order
        // Keys are sorted, so the chapter records of all modes lie together from the prefix on;
        // those with another postfix are passed over.
        for (auto it = rows.lower_bound(prefix); it != rows.end() && it->first.starts_with(prefix); ++it) {
            const std::string rest = it->first.substr(prefix.size());
            const size_t digits = rest.find_first_not_of("0123456789");
            if (rest.substr(digits == std::string::npos ? rest.size() : digits) != mode.postfix) continue;
            const auto n = Number(rest.substr(0, digits));
            const auto counts = Counts(it->second.value);
            if (!n || !counts) {
                problems.push_back(it->first + " is not a chapter record");
                continue;
            }
            // How many levels the record holds beyond what was reached: at chapter 3, level 5,
            // that chapter's record may hold 4 counts, and a fifth gives 1. A later chapter may
            // hold none; an earlier one is not limited here.
            const long long ahead = *n > chapter    ? static_cast<long long>(counts->size())
                                    : *n == chapter ? static_cast<long long>(counts->size()) - (level - 1)
                                                    : 0;
            if (ahead > 0)
                problems.push_back(it->first + " records " + std::to_string(counts->size()) +
                                   " levels with " + at);
            for (const long long count : *counts) sum += count;
        }
        // Fetched again by number because the map sorts keys as text, with ChapterStars_10 before
        // ChapterStars_2, while a streak depends on the order of play.
        for (long long n = 1; n <= chapter; ++n) {
            const auto it = rows.find(prefix + std::to_string(n) + mode.postfix);
            if (it == rows.end()) continue;
            if (const auto counts = Counts(it->second.value))
                played.insert(played.end(), counts->begin(), counts->end());
        }
        const long long total = IntOf(rows, mode.total, 0);
        if (total != sum)
            problems.push_back(std::string(mode.total) + " " + std::to_string(total) +
                               " while the records add up to " + std::to_string(sum));
        long long perfect = 0;
        // Counts back from the last level played: 4, 3, 4, 4 gives 2, so a stored streak of 3 is a
        // problem and one of 2 or less passes.
        for (auto it = played.rbegin(); it != played.rend() && *it == kMostStars; ++it) ++perfect;
        const long long streak = IntOf(rows, mode.streak, 0);
        if (streak > perfect)
            problems.push_back(std::string(mode.streak) + " " + std::to_string(streak) + " after " +
                               std::to_string(perfect) + " perfect levels");
        if (streak > IntOf(rows, mode.longest, 0))
            problems.push_back(std::string(mode.streak) + " " + std::to_string(streak) + " above " +
                               mode.longest);
    }
    for (const char* balance : {"Coin", "HintBooster", "SkipBooster", "KeyBooster"})
        if (const long long held = IntOf(rows, balance, 0); held < 0)
            problems.push_back(std::string(balance) + " " + std::to_string(held));
    return problems;
}

std::string PaidForLost(Moment moment, const StoreRows& atKill, const StoreRows& afterStart) {
    if (moment == Moment::SkipResult) {
        if (IntOf(atKill, "SkipRefund", 0) != 1)
            return "the Skip's result was on screen without its refund owed";
        const long long before = IntOf(atKill, "SkipBooster", 0);
        const long long after = IntOf(afterStart, "SkipBooster", 0);
        // With 2 Skips and a refund owed at the kill, the next start must leave 3 and no refund.
        // The test is for equality, so giving it back twice is reported too.
        if (after != before + 1 || IntOf(afterStart, "SkipRefund", 0) != 0)
            return "the Skip was not given back: SkipBooster " + std::to_string(before) + ", then " +
                   std::to_string(after);
        return {};
    }
    if (moment == Moment::StreakGift) {
        const long long owed = IntOf(atKill, "CoinsInFlight", 0);
        if (owed <= 0) return "the streak gift was on screen without its coins owed";
        const long long before = IntOf(atKill, "Coin", 0);
        const long long after = IntOf(afterStart, "Coin", 0);
        // Coin 300 with 50 in flight has to become 350 with nothing in flight.
        if (after != before + owed || IntOf(afterStart, "CoinsInFlight", 0) != 0)
            return "the gift of " + std::to_string(owed) + " was not paid: Coin " + std::to_string(before) +
                   ", then " + std::to_string(after);
    }
    return {};
}

}  // namespace Campaign
