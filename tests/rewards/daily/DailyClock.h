#pragma once

#include <chrono>

#include "record/AppData.h"

namespace TestSupport {

// The player record's UTC clock, set by hand for one test.
class DailyClock {
public:
    explicit DailyClock(std::chrono::sys_seconds now) : _now(now) {
        Essentials::Controllers::AppData::SetUtcClock([this] { return _now; });
    }
    ~DailyClock() { Essentials::Controllers::AppData::SetUtcClock(nullptr); }
    DailyClock(const DailyClock&) = delete;
    DailyClock& operator=(const DailyClock&) = delete;

    void Set(std::chrono::sys_seconds now) { _now = now; }
    void Add(std::chrono::seconds by) { _now += by; }

    // 25 December 2026 at h:m UTC, plus `days`.
    static std::chrono::sys_seconds At(int hours, int minutes = 0, int days = 0) {
        using namespace std::chrono;
        return sys_days{year{2026} / December / 25} + std::chrono::days{days} + std::chrono::hours{hours} +
               std::chrono::minutes{minutes};
    }

private:
    std::chrono::sys_seconds _now;
};

}  // namespace TestSupport
