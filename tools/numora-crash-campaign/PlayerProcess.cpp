/*
 * Runs one child process and keeps its pid as the only state: a positive `_pid` means a child not
 * yet reaped, and it goes back to -1 once waitpid has collected the child. That rule keeps a later
 * kill from hitting a process that has since been given the same number. The timed waits poll
 * every millisecond, while Stop and Kill block until the child has changed state.
 */
#include "numora-crash-campaign/PlayerProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

extern char** environ;

namespace Campaign {
namespace {

PlayerProcess::End EndOf(int status) {
    PlayerProcess::End end;
    if (WIFEXITED(status)) {
        end.exited = true;
        end.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        end.signal = WTERMSIG(status);
    }
    return end;
}

}  // namespace

std::string PlayerProcess::End::Describe() const {
    if (exited) return "exit status " + std::to_string(exitCode);
    return std::string("signal ") + std::to_string(signal) + " (" + strsignal(signal) + ")";
}

PlayerProcess::PlayerProcess(const std::vector<std::string>& argv,
                             const std::vector<std::pair<std::string, std::string>>& environment,
                             const std::filesystem::path& output) {
    std::vector<std::string> entries;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        bool replaced = false;
        // Comparing with the "=" included replaces exactly that variable: NUMORA_NOW does not
        // match an entry for NUMORA_NOWHERE. Keeping the old entry would give the child two.
        for (const auto& [name, value] : environment) replaced = replaced || entry.starts_with(name + "=");
        if (!replaced) entries.push_back(entry);
    }
    for (const auto& [name, value] : environment) entries.push_back(name + "=" + value);
    std::vector<char*> envp;
    // The pointers refer into `entries`, which must not grow or go away before the spawn.
    for (auto& entry : entries) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = argv;
    std::vector<char*> argp;
    for (auto& arg : args) argp.push_back(arg.data());
    argp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // Must follow the open, as the actions run in order; both streams then share one file offset
    // and do not overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    // No PATH search takes place, so argv[0] has to be a path. On failure `_pid` stays -1, which
    // Started reports.
    if (posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), envp.data()) == 0) _pid = pid;
    posix_spawn_file_actions_destroy(&actions);
}

PlayerProcess::~PlayerProcess() {
    if (_pid > 0) Kill();
}

bool PlayerProcess::EndedWithin(int ms, End& end) {
    // Without a child the answer is true and `end` is left untouched.
    if (_pid <= 0) return true;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(_pid, &status, WNOHANG);
        if (done == _pid) {
            end = EndOf(status);
            _pid = -1;
            return true;
        }
        if (done < 0 && errno != EINTR) {
            _pid = -1;
            return true;
        }
        // Checked after the poll, so 0 ms still asks once.
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool PlayerProcess::Stop(End& end) {
    if (_pid <= 0) return false;
    kill(_pid, SIGSTOP);
    for (;;) {
        int status = 0;
        // WUNTRACED makes waitpid report the stop as well as the end; without it this call would
        // go on waiting for a stopped child.
        const pid_t done = waitpid(_pid, &status, WUNTRACED);
        if (done < 0 && errno == EINTR) continue;
        if (done == _pid && WIFSTOPPED(status)) return true;
        if (done == _pid) end = EndOf(status);
        _pid = -1;
        return false;
    }
}

bool PlayerProcess::StoppedItselfWithin(int ms, bool& ended, End& end) {
    ended = false;
    if (_pid <= 0) return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(_pid, &status, WNOHANG | WUNTRACED);
        if (done == _pid && WIFSTOPPED(status)) return true;
        if (done == _pid || (done < 0 && errno != EINTR)) {
            if (done == _pid) end = EndOf(status);
            ended = true;
            _pid = -1;
            return false;
        }
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void PlayerProcess::Kill() {
    if (_pid <= 0) return;
    // SIGKILL also ends a stopped process without a SIGCONT, so the player does no more work
    // between the read and its death.
    kill(_pid, SIGKILL);
    int status = 0;
    while (waitpid(_pid, &status, 0) < 0 && errno == EINTR) {
    }
    _pid = -1;
}

}  // namespace Campaign
