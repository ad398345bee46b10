/*
 * Reads a text from the preference store once, when built, and keeps it in memory. Save writes it
 * back, either from within an assignment or from a later batch.
 */
#include "record/StringStat.h"

#include "platform/store/PlayerPrefs.h"

namespace Essentials::Utilities {

StringStat::StringStat(std::string key, std::string defaultValue)
    : StatVariable(std::move(key)), _value(Platform::PlayerPrefs::GetString(Key(), defaultValue)) {}

void StringStat::SetValue(std::string value) {
    _value = std::move(value);
    Assigned();
}

void StringStat::Save(bool immediateSaveMode) {
    StatVariable::Save(immediateSaveMode);
    Platform::PlayerPrefs::SetString(Key(), _value);
    _isDirty = false;
}

}  // namespace Essentials::Utilities
