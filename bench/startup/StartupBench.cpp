// Cold start to the first frame: the game binary started afresh, run for one
// frame and ended, timed from the spawn to its exit. Headless always; in a
// window too when a display is there (run it under xvfb-run).

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path FreshDirectory() {
    std::string pattern = (fs::temp_directory_path() / "numora-startup-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
}

// Runs the game with these arguments, its output dropped; its exit status.
int RunGame(const std::vector<std::string>& args) {
    std::vector<std::string> argv{std::string(NUMORA_BINARY_DIR) + "/numora"};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    for (auto& arg : argv) pointers.push_back(arg.data());
    pointers.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// range(0): 1 headless, 0 in a window; range(1): 1 a first run on a fresh
// data directory (the store is made, the intro comes), 0 a returning player.
void BM_StartToFirstFrame(benchmark::State& state) {
    const bool headless = state.range(0) == 1;
    const bool firstRun = state.range(1) == 1;
    if (!headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run for the windowed figures");
        return;
    }
    const fs::path kept = FreshDirectory();
    std::vector<std::string> args{"--frames", "1"};
    if (headless) args.push_back("--headless");
    auto run = [&](const fs::path& dir) {
        std::vector<std::string> all = args;
        all.insert(all.end(), {"--data-dir", dir.string()});
        return RunGame(all);
    };
    if (!firstRun && run(kept) != 0) state.SkipWithError("the game did not run");
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path dir = firstRun ? FreshDirectory() : kept;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        if (run(dir) != 0) {
            state.SkipWithError("the game did not run");
            break;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        if (firstRun) fs::remove_all(dir);
        state.ResumeTiming();
    }
    fs::remove_all(kept);
    state.SetLabel(std::string(headless ? "headless" : "window") +
                   (firstRun ? ", first run" : ", returning"));
}

}  // namespace

BENCHMARK(BM_StartToFirstFrame)
    ->Args({1, 1})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({0, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

BENCHMARK_MAIN();
