#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace Campaign {

// A program run without a shell, its standard output and error going to a
// file; stopped, killed and reaped on demand. Killed (and reaped) when it
// goes out of scope still running.
class PlayerProcess {
public:
    // How the program ended.
    struct End {
        bool exited = false;
        int exitCode = 0;
        int signal = 0;
        std::string Describe() const;
    };

    // Starts argv[0] with the extra environment entries over this process's own.
    PlayerProcess(const std::vector<std::string>& argv,
                  const std::vector<std::pair<std::string, std::string>>& environment,
                  const std::filesystem::path& output);
    ~PlayerProcess();
    PlayerProcess(const PlayerProcess&) = delete;
    PlayerProcess& operator=(const PlayerProcess&) = delete;

    bool Started() const { return _pid > 0; }
    // True (with how) once it has ended by itself; waits at most `ms` for that.
    bool EndedWithin(int ms, End& end);
    // SIGSTOP, and waits until it is stopped. False when it ended first (see `end`).
    bool Stop(End& end);
    // True once it has stopped itself (SIGSTOP); waits at most `ms`. False
    // on time, or when it ended (`ended` true, with how).
    bool StoppedItselfWithin(int ms, bool& ended, End& end);
    // SIGKILL, and reaps it.
    void Kill();

private:
    pid_t _pid = -1;
};

}  // namespace Campaign
