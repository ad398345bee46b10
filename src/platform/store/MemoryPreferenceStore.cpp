#include "platform/store/MemoryPreferenceStore.h"

namespace Platform {

template <typename T>
T MemoryPreferenceStore::Get(const std::string& key, T defaultValue) const {
    std::lock_guard lock(_mutex);
    auto it = _entries.find(key);
    if (it == _entries.end()) return defaultValue;
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return defaultValue;
}

int MemoryPreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    return Get<int>(key, defaultValue);
}

float MemoryPreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    return Get<float>(key, defaultValue);
}

std::string MemoryPreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return Get<std::string>(key, defaultValue);
}

void MemoryPreferenceStore::SetInt(const std::string& key, int value) {
    std::lock_guard lock(_mutex);
    _entries[key] = value;
}

void MemoryPreferenceStore::SetFloat(const std::string& key, float value) {
    std::lock_guard lock(_mutex);
    _entries[key] = value;
}

void MemoryPreferenceStore::SetString(const std::string& key, const std::string& value) {
    std::lock_guard lock(_mutex);
    _entries[key] = value;
}

bool MemoryPreferenceStore::HasKey(const std::string& key) const {
    std::lock_guard lock(_mutex);
    return _entries.contains(key);
}

void MemoryPreferenceStore::DeleteKey(const std::string& key) {
    std::lock_guard lock(_mutex);
    _entries.erase(key);
}

void MemoryPreferenceStore::DeleteAll() {
    std::lock_guard lock(_mutex);
    _entries.clear();
}

std::map<std::string, MemoryPreferenceStore::Value> MemoryPreferenceStore::Entries() const {
    std::lock_guard lock(_mutex);
    return _entries;
}

}  // namespace Platform
