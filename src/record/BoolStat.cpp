/*
 * Reads a bool from the preference store once, when built, and serves it from memory afterwards.
 * Assigned() decides whether a new value is written at once or waits for a later Save.
 */
#include "record/BoolStat.h"

#include "platform/store/PlayerPrefs.h"

namespace Essentials::Utilities {

BoolStat::BoolStat(std::string key, bool defaultValue)
    : StatVariable(std::move(key)), _value(Platform::PlayerPrefs::GetInt(Key(), defaultValue ? 1 : 0) == 1) {}

void BoolStat::SetValue(bool value) {
    _value = value;
    Assigned();
}

void BoolStat::Save(bool immediateSaveMode) {
    StatVariable::Save(immediateSaveMode);
    Platform::PlayerPrefs::SetInt(Key(), _value ? 1 : 0);
    _isDirty = false;
}

}  // namespace Essentials::Utilities
