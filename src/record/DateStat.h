#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "record/DateText.h"
#include "record/StringStat.h"

namespace Essentials::Utilities {

// A date-time kept as text in the form "MM/dd/yyyy HH:mm:ss". Reads parse
// the text every time; writes format it, dropping fractions of a second.
class DateStat : public StringStat {
public:
    explicit DateStat(std::string key, DateTime defaultValue = DateText::MinValue());

    // A text that does not parse reads as the minimum date-time, with an
    // error line (once per bad text).
    DateTime Value() const;
    void SetValue(std::chrono::sys_time<std::chrono::microseconds> value);

    // The stored text.
    const std::string& Text() const { return StringStat::Value(); }
    void SetText(std::string text) { StringStat::SetValue(std::move(text)); }

private:
    mutable std::optional<std::string> _reportedText;
};

}  // namespace Essentials::Utilities
