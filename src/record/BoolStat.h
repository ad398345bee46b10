#pragma once

#include <string>

#include "record/StatVariable.h"

namespace Essentials::Utilities {

// A bool kept as an int entry: 1 for true, 0 for false; any other stored int
// reads as false.
class BoolStat : public StatVariable {
public:
    BoolStat(std::string key, bool defaultValue);

    bool Value() const { return _value; }
    void SetValue(bool value);
    operator bool() const { return _value; }

    void Save(bool immediateSaveMode) override;

private:
    bool _value;
};

}  // namespace Essentials::Utilities
