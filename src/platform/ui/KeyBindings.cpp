/*
 * Keeps key actions in a table that KeyBindings owns and the KeyBinding handles refer to weakly,
 * each by its entry's id. Bind appends an entry and returns its handle; unbinding or destroying
 * the handle erases the entry, and a handle that outlives the table does nothing. Dispatch walks
 * from the newest entry to the oldest and runs the first action allowed now.
 */
#include "platform/ui/KeyBindings.h"

#include <algorithm>

namespace Platform {

struct KeyBinding::Table {
    struct Entry {
        long id = 0;
        Key key = Key::Unknown;
        std::shared_ptr<std::function<void()>> action;
        Ref<GameObject> scope;
        // Tells a binding whose scope object is gone, which must no longer run, from one that
        // never had a scope and always may.
        bool scoped = false;
        bool repeat = false;
    };
    std::vector<Entry> entries;
    // Starts at 1, leaving 0 for a handle without a binding.
    long nextId = 1;
};

KeyBinding::KeyBinding(KeyBinding&& other) noexcept : _table(std::move(other._table)), _id(other._id) {
    other._table.reset();
    other._id = 0;
}

KeyBinding& KeyBinding::operator=(KeyBinding&& other) noexcept {
    if (this != &other) {
        // Erase the old entry first; once the id is overwritten, no handle could remove it.
        Unbind();
        _table = std::move(other._table);
        _id = other._id;
        other._table.reset();
        other._id = 0;
    }
    return *this;
}

void KeyBinding::Unbind() {
    if (auto table = _table.lock()) {
        std::erase_if(table->entries, [this](const Table::Entry& e) { return e.id == _id; });
    }
    _table.reset();
    _id = 0;
}

bool KeyBinding::Bound() const {
    auto table = _table.lock();
    if (!table) return false;
    return std::any_of(table->entries.begin(), table->entries.end(),
                       [this](const Table::Entry& e) { return e.id == _id; });
}

KeyBindings::KeyBindings(std::function<bool(const GameObject&)> covered)
    : _table(std::make_shared<KeyBinding::Table>()), _covered(std::move(covered)) {}

KeyBinding KeyBindings::Bind(Key key, std::function<void()> action, GameObject* scope, bool allowRepeat) {
    KeyBinding::Table::Entry entry;
    entry.id = _table->nextId++;
    entry.key = key;
    entry.action = std::make_shared<std::function<void()>>(std::move(action));
    entry.scope = scope;
    entry.scoped = scope != nullptr;
    entry.repeat = allowRepeat;
    _table->entries.push_back(std::move(entry));
    return KeyBinding(_table, _table->entries.back().id);
}

bool KeyBindings::Dispatch(Key key, bool repeat) {
    auto& entries = _table->entries;
    for (size_t i = entries.size(); i-- > 0;) {
        const auto& e = entries[i];
        // An empty function is passed over, so an older binding for the same key can still run.
        if (e.key != key || !*e.action) continue;
        if (repeat && !e.repeat) continue;
        if (e.scoped) {
            const GameObject* scope = e.scope.Get();
            if (!scope || !scope->ActiveInHierarchy()) continue;
            if (_covered && _covered(*scope)) continue;
        }
        // The action may unbind itself (or others): keep it alive while it runs.
        const auto action = e.action;
        (*action)();
        // Leave at once: the action may have added or erased entries, so e and the index can no
        // longer be relied on.
        return true;
    }
    return false;
}

int KeyBindings::Count(Key key) const {
    return static_cast<int>(std::count_if(_table->entries.begin(), _table->entries.end(),
                                          [key](const KeyBinding::Table::Entry& e) { return e.key == key; }));
}

}  // namespace Platform
