#pragma once

#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace Platform {

// A value of the store: int, float or string.
using PreferenceValue = std::variant<int, float, std::string>;

// "int", "float" or "string": the type's name in the store file and in logs.
inline const char* TypeName(const PreferenceValue& value) {
    static const char* const names[] = {"int", "float", "string"};
    return names[value.index()];
}

// The phone's key-value preference store: int, float and string entries under
// plain string keys. Reading an entry that holds another type, or none, gives
// the default. Failures are logged, never thrown.
//
// A write made outside a transaction is its own unit. Writes made while a
// Transaction lives form one unit with it: a process killed before the
// outermost transaction ends leaves the state before it, afterwards all of it.
// Reads always see every write made so far, inside a transaction or not.
// A store and its transactions belong to one thread.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;

    virtual bool HasKey(const std::string& key) const = 0;
    // Every key that starts with prefix, sorted (for records kept one key per item).
    virtual std::vector<std::string> KeysWithPrefix(const std::string& prefix) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;

    // Tries again to write what could not be written yet (a store file locked
    // by another process, a full disk). True when nothing is left waiting.
    // Returns at once when nothing waits, so it may be called every frame.
    virtual bool Flush() { return true; }

    // Groups every write made while it lives into one unit. Nestable: only
    // the outermost one ends the unit. When an exception leaves any of the
    // nested scopes, the whole unit is dropped (and logged) instead.
    class Transaction {
    public:
        explicit Transaction(PreferenceStore& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        PreferenceStore& _store;
        int _exceptions;
    };

protected:
    virtual void BeginTransaction() = 0;
    // abandoned: an exception is leaving this scope.
    virtual void EndTransaction(bool abandoned) = 0;
};

// A store that cannot be opened at all (not even fresh) or a directory that
// cannot hold one. Carries a message naming the path and the reason.
class PreferenceStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Platform
