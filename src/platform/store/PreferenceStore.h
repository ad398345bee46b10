#pragma once

#include <stdexcept>
#include <string>

namespace Platform {

// The phone's key-value preference store: int, float and string entries under
// plain string keys. Reading an entry that holds another type, or none, gives
// the default. Writes take effect at once; failures are logged, never thrown.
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
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
};

// A store that cannot be opened at all (not even fresh) or a directory that
// cannot hold one. Carries a message naming the path and the reason.
class PreferenceStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Platform
