#pragma once

#include <cstddef>
#include <stdexcept>
#include <type_traits>

#include "platform/engine/Object.h"

namespace Platform {

// Weak handle to an engine object (a GameObject or a component). Reads as none once the target
// is destroyed: at the end of the frame for Destroy, at once for DestroyImmediate. Copying costs a
// non-atomic count; dereferencing never allocates. Main thread only.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Attach(target); }
    Ref(const Ref& other) : _block(other._block), _ptr(other._ptr) { Retain(); }
    Ref(Ref&& other) noexcept : _block(other._block), _ptr(other._ptr) {
        other._block = nullptr;
        other._ptr = nullptr;
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : _block(other._block), _ptr(other._ptr) {
        Retain();
    }
    ~Ref() { Release(); }

    Ref& operator=(const Ref& other) {
        if (this != &other) {
            Release();
            _block = other._block;
            _ptr = other._ptr;
            Retain();
        }
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        if (this != &other) {
            Release();
            _block = other._block;
            _ptr = other._ptr;
            other._block = nullptr;
            other._ptr = nullptr;
        }
        return *this;
    }
    Ref& operator=(T* target) {
        Release();
        Attach(target);
        return *this;
    }

    // The target, or null when it was never set or has been destroyed.
    T* Get() const { return _block && _block->target ? _ptr : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    // Throws std::logic_error on a none handle instead of crashing.
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    void Reset() { Release(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    template <class U>
    friend class Ref;

    void Attach(T* target) {
        if (!target) return;
        _block = static_cast<Object*>(target)->AcquireRefBlock();
        _ptr = target;
        ++_block->count;
    }
    void Retain() {
        if (_block) ++_block->count;
    }
    // Leaves the handle empty, so a later Attach of null cannot keep a released block.
    void Release() {
        if (_block && --_block->count == 0) delete _block;
        _block = nullptr;
        _ptr = nullptr;
    }
    T* Checked() const {
        T* p = Get();
        if (!p) throw std::logic_error("Ref is none: the object was destroyed or never set");
        return p;
    }

    detail::RefBlock* _block = nullptr;
    T* _ptr = nullptr;
};

}  // namespace Platform
