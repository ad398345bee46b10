/*
 * Turns the text of an answer into a map of texts and a compact JSON copy, or into one reason for
 * refusing it. Parse checks the size, then lets a streaming parser call back into a reader. The
 * key callback notes the current key, and the value callback that follows checks the depth, then
 * the kind wanted for that key, and stores the value. A callback that returns false ends the parse
 * at once, so nothing read up to then reaches the caller.
 */
#include "platform/remoteconfig/RemoteConfigDocument.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

namespace Platform::RemoteConfig {
namespace {

using Json = nlohmann::json;

// A key as it may appear in a reason: quoted, cut short, without control characters.
std::string Quoted(const std::string& key) {
    // Counted in bytes: a key of 70 shows its first 64 and then three dots.
    constexpr std::size_t kLongest = 64;
    std::string shown;
    for (char c : key.substr(0, kLongest)) {
        // Where char is signed, the bytes of non-ASCII text are negative and would pass as control
        // characters without this cast.
        const auto u = static_cast<unsigned char>(c);
        shown += (u < 0x20 || u == 0x7F) ? '?' : c;
    }
    return "\"" + shown + (key.size() > kLongest ? "...\"" : "\"");
}

// Reads the document as it streams by: the top level must be an object and
// each member a single value of the kind its key is read as. Nothing nested
// is ever built.
class DocumentReader final : public nlohmann::json_sax<Json> {
public:
    explicit DocumentReader(const ValueKinds& kinds) : _kinds(kinds) {}

    std::map<std::string, std::string> values;
    Json json = Json::object();
    std::string error;

    // Null is refused under an unknown key too, as it has no text to keep.
    bool null() override { return Refuse(_key + " is not a single value"); }
    bool boolean(bool value) override {
        if (!Top() || !Allows(ValueKind::Boolean)) return false;
        return Keep(value ? "true" : "false", value);
    }
    // The parser brings negative whole numbers here and the others to number_unsigned. -2147483648
    // still fits 32 bits, -2147483649 does not.
    bool number_integer(number_integer_t value) override {
        if (!Top()) return false;
        return Whole(value >= std::numeric_limits<std::int32_t>::min() &&
                         value <= std::numeric_limits<std::int32_t>::max(),
                     std::to_string(value), Json(value), static_cast<double>(value));
    }
    // The limit is cast to the unsigned type so both sides compare without a sign: 2147483647
    // fits, 2147483648 does not.
    bool number_unsigned(number_unsigned_t value) override {
        if (!Top()) return false;
        return Whole(value <= static_cast<number_unsigned_t>(std::numeric_limits<std::int32_t>::max()),
                     std::to_string(value), Json(value), static_cast<double>(value));
    }
    bool number_float(number_float_t value, const string_t&) override {
        if (!Top()) return false;
        const auto kind = Kind();
        if (kind == ValueKind::Integer) {
            // A whole number written with a fraction ("6.0") is still a whole number.
            const bool whole = std::trunc(value) == value && value >= -2147483648.0 && value <= 2147483647.0;
            if (!whole) return Refuse(_key + " is not a whole number of 32 bits");
            // Converted only after the range check, since casting a double that does not fit is
            // undefined. 6.0 is kept as 6 in both the text and the JSON; 6.5 was refused above.
            const auto integral = static_cast<std::int64_t>(value);
            return Keep(std::to_string(integral), Json(integral));
        }
        // Only a key read as Float has this limit; under an unknown key a larger double is kept.
        if (kind == ValueKind::Float && std::fabs(value) > static_cast<double>(FLT_MAX))
            return Refuse(_key + " is out of the range of a float");
        if (!Allows(ValueKind::Float)) return false;
        // The text is taken from the JSON form, so the map and the document agree: 0.25 gives
        // "0.25" and 6.0 gives "6.0".
        const Json number(value);
        return Keep(number.dump(), number);
    }
    bool string(string_t& value) override {
        if (!Top() || !Allows(ValueKind::String)) return false;
        return Keep(value, Json(value));
    }
    bool binary(binary_t&) override { return Refuse(_key + " is not a single value"); }
    bool start_object(std::size_t) override {
        // The outer object takes the depth from 0 to 1, where Top lets values through. An object
        // met at depth 1 is a nested one and ends the parse.
        if (_depth++ == 0) return true;
        return Refuse(_key + " is not a single value");
    }
    bool key(string_t& key) override {
        // The raw key serves lookups and storage; the quoted one appears only in reasons.
        _rawKey = key;
        _key = Quoted(key);
        return true;
    }
    bool end_object() override {
        --_depth;
        return true;
    }
    bool start_array(std::size_t) override {
        if (_depth == 0) return Refuse("the answer is not a JSON object");
        return Refuse(_key + " is not a single value");
    }
    // Required by the interface, but not reached, because start_array refuses every array.
    bool end_array() override { return true; }
    // Also called for text left over after the closing brace, so a complete object followed by
    // more is refused.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        if (error.empty()) error = "the answer is not JSON";
        return false;
    }

private:
    bool Refuse(std::string reason) {
        // The first reason stays, as it names the value that stopped the parse.
        if (error.empty()) error = std::move(reason);
        return false;
    }
    // A single value at the top level is not an object of values.
    bool Top() { return _depth == 1 || Refuse("the answer is not a JSON object"); }
    // No kind means the key is unknown, which the checks below treat as free to hold any single
    // value.
    std::optional<ValueKind> Kind() const {
        const auto it = _kinds.find(_rawKey);
        return it == _kinds.end() ? std::nullopt : std::optional(it->second);
    }
    // Whether a value of this kind may stand under the current key (any single value may under an unknown
    // one).
    bool Allows(ValueKind given) {
        const auto kind = Kind();
        if (!kind || *kind == given) return true;
        switch (*kind) {
            case ValueKind::Integer:
                return Refuse(_key + " is not a whole number of 32 bits");
            case ValueKind::Float:
                return Refuse(_key + " is not a number");
            case ValueKind::Boolean:
                return Refuse(_key + " is not true or false");
            case ValueKind::String:
                return Refuse(_key + " is not text");
        }
        // Each of the four kinds has returned above; this only closes the function.
        return false;
    }
    // A whole number: an Integer key needs it within 32 bits; a Float key takes it as a real number.
    bool Whole(bool fits32, std::string text, Json number, double real) {
        // An unknown key has no range to meet, so 3000000000 is kept there but refused under an
        // Integer key.
        const auto kind = Kind();
        if (kind == ValueKind::Integer && !fits32) return Refuse(_key + " is not a whole number of 32 bits");
        if (kind == ValueKind::Float) {
            if (std::fabs(real) > static_cast<double>(FLT_MAX))
                return Refuse(_key + " is out of the range of a float");
            // The number keeps its whole form: 6 under a Float key is stored as "6", not "6.0".
            return Keep(std::move(text), std::move(number));
        }
        // Only Boolean and String are left here, so Allows refuses and supplies the reason that
        // fits the key.
        if (kind && *kind != ValueKind::Integer) return Allows(ValueKind::Integer);
        return Keep(std::move(text), std::move(number));
    }
    bool Keep(std::string text, Json value) {
        // A repeated key overwrites its earlier value in both stores, so they stay in step and the
        // last one counts. The earlier value must still have passed its checks.
        values[_rawKey] = std::move(text);
        json[_rawKey] = std::move(value);
        return true;
    }

    // Held by reference, so the kinds must outlive the reader; Parse keeps the reader within its
    // own call.
    const ValueKinds& _kinds;
    int _depth = 0;
    std::string _rawKey;
    std::string _key;
};

}  // namespace

std::optional<RemoteConfigDocument> RemoteConfigDocument::Parse(std::string_view body,
                                                                const ValueKinds& kinds, std::string* error) {
    auto refuse = [&](std::string reason) -> std::optional<RemoteConfigDocument> {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    // Tested before parsing, so an oversized body costs no parse. Exactly 1048576 bytes still
    // pass.
    if (body.size() > MaxBytes) return refuse("the answer is larger than 1 MiB");
    DocumentReader reader(kinds);
    const bool read = Json::sax_parse(body.begin(), body.end(), &reader);
    if (!read) return refuse(reader.error.empty() ? "the answer is not JSON" : reader.error);
    RemoteConfigDocument document;
    document._values = std::move(reader.values);
    // Written from the checked values rather than copied from the body, so spacing and repeated
    // keys are gone.
    document._json = reader.json.dump();
    return document;
}

}  // namespace Platform::RemoteConfig
