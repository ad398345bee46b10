/*
 * Compares the rows committed before a kill with those found after it. All keys of both sets are
 * first entered in the known map; that map then shows which keys are gone, and the rows of the
 * first set are compared by value last.
 */
#include "numora-crash-campaign/RecordCheck.h"

namespace Campaign {

std::string ShapeProblem(const StoredRow& row) {
    const std::string& s = row.storage;
    if (row.type == "int") return s == "integer" ? "" : "int holding " + s;
    if (row.type == "float") return s == "real" || s == "integer" || s == "null" ? "" : "float holding " + s;
    if (row.type == "string") return s == "text" || s == "blob" ? "" : "string holding " + s;
    return "type \"" + row.type + "\"";
}

KillFindings CheckKill(const StoreRows& before, bool unitInFlight, const StoreRows& after,
                       std::map<std::string, std::string>& known) {
    KillFindings findings;
    // emplace leaves an existing entry alone, so a key keeps its first type: seen as "int" and now
    // "float", it is reported as "key: int, now float".
    auto learn = [&](const std::string& key, const StoredRow& row) {
        const auto [seen, added] = known.emplace(key, row.type);
        if (!added && seen->second != row.type)
            findings.retyped.push_back(key + ": " + seen->second + ", now " + row.type);
    };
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
        // erase returns the next entry, which keeps the loop valid while the map shrinks.
        it = known.erase(it);
    }
    for (const auto& [key, row] : before) {
        const auto found = after.find(key);
        // Already reported as gone by the loop above, because the keys of this set were learned
        // first.
        if (found == after.end()) continue;
        if (found->second == row)
            ++findings.keysKept;
        else if (!unitInFlight)
            findings.lost.push_back(key + ": " + row.type + " \"" + row.value + "\", now " +
                                    found->second.type + " \"" + found->second.value + "\"");
    }
    return findings;
}

}  // namespace Campaign
