/*
 * Declares the text stat, which can also serve as the base of stats that store their value as
 * text.
 */
#pragma once

#include <string>

#include "record/StatVariable.h"

namespace Essentials::Utilities {

// A string entry.
class StringStat : public StatVariable {
public:
    StringStat(std::string key, std::string defaultValue);

    // Refers to the live member, so a later SetValue changes what the caller sees.
    const std::string& Value() const { return _value; }
    void SetValue(std::string value);

    void Save(bool immediateSaveMode) override;

private:
    std::string _value;
};

}  // namespace Essentials::Utilities
