/*
 * Keeps a date-time as formatted text in the string stat it derives from, which does the loading
 * and saving.
 */
#include "record/DateStat.h"

#include "platform/log/Log.h"

namespace Essentials::Utilities {

DateStat::DateStat(std::string key, DateTime defaultValue)
    : StringStat(std::move(key), DateText::Format(defaultValue)) {}

DateTime DateStat::Value() const {
    const std::string& text = Text();
    if (auto parsed = DateText::Parse(text)) return *parsed;
    // Every read parses again, so the last reported text is remembered to log it once; a different
    // bad text is logged anew.
    if (text != _reportedText) {
        _reportedText = text;
        Platform::Log::Error("<color=orange>Unreadable date \"" + text + "\" under " + Key() +
                             ", using 01/01/0001 00:00:00</color>");
    }
    return DateText::MinValue();
}

void DateStat::SetValue(std::chrono::sys_time<std::chrono::microseconds> value) {
    StringStat::SetValue(DateText::Format(DateText::Truncate(value)));
}

}  // namespace Essentials::Utilities
