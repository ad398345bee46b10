#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Campaign {

// One row of the store's prefs table as SQLite holds it: the declared type
// ("int", "float", "string"), the storage class of the value ("integer",
// "real", "text", "blob", "null") and the value's bytes as text.
struct StoredRow {
    std::string type;
    std::string storage;
    std::string value;

    bool operator==(const StoredRow&) const = default;
};

using StoreRows = std::map<std::string, StoredRow>;

// What the store held at the moment the game was stopped, read through the
// game's own WAL index: only what it had committed.
struct CommittedRead {
    StoreRows rows;
    // The game was stopped inside a write transaction (it held the write
    // lock): that unit may or may not be in the file once it is killed.
    bool unitInFlight = false;
    // Empty when the rows were read; else why not (the game was stopped
    // while it opened or recovered the store, say).
    std::string error;
};

// Reads a live store file while its writer is stopped. Asks for the write
// lock without waiting to learn whether a unit is in flight and never
// checkpoints, so the files stay as the writer left them. A missing file or
// a file without the table reads as no rows.
CommittedRead ReadCommitted(const std::filesystem::path& file);

// What a store file holds after its writer was killed, as the next opener
// will see it: the file and its WAL are copied into `scratch` and opened
// there (SQLite recovers the copy from the WAL), then checked whole.
struct RecoveredRead {
    StoreRows rows;
    std::string integrity;  // "ok", else what SQLite's integrity check says
    std::string error;      // empty when the copy could be opened and read
};

RecoveredRead ReadRecovered(const std::filesystem::path& file, const std::filesystem::path& scratch);

}  // namespace Campaign
