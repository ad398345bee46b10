#pragma once

#include <map>
#include <mutex>
#include <string>
#include <variant>

#include "platform/store/PreferenceStore.h"

namespace Platform {

// Keeps entries in memory only: for tests, tools, and the time before the app
// opens its store file.
class MemoryPreferenceStore : public PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;

    int GetInt(const std::string& key, int defaultValue = 0) const override;
    void SetInt(const std::string& key, int value) override;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
    void SetFloat(const std::string& key, float value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    void SetString(const std::string& key, const std::string& value) override;

    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

    // A copy of every entry, ordered by key.
    std::map<std::string, Value> Entries() const;

private:
    template <typename T>
    T Get(const std::string& key, T defaultValue) const;

    mutable std::mutex _mutex;
    std::map<std::string, Value> _entries;
};

}  // namespace Platform
