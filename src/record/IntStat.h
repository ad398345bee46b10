#pragma once

#include <string>

#include "record/StatVariable.h"

namespace Essentials::Utilities {

// An int entry.
class IntStat : public StatVariable {
public:
    // Reads the stored value, or takes `defaultValue` when the key is absent;
    // writes nothing.
    IntStat(std::string key, int defaultValue);

    int Value() const { return _value; }
    void SetValue(int value);
    operator int() const { return _value; }

    void Save(bool immediateSaveMode) override;

private:
    int _value;
};

}  // namespace Essentials::Utilities
