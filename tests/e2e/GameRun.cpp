/*
 * Starts a built program as a child process, collects its output through a pipe and turns its end
 * into one exit code. The short Run overload only fills in options for the full one, which
 * prepares file actions, signal attributes, arguments and environment before it spawns. After that
 * the order matters: close the parent's write end, read to the end of the output, then wait for
 * the child. The remaining helpers give tests temporary directories, script files and a view of
 * the saved preferences.
 */
#include "e2e/GameRun.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <random>
#include <stdexcept>

#include "platform/store/SqlitePreferenceStore.h"

extern char** environ;

namespace E2e {

TempDir::TempDir() {
    std::random_device rd;
    // The process id and a random number together keep test processes that run in parallel out of
    // each other's directories.
    _path = std::filesystem::temp_directory_path() /
            ("numora-e2e-" + std::to_string(getpid()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(_path);
}

TempDir::~TempDir() {
    // The error_code overload reports a failed removal here instead of throwing, which a
    // destructor must not do.
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
}

RunResult Run(const std::string& program, const std::vector<std::string>& args,
              const std::filesystem::path& workingDir) {
    RunOptions options;
    options.workingDir = workingDir;
    return Run(program, args, options);
}

RunResult Run(const std::string& program, const std::vector<std::string>& args, const RunOptions& options) {
    const std::string path = std::string(NUMORA_BINARY_DIR) + "/" + program;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    // The child has no use for the read end; its output goes through the two duplicates of the
    // write end.
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // Declared at function scope so that the scratch directory outlives the child: it is removed
    // on return, after waitpid.
    std::optional<TempDir> scratch;
    if (options.workingDir.empty()) scratch.emplace();
    const std::filesystem::path& workingDir = scratch ? scratch->Path() : options.workingDir;
    posix_spawn_file_actions_addchdir_np(&actions, workingDir.c_str());
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (options.signalAtStart != 0) {
        sigset_t blocked;
        sigemptyset(&blocked);
        sigaddset(&blocked, options.signalAtStart);
        sigset_t defaults;
        // An ignored signal stays ignored across exec and would be dropped rather than kept
        // pending, so its default action is restored as well as blocking it.
        sigemptyset(&defaults);
        sigaddset(&defaults, options.signalAtStart);
        posix_spawnattr_setsigmask(&attributes, &blocked);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> envStrings;
    for (char** e = environ; *e; ++e) envStrings.emplace_back(*e);
    for (const auto& entry : options.env) {
        // The name keeps its '=', so "TZ=UTC0" replaces an inherited "TZ=..." but leaves
        // "TZDIR=..." alone. Each entry must therefore contain an '='.
        const std::string name = entry.substr(0, entry.find('=') + 1);
        std::erase_if(envStrings, [&](const std::string& e) { return e.starts_with(name); });
        envStrings.push_back(entry);
    }
    std::vector<char*> envp;
    // The pointers are taken only once envStrings is final, because a later insertion or removal
    // could move the strings.
    for (auto& e : envStrings) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, path.c_str(), &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // While the parent holds a write end open, the read loop below would never see the end of the
    // output.
    close(pipeFds[1]);
    RunResult result;
    // A failed start keeps the default exit code -1, which sets it apart from a program that ran.
    if (rc != 0) {
        close(pipeFds[0]);
        result.output = "could not start " + path;
        return result;
    }
    if (options.signalAtStart != 0) kill(pid, options.signalAtStart);
    char buffer[4096];
    ssize_t n = 0;
    // Reading comes before waitpid because a child that fills the pipe blocks until someone drains
    // it, and waiting first would then hang both.
    while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0)
        result.output.append(buffer, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // Death by a signal follows the shell convention: signal 15 gives 128 + 15 = 143.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

std::vector<std::string> DummyDisplayEnv() {
    return {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
}

std::filesystem::path WriteScript(const std::filesystem::path& dir, const std::string& name,
                                  const std::string& text) {
    auto path = dir / name;
    // The temporary stream is closed at the end of this statement, so the text is written out
    // before the path is returned.
    std::ofstream(path) << text;
    return path;
}

std::shared_ptr<Platform::MemoryPreferenceStore> ReadStore(const std::filesystem::path& dataDir) {
    return Platform::SqlitePreferenceStore::ReadSnapshot(dataDir / Platform::SqlitePreferenceStore::FileName);
}

}  // namespace E2e
