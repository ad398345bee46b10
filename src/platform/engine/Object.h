#pragma once

namespace Platform {

class Object;

namespace detail {
// Shared between an object and its weak handles; target is cleared when the object dies.
struct RefBlock {
    Object* target = nullptr;
    int count = 0;
};
}  // namespace detail

// Base of everything the engine owns and hands out weak handles to (objects and components).
// Main thread only.
class Object {
public:
    virtual ~Object();

    // Unique per object for the life of the process; a copy gets a new one.
    int InstanceId() const { return _instanceId; }
    // True once Destroy was asked for; the object is really gone at the end of the frame.
    bool IsPendingDestroy() const { return _pendingDestroy; }

protected:
    Object();
    // A copy is a new object: new id, no handles, not pending destroy.
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }

private:
    template <class T>
    friend class Ref;
    friend class Engine;

    detail::RefBlock* AcquireRefBlock();

    int _instanceId;
    detail::RefBlock* _refBlock = nullptr;
    bool _pendingDestroy = false;
};

}  // namespace Platform
