#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Key.h"

namespace Platform {

class KeyBindings;

// A registered key action; unbinds when destroyed. A copy starts unbound, so
// a component holding one stays copyable.
class KeyBinding {
public:
    KeyBinding() = default;
    KeyBinding(const KeyBinding&) {}
    KeyBinding& operator=(const KeyBinding&) {
        Unbind();
        return *this;
    }
    KeyBinding(KeyBinding&& other) noexcept;
    KeyBinding& operator=(KeyBinding&& other) noexcept;
    ~KeyBinding() { Unbind(); }

    void Unbind();
    bool Bound() const;

private:
    friend class KeyBindings;
    struct Table;
    KeyBinding(std::weak_ptr<Table> table, long id) : _table(std::move(table)), _id(id) {}

    std::weak_ptr<Table> _table;
    long _id = 0;
};

// Keys bound to actions. A key press runs one action: the one bound most
// recently among those that may run now, so a popup's binding shadows the
// screen's while the popup is up. A binding with a scope runs only while the
// scope object is active in the hierarchy and nothing drawn above it covers
// its centre; without one it always may.
class KeyBindings {
public:
    // `covered` answers whether a scope object is covered right now.
    explicit KeyBindings(std::function<bool(const GameObject&)> covered);

    // Held key repeats run the action too only when allowRepeat is set.
    [[nodiscard]] KeyBinding Bind(Key key, std::function<void()> action, GameObject* scope = nullptr,
                                  bool allowRepeat = false);
    // Runs the action for the key, if one may run; true when one ran.
    bool Dispatch(Key key, bool repeat);
    // Live bindings for the key (whether or not they may run now).
    int Count(Key key) const;

private:
    std::shared_ptr<KeyBinding::Table> _table;
    std::function<bool(const GameObject&)> _covered;
};

}  // namespace Platform
