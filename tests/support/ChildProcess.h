#pragma once

// Runs code or a program in a child process and reports how it ended, for
// crash tests: a child killed at a chosen store write leaves its files behind
// for the parent to inspect.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace TestSupport {

struct ChildResult {
    bool exited = false;  // ended by exit: see exitCode
    int exitCode = -1;
    int signal = 0;         // ended by this signal
    bool timedOut = false;  // killed by the harness after its time limit
    std::string output;     // standard output and standard error, interleaved

    bool Succeeded() const { return exited && exitCode == 0; }
    bool KilledBy(int sig) const { return !exited && !timedOut && signal == sig; }
    std::string Describe() const {
        std::string text = timedOut ? "timed out"
                           : exited ? "exit " + std::to_string(exitCode)
                                    : "signal " + std::to_string(signal);
        return text + (output.empty() ? "" : ", output:\n" + output);
    }
};

namespace Detail {

// Reads the child's output until it closes, then reaps it.
inline ChildResult Collect(pid_t pid, int fd, std::chrono::milliseconds limit) {
    ChildResult result;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            kill(pid, SIGKILL);
            result.timedOut = true;
            break;
        }
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(std::min<long long>(left.count(), 100)));
        if (ready < 0 && errno != EINTR) break;
        if (ready <= 0) continue;
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0) {
            result.output.append(buffer, static_cast<size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    close(fd);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) {
        result.exited = !result.timedOut;
        result.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.signal = WTERMSIG(status);
    }
    return result;
}

// Forks with the child's standard output and error on a pipe; the child runs
// `child` and never returns.
template <typename Child>
ChildResult Fork(Child&& child, std::chrono::milliseconds limit) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    std::fflush(nullptr);
    std::cout.flush();
    std::cerr.flush();
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return {};
    }
    if (pid == 0) {
        close(fds[0]);
        dup2(fds[1], STDOUT_FILENO);
        dup2(fds[1], STDERR_FILENO);
        close(fds[1]);
        child();
        _exit(127);
    }
    close(fds[1]);
    return Collect(pid, fds[0], limit);
}

}  // namespace Detail

// Runs body in a forked copy of this process; its return value is the exit
// status (an escaping exception: 99). The copy ends with _exit, so nothing of
// the test framework runs twice.
inline ChildResult RunInChild(const std::function<int()>& body,
                              std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    return Detail::Fork(
        [&] {
            int code = 99;
            try {
                code = body();
            } catch (const std::exception& e) {
                std::cerr << "child failed: " << e.what() << '\n';
            }
            std::cout.flush();
            std::cerr.flush();
            std::fflush(nullptr);
            _exit(code);
        },
        limit);
}

// Runs a program (argv[0] is its path) with extra environment entries on top
// of this process's environment, in workingDir when one is given. No shell is involved.
inline ChildResult RunProgram(const std::vector<std::string>& argv,
                              const std::vector<std::pair<std::string, std::string>>& environment = {},
                              std::chrono::milliseconds limit = std::chrono::seconds(60),
                              const std::string& workingDir = {}) {
    // Everything the child needs is built before the fork.
    std::vector<std::string> entries;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        bool replaced = false;
        for (const auto& [name, value] : environment) replaced = replaced || entry.starts_with(name + "=");
        if (!replaced) entries.push_back(entry);
    }
    for (const auto& [name, value] : environment) entries.push_back(name + "=" + value);
    std::vector<char*> envp, args;
    for (auto& entry : entries) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::vector<std::string> argCopy = argv;
    for (auto& arg : argCopy) args.push_back(arg.data());
    args.push_back(nullptr);
    return Detail::Fork(
        [&] {
            if (!workingDir.empty() && chdir(workingDir.c_str()) != 0) _exit(127);
            execve(args[0], args.data(), envp.data());
            const char message[] = "exec failed\n";
            (void)!write(STDERR_FILENO, message, sizeof message - 1);
            _exit(127);
        },
        limit);
}

// Walks the kill points 1, 2, 3, ... of a scripted run: run(n) starts a child
// that is killed at point n, check(n, result) inspects what it left behind.
// Stops after the first child that is not killed (its point lies past the
// end of the script) and returns the number of points at which a child was
// killed. Gives up at limit points.
inline int WalkKillPoints(const std::function<ChildResult(int)>& run,
                          const std::function<void(int, const ChildResult&)>& check, int limit = 10000) {
    for (int n = 1; n <= limit; ++n) {
        const ChildResult result = run(n);
        check(n, result);
        if (!result.KilledBy(SIGKILL)) return n - 1;
    }
    return limit;
}

}  // namespace TestSupport
