/*
 * Kills a child process at one point after another while it runs a fixed script on a store file,
 * then checks in the parent what the file holds. The expected states come from running the same
 * script on a memory store, and a surviving file must match one of them exactly. One test places
 * the kill by commit, through an environment variable, the other by single file write, through
 * FaultInjectingVfs. Each run starts from a new copy of one seeded store.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/store/FaultInjectingVfs.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "platform/store/TempDirectory.h"
#include "support/ChildProcess.h"

namespace fs = std::filesystem;
using Platform::MemoryPreferenceStore;
using Platform::PreferenceStore;
using Platform::SqlitePreferenceStore;
using Entries = std::map<std::string, MemoryPreferenceStore::Value>;

namespace {

using Unit = std::function<void(PreferenceStore&)>;

// Each element is one unit: a single write, or a transaction of several.
std::vector<Unit> Script() {
    // Each unit must leave entries unlike those after any other unit, since SurvivingUnits finds
    // the number of units by comparing states. It must also be one commit and leave an int under
    // Coin, which the checks rely on.
    return {
        [](PreferenceStore& s) { s.SetInt("Coin", 300); },
        [](PreferenceStore& s) {
            PreferenceStore::Transaction t(s);
            s.SetInt("Level", 2);
            s.SetInt("Stage", 3);
            s.SetFloat("Volume", 0.5f);
            s.SetString("Name", "two");
        },
        [](PreferenceStore& s) {
            PreferenceStore::Transaction outer(s);
            s.SetInt("Coin", 280);
            {
                // The inner scope ends before the outer one, so its writes belong to the same
                // single commit as Coin and HintStateClassic.
                PreferenceStore::Transaction inner(s);
                s.SetInt("KeyBooster", 4);
                s.DeleteKey("Name");
            }
            s.SetString("HintStateClassic", std::string(3000, 'h'));
        },
        [](PreferenceStore& s) { s.DeleteKey("Volume"); },
        [](PreferenceStore& s) {
            PreferenceStore::Transaction t(s);
            for (int i = 0; i < 30; ++i) s.SetInt("Key" + std::to_string(i), i);
        },
        [](PreferenceStore& s) {
            PreferenceStore::Transaction t(s);
            // Clearing and refilling must land together: a file with no entries, or without Coin,
            // matches no expected state.
            s.DeleteAll();
            s.SetInt("Coin", 1);
            s.SetInt("Level", 6);
        },
        // Several pages: the commit spans many file writes.
        [](PreferenceStore& s) {
            PreferenceStore::Transaction t(s);
            s.SetString("Big", std::string(20000, 'b'));
            s.SetInt("Coin", 2);
        },
        [](PreferenceStore& s) { s.SetInt("Coin", 3); },
    };
}

// Used for both the memory store and the SQLite store, so that the two start from equal entries.
void Seed(PreferenceStore& s) {
    s.SetInt("Coin", 250);
    s.SetInt("Level", 1);
    s.SetInt("Stage", 1);
    s.SetString("Name", "start");
}

// The entries before the script and after each of its units.
std::vector<Entries> ExpectedStates() {
    // The memory store serves as the model of correct behaviour. The eight units give nine states,
    // with index 0 for the seed alone and index 8 for the finished script.
    MemoryPreferenceStore memory;
    Seed(memory);
    std::vector<Entries> states{memory.Entries()};
    for (const Unit& unit : Script()) {
        unit(memory);
        states.push_back(memory.Entries());
    }
    return states;
}

std::string IntegrityCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    // Without the CREATE flag a missing file is an error instead of a new, empty and perfectly
    // sound database.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        // Finalizing a null statement does nothing, and a handle has to be closed even when
        // opening it failed, so both calls run on every path.
        sqlite3_finalize(stmt);
    }
    sqlite3_close_v2(db);
    return result;
}

class CrashWalk : public ::testing::Test {
protected:
    void SetUp() override {
        // The store is released when SetUp returns. FreshStore copies the main file alone, so the
        // seed has to be in that file by then and not in a WAL beside it.
        auto store = SqlitePreferenceStore::OpenInDirectory(seeded.Path());
        Seed(*store);
    }

    // A fresh copy of the seeded store for the next child.
    const fs::path& FreshStore() {
        // A directory per run keeps a WAL left by one killed child away from the next copy of the
        // store.
        const fs::path dir = scratch / ("run" + std::to_string(++runs));
        fs::create_directory(dir);
        lastFile = dir / SqlitePreferenceStore::FileName;
        fs::copy_file(seeded / SqlitePreferenceStore::FileName, lastFile);
        return lastFile;
    }

    // The child: the whole script on the store file, with a kill armed by `arm`.
    static TestSupport::ChildResult RunScript(const fs::path& file, const std::function<void()>& arm) {
        return TestSupport::RunInChild([&] {
            Platform::Log::SetConsoleEnabled(false);
            // Arming comes before Open so that the trigger is in place from the store's first
            // access, and inside the child so that the parent stays unaffected.
            arm();
            auto store = SqlitePreferenceStore::Open(file);
            for (const Unit& unit : Script()) unit(*store);
            return 0;
        });
    }

    // The file left behind is sound and holds exactly the state after some
    // number of units; returns that number.
    int SurvivingUnits(const fs::path& file, int point) {
        // The checks run before the store is reopened below, so they judge what the child left and
        // not what Open made of it.
        EXPECT_EQ(IntegrityCheck(file), "ok") << "kill point " << point;
        const Entries found = SqlitePreferenceStore::ReadSnapshot(file)->Entries();
        int units = -1;
        for (size_t i = 0; i < states.size(); ++i)
            if (states[i] == found) units = static_cast<int>(i);
        EXPECT_NE(units, -1) << "kill point " << point << " left a state of no unit boundary";

        // The game opens it as it is: nothing is moved aside.
        Platform::LogCapture log;
        auto reopened = SqlitePreferenceStore::Open(file);
        // With no matching state, units is -1 and must not be used as an index; the failure has
        // been recorded above already.
        EXPECT_EQ(reopened->GetInt("Coin", -1), units >= 0 ? std::get<int>(states[units].at("Coin")) : -1);
        // The message is evaluated only if the check fails, and then there is a first line to
        // print.
        EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
        return units;
    }

    TempDirectory seeded;
    TempDirectory scratch;
    int runs = 0;
    fs::path lastFile;
    // Worked out once per test; SurvivingUnits returns an index into it.
    const std::vector<Entries> states = ExpectedStates();
};

TEST_F(CrashWalk, AKillInsideAnyCommitKeepsEveryEarlierUnitAndNoneOfThatOne) {
    const int units = static_cast<int>(Script().size());
    const int killed = TestSupport::WalkKillPoints(
        [&](int n) {
            // The variable is set in the child only, so the parent can go on opening stores
            // without being killed.
            return RunScript(FreshStore(), [n] {
                setenv(SqlitePreferenceStore::KillAtWriteVariable, std::to_string(n).c_str(), 1);
            });
        },
        [&](int n, const TestSupport::ChildResult& result) {
            if (n <= units) {
                ASSERT_TRUE(result.KilledBy(SIGKILL)) << "commit " << n << ": " << result.Describe();
                // A kill at commit n loses that unit alone: n = 1 leaves the seed, and n = 8
                // leaves seven units. Run 9 has no commit left to be killed at and finishes the
                // script.
                EXPECT_EQ(SurvivingUnits(lastFile, n), n - 1);
            } else {
                ASSERT_TRUE(result.Succeeded()) << result.Describe();
                EXPECT_EQ(SurvivingUnits(lastFile, n), units);
            }
        },
        units + 1);
    EXPECT_EQ(killed, units);
}

TEST_F(CrashWalk, AKillBeforeAnyFileWriteLeavesTheStateOfAUnitBoundary) {
    int previous = 0;
    const int killed = TestSupport::WalkKillPoints(
        [&](int n) { return RunScript(FreshStore(), [n] { FaultInjectingVfs::Install(n); }); },
        [&](int n, const TestSupport::ChildResult& result) {
            ASSERT_TRUE(result.KilledBy(SIGKILL) || result.Succeeded()) << result.Describe();
            const int units = SurvivingUnits(lastFile, n);
            // Several kill points in a row may fall within one commit and give the same number,
            // but a later kill must never keep fewer units.
            EXPECT_GE(units, previous) << "file write " << n << " lost a unit that an earlier point kept";
            previous = units;
            if (result.Succeeded()) {
                // A child that was not killed has run every unit, so the last state is the only
                // right one.
                EXPECT_EQ(units, static_cast<int>(Script().size()));
            }
        },
        1000);
    // Every commit writes at least one WAL frame, and the big one several.
    EXPECT_GT(killed, static_cast<int>(Script().size()));
    std::cout << "file write points walked: " << killed << "\n";
}

}  // namespace
