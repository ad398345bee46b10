#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

namespace Platform {

class Component;
class CustomYieldInstruction;
class Routine;

namespace detail {
struct RoutineRecord;
enum class WaitKind : std::uint8_t {
    None,
    NextFrame,
    Scaled,
    Unscaled,
    EndOfFrame,
    FixedStep,
    Predicate,
    Custom
};

// Coroutine frames come from per-size free lists, so starting routines in a steady state does not allocate.
void* AllocateFrame(std::size_t size);
void FreeFrame(void* p, std::size_t size) noexcept;
}  // namespace detail

// A wait the routine runner asks once per frame, in the routine phase, from the frame after the
// yield on; the routine goes on once keepWaiting() answers false.
class CustomYieldInstruction {
public:
    virtual ~CustomYieldInstruction() = default;
    virtual bool keepWaiting() = 0;
};

// A resumable procedure hosted by a component (Component::StartRoutine). Written as a C++20
// coroutine returning Routine; it may co_await the waits below, a CustomYieldInstruction (by
// pointer or reference) or another Routine (which then runs to its end first; its exception, if
// any, comes out of the co_await). Nothing runs until it is started or awaited.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };
    struct CustomAwaiter {
        CustomYieldInstruction* instruction;
        bool await_ready() const noexcept { return instruction == nullptr; }
        void await_suspend(Handle h);
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineRecord* record = nullptr;  // the running routine this frame belongs to
        Handle parent;                            // the routine awaiting this one, if nested
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }

        static void* operator new(std::size_t size) { return detail::AllocateFrame(size); }
        static void operator delete(void* p, std::size_t size) noexcept { detail::FreeFrame(p, size); }

        template <class T>
        requires(!std::is_convertible_v<T&&, CustomYieldInstruction*> &&
                 !std::is_base_of_v<CustomYieldInstruction, std::remove_cvref_t<T>>) T &&
            await_transform(T&& awaitable)
        const noexcept { return std::forward<T>(awaitable); }
        CustomAwaiter await_transform(CustomYieldInstruction* instruction) const noexcept {
            return {instruction};
        }
        CustomAwaiter await_transform(CustomYieldInstruction& instruction) const noexcept {
            return {&instruction};
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _h(std::exchange(other._h, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            _h = std::exchange(other._h, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    explicit operator bool() const { return static_cast<bool>(_h); }

    // Awaiting a routine from another one runs it at once, up to its first wait.
    bool await_ready() const noexcept { return !_h || _h.done(); }
    std::coroutine_handle<> await_suspend(Handle parent);
    void await_resume() const;

private:
    friend class Engine;
    explicit Routine(Handle h) : _h(h) {}
    Handle Release() { return std::exchange(_h, {}); }
    void Destroy() {
        if (_h) _h.destroy();
        _h = {};
    }

    Handle _h;
};

// Handle of a started routine; stale (not running) once it ends or is stopped.
struct RoutineHandle {
    std::uint32_t index = UINT32_MAX;
    std::uint32_t generation = 0;
    bool IsValid() const { return index != UINT32_MAX; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
void RegisterWait(Routine::Handle h, WaitKind kind, double until = 0.0);
void RegisterPredicate(Routine::Handle h, bool (*test)(void*), void* object, bool wanted);
double ScaledNow();
double UnscaledNow();

struct RoutineRecord {
    Routine::Handle top;
    Routine::Handle leaf;  // the innermost routine being awaited
    Component* host = nullptr;
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    std::size_t listIndex = 0;
    WaitKind kind = WaitKind::None;
    bool inUse = false;
    bool running = false;
    bool stopRequested = false;
    double until = 0.0;
    std::int64_t frame = 0;
    std::uint64_t epoch = 0;
    bool (*test)(void*) = nullptr;
    void* testObject = nullptr;
    bool wanted = true;
    CustomYieldInstruction* custom = nullptr;
};
}  // namespace detail

// Waits this many seconds of scaled time (stops while the time scale is 0).
struct WaitForSeconds {
    double seconds;
    constexpr explicit WaitForSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::RegisterWait(h, detail::WaitKind::Scaled, detail::ScaledNow() + seconds);
    }
    void await_resume() const noexcept {}
};

// Waits this many seconds of unscaled time.
struct WaitForSecondsRealtime {
    double seconds;
    constexpr explicit WaitForSecondsRealtime(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::RegisterWait(h, detail::WaitKind::Unscaled, detail::UnscaledNow() + seconds);
    }
    void await_resume() const noexcept {}
};

// Goes on in the routine phase of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::RegisterWait(h, detail::WaitKind::NextFrame); }
    void await_resume() const noexcept {}
};

// Goes on after rendering, in the same frame (the next frame's end when yielded at the end of a frame).
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::RegisterWait(h, detail::WaitKind::EndOfFrame); }
    void await_resume() const noexcept {}
};

// Goes on right after the next fixed step's FixedUpdate (never while the time scale is 0).
struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::RegisterWait(h, detail::WaitKind::FixedStep); }
    void await_resume() const noexcept {}
};

// Goes on once the predicate answers true; asked once per frame from the next frame on.
template <class F>
struct WaitUntil {
    F predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        detail::RegisterPredicate(
            h, [](void* p) { return static_cast<bool>((*static_cast<F*>(p))()); }, &predicate, true);
    }
    void await_resume() const noexcept {}
};
template <class F>
WaitUntil(F) -> WaitUntil<F>;

// Goes on once the predicate answers false; asked once per frame from the next frame on.
template <class F>
struct WaitWhile {
    F predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        detail::RegisterPredicate(
            h, [](void* p) { return static_cast<bool>((*static_cast<F*>(p))()); }, &predicate, false);
    }
    void await_resume() const noexcept {}
};
template <class F>
WaitWhile(F) -> WaitWhile<F>;

}  // namespace Platform
