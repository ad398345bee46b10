#pragma once

#include <chrono>
#include <stdexcept>

namespace Platform {

// Source of real time for the frame loop, in seconds from an arbitrary origin; never goes back.
class IClock {
public:
    virtual ~IClock() = default;
    virtual double Now() const = 0;
};

// The machine's monotonic clock.
class SystemClock final : public IClock {
public:
    SystemClock() : _origin(std::chrono::steady_clock::now()) {}
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - _origin).count();
    }

private:
    std::chrono::steady_clock::time_point _origin;
};

// Time moved by hand: tests and --headless runs.
class ManualClock final : public IClock {
public:
    explicit ManualClock(double start = 0.0) : _now(start) {}
    double Now() const override { return _now; }
    // Moves time forward; a negative step is a programming error.
    void Advance(double seconds) {
        if (!(seconds >= 0.0)) throw std::invalid_argument("ManualClock cannot go back in time");
        _now += seconds;
    }

private:
    double _now;
};

}  // namespace Platform
