#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Platform {

namespace detail {
struct EventCoreBase {
    virtual ~EventCoreBase() = default;
    virtual void Disconnect(std::uint64_t id) = 0;
    virtual bool IsConnected(std::uint64_t id) const = 0;
};
}  // namespace detail

// A listener's registration. Copyable; outlives its event safely (then reads as disconnected).
class Connection {
public:
    Connection() = default;
    // Removes the listener; harmless when already gone.
    void Disconnect() {
        if (auto core = _core.lock()) core->Disconnect(_id);
        _core.reset();
    }
    // True while the listener is registered and its event exists.
    bool Connected() const {
        auto core = _core.lock();
        return core && core->IsConnected(_id);
    }

private:
    template <class... A>
    friend class Event;
    Connection(std::weak_ptr<detail::EventCoreBase> core, std::uint64_t id)
        : _core(std::move(core)), _id(id) {}

    std::weak_ptr<detail::EventCoreBase> _core;
    std::uint64_t _id = 0;
};

// Disconnects on destruction. Movable; a copy starts unconnected, so a component holding one
// stays copyable for Instantiate.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection c) : _c(std::move(c)) {}
    ScopedConnection(const ScopedConnection&) {}
    ScopedConnection(ScopedConnection&& other) noexcept : _c(std::move(other._c)) { other._c = {}; }
    ScopedConnection& operator=(const ScopedConnection&) {
        Disconnect();
        return *this;
    }
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            _c = std::move(other._c);
            other._c = {};
        }
        return *this;
    }
    ScopedConnection& operator=(Connection c) {
        Disconnect();
        _c = std::move(c);
        return *this;
    }
    ~ScopedConnection() { Disconnect(); }

    void Disconnect() { _c.Disconnect(); }
    bool Connected() const { return _c.Connected(); }
    // Hands the registration over without disconnecting.
    Connection Release() { return std::exchange(_c, Connection{}); }

private:
    Connection _c;
};

// Multicast callback raised synchronously, in subscription order. A listener may unsubscribe
// itself or another, or subscribe new ones, while the event is raised: removed listeners are not
// called any more, new ones only from the next raise. Raise never allocates. A copied event has
// no listeners (they belong to the original). Main thread only.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    ~Event() {
        if (_core) _core->ClearAll();
    }

    // Adds a listener; null callables are ignored (the connection reads as disconnected).
    Connection Subscribe(Listener fn) {
        if (!fn) return {};
        return Add(std::move(fn), nullptr, nullptr, nullptr, 0);
    }

    // Adds obj->method as a listener; Unsubscribe(obj, method) removes it again.
    template <class C, class M>
    requires std::is_member_function_pointer_v<M> Connection Subscribe(C* obj, M method) {
        static_assert(sizeof(M) <= kMethodBytes, "member function pointer too large");
        return Add([obj, method](Args... args) { std::invoke(method, obj, args...); }, obj, &kTag<C, M>,
                   &method, sizeof(M));
    }

    // Removes the most recent listener added with this object and member function; false if none.
    template <class C, class M>
    requires std::is_member_function_pointer_v<M>
    bool Unsubscribe(C* obj, M method) {
        if (!_core) return false;
        auto& slots = _core->slots;
        for (size_t i = slots.size(); i-- > 0;) {
            Slot& s = *slots[i];
            if (s.alive && s.object == obj && s.tag == &kTag<C, M> &&
                std::memcmp(s.method, &method, sizeof(M)) == 0) {
                _core->Kill(i);
                return true;
            }
        }
        return false;
    }

    // Calls every listener registered when the raise starts (and still registered when its turn comes).
    void Raise(Args... args) {
        if (!_core) return;
        std::shared_ptr<Core> core = _core;  // the listeners survive the owner dying mid-raise
        RaiseGuard guard{*core};
        const size_t n = core->slots.size();
        for (size_t i = 0; i < n; ++i) {
            Slot* s = core->slots[i].get();
            if (s->alive) s->fn(args...);
        }
    }

    size_t Count() const { return _core ? _core->alive : 0; }
    bool HasListeners() const { return Count() > 0; }
    // Removes every listener.
    void Clear() {
        if (_core) _core->ClearAll();
    }

private:
    static constexpr size_t kMethodBytes = 32;
    template <class C, class M>
    static constexpr char kTag = 0;

    struct Slot {
        std::uint64_t id = 0;
        Listener fn;
        const void* object = nullptr;
        const void* tag = nullptr;
        unsigned char method[kMethodBytes] = {};
        bool alive = true;
    };

    struct Core final : detail::EventCoreBase {
        std::vector<std::unique_ptr<Slot>> slots;
        std::uint64_t nextId = 1;
        size_t alive = 0;
        size_t dead = 0;
        int raising = 0;

        void Kill(size_t i) {
            Slot& s = *slots[i];
            if (!s.alive) return;
            s.alive = false;
            --alive;
            if (raising > 0) {
                ++dead;  // a running listener may be this one; erase once the raise is over
            } else {
                slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        void Compact() {
            std::erase_if(slots, [](const std::unique_ptr<Slot>& s) { return !s->alive; });
            dead = 0;
        }
        void ClearAll() {
            for (size_t i = slots.size(); i-- > 0;) Kill(i);
        }
        void Disconnect(std::uint64_t id) override {
            for (size_t i = 0; i < slots.size(); ++i)
                if (slots[i]->id == id) {
                    Kill(i);
                    return;
                }
        }
        bool IsConnected(std::uint64_t id) const override {
            for (const auto& s : slots)
                if (s->id == id) return s->alive;
            return false;
        }
    };

    struct RaiseGuard {
        Core& core;
        explicit RaiseGuard(Core& c) : core(c) { ++core.raising; }
        ~RaiseGuard() {
            if (--core.raising == 0 && core.dead > 0) core.Compact();
        }
    };

    Connection Add(Listener fn, const void* obj, const void* tag, const void* method, size_t methodSize) {
        if (!_core) _core = std::make_shared<Core>();
        auto slot = std::make_unique<Slot>();
        slot->id = _core->nextId++;
        slot->fn = std::move(fn);
        slot->object = obj;
        slot->tag = tag;
        if (method) std::memcpy(slot->method, method, methodSize);
        const std::uint64_t id = slot->id;
        _core->slots.push_back(std::move(slot));
        ++_core->alive;
        return Connection(std::weak_ptr<detail::EventCoreBase>(_core), id);
    }

    std::shared_ptr<Core> _core;
};

}  // namespace Platform
