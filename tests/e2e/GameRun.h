#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/MemoryPreferenceStore.h"

namespace E2e {

struct RunResult {
    int exitCode = -1;
    std::string output;  // standard output and error together
};

// A fresh data directory under the test's temporary folder, removed at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

struct RunOptions {
    std::filesystem::path workingDir;  // empty: a scratch directory of the run, removed after it
    std::vector<std::string> env;      // "NAME=value" entries added to the test's environment
    // When set, this signal is sent the moment the program starts. The program starts with it
    // blocked, so it arrives exactly when the program unblocks it, however early that is.
    int signalAtStart = 0;
};

// Runs a built program of the project (e.g. "numora") with arguments, no shell involved,
// in `workingDir`, else in a scratch directory of its own: whatever it writes by a
// relative path never lands beside the test or in the source tree.
RunResult Run(const std::string& program, const std::vector<std::string>& args,
              const std::filesystem::path& workingDir = {});
RunResult Run(const std::string& program, const std::vector<std::string>& args, const RunOptions& options);
// What a windowed run needs without a display server: SDL's dummy video and audio drivers.
std::vector<std::string> DummyDisplayEnv();
// Writes a script file into dir and returns its path.
std::filesystem::path WriteScript(const std::filesystem::path& dir, const std::string& name,
                                  const std::string& text);
// The preference store of a data directory as it is on disk.
std::shared_ptr<Platform::MemoryPreferenceStore> ReadStore(const std::filesystem::path& dataDir);

}  // namespace E2e
