/*
 * Forwards static calls to one process-wide store whose pointer is guarded by a mutex. The lock
 * covers fetching or replacing that pointer, not the work done on the store. Each forwarded call
 * holds its own shared_ptr, so a store replaced meanwhile lives until the call returns.
 */
#include "platform/store/PlayerPrefs.h"

#include <mutex>

#include "platform/store/MemoryPreferenceStore.h"

namespace Platform {
namespace {

struct Current {
    std::mutex mutex;
    std::shared_ptr<PreferenceStore> store = std::make_shared<MemoryPreferenceStore>();
};

Current& State() {
    // Built on first use, so static initialisers elsewhere may call in whatever their order.
    static Current current;
    return current;
}

}  // namespace

std::shared_ptr<PreferenceStore> PlayerPrefs::Store() {
    Current& c = State();
    std::lock_guard lock(c.mutex);
    return c.store;
}

void PlayerPrefs::SetStore(std::shared_ptr<PreferenceStore> store) {
    // Keeps the pointer from ever being null, which lets the forwarding calls dereference Store()
    // unchecked.
    if (!store) store = std::make_shared<MemoryPreferenceStore>();
    Current& c = State();
    std::lock_guard lock(c.mutex);
    c.store = std::move(store);
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return Store()->GetInt(key, defaultValue);
}
void PlayerPrefs::SetInt(const std::string& key, int value) {
    Store()->SetInt(key, value);
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Store()->GetFloat(key, defaultValue);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Store()->SetFloat(key, value);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Store()->GetString(key, defaultValue);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Store()->SetString(key, value);
}
bool PlayerPrefs::HasKey(const std::string& key) {
    return Store()->HasKey(key);
}

std::vector<std::string> PlayerPrefs::KeysWithPrefix(const std::string& prefix) {
    return Store()->KeysWithPrefix(prefix);
}
void PlayerPrefs::DeleteKey(const std::string& key) {
    Store()->DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    Store()->DeleteAll();
}
bool PlayerPrefs::Flush() {
    return Store()->Flush();
}

// The member order matters: _store is set before _scope begins on it and released after _scope
// ends. Writes made through PlayerPrefs after a SetStore in between go to the new store, outside
// this unit.
PlayerPrefs::Transaction::Transaction() : _store(PlayerPrefs::Store()), _scope(*_store) {}

ScopedPlayerPrefs::ScopedPlayerPrefs(std::shared_ptr<PreferenceStore> store)
    : _previous(PlayerPrefs::Store()),
      _store(store ? std::move(store) : std::make_shared<MemoryPreferenceStore>()) {
    PlayerPrefs::SetStore(_store);
}

ScopedPlayerPrefs::~ScopedPlayerPrefs() {
    // Nested scopes must end in reverse order, or an outer scope's store comes back after its end.
    PlayerPrefs::SetStore(_previous);
}

}  // namespace Platform
