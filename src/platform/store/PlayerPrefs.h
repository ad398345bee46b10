#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/store/PreferenceStore.h"

namespace Platform {

// The process-wide preference store, reached the way game code expects:
// PlayerPrefs::GetInt("Coin", 0). Until the app installs its file store
// (SetStore) an in-memory store serves, so nothing written before then lasts.
class PlayerPrefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static std::vector<std::string> KeysWithPrefix(const std::string& prefix);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes what the current store keeps waiting in memory, if it can now;
    // true when nothing waits. Cheap when nothing waits.
    static bool Flush();

    // Groups the writes made while it lives into one unit of the store that
    // was current when it began (see PreferenceStore::Transaction).
    class Transaction {
    public:
        Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        std::shared_ptr<PreferenceStore> _store;
        PreferenceStore::Transaction _scope;
    };

    // Replaces the current store; nullptr installs a fresh in-memory one.
    static void SetStore(std::shared_ptr<PreferenceStore> store);
    static std::shared_ptr<PreferenceStore> Store();
};

// Installs a store for the lifetime of a scope, then puts the previous one back (tests).
class ScopedPlayerPrefs {
public:
    explicit ScopedPlayerPrefs(std::shared_ptr<PreferenceStore> store = nullptr);
    ~ScopedPlayerPrefs();
    ScopedPlayerPrefs(const ScopedPlayerPrefs&) = delete;
    ScopedPlayerPrefs& operator=(const ScopedPlayerPrefs&) = delete;

    PreferenceStore& Store() const { return *_store; }

private:
    std::shared_ptr<PreferenceStore> _previous;
    std::shared_ptr<PreferenceStore> _store;
};

}  // namespace Platform
