/*
 * Reads an int from the preference store once, when built. Later assignments change the copy in
 * memory, and Save writes that copy and clears the dirty mark.
 */
#include "record/IntStat.h"

#include "platform/store/PlayerPrefs.h"

namespace Essentials::Utilities {

IntStat::IntStat(std::string key, int defaultValue)
    : StatVariable(std::move(key)), _value(Platform::PlayerPrefs::GetInt(Key(), defaultValue)) {}

void IntStat::SetValue(int value) {
    _value = value;
    Assigned();
}

void IntStat::Save(bool immediateSaveMode) {
    StatVariable::Save(immediateSaveMode);
    Platform::PlayerPrefs::SetInt(Key(), _value);
    _isDirty = false;
}

}  // namespace Essentials::Utilities
