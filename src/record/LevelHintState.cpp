/*
 * Turns a hint state into JSON text and back, tolerating damaged text field by field on the way
 * in.
 */
#include "record/LevelHintState.h"

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"

namespace Game::Models {

std::string LevelHintState::ToJson() const {
    nlohmann::ordered_json json;
    json["Level"]["x"] = Level.x;
    json["Level"]["y"] = Level.y;
    json["UnlockedSteps"] = UnlockedSteps;
    return json.dump();
}

namespace {

void ReadInt(const nlohmann::json& object, const char* name, int& out) {
    auto it = object.find(name);
    // A field of another type, such as 2.5 or "3", leaves the caller's default in place.
    if (it != object.end() && it->is_number_integer()) out = it->get<int>();
}

}  // namespace

LevelHintState LevelHintState::FromJson(std::string_view text) {
    LevelHintState state;
    if (text.empty()) return state;
    // The last argument turns parse exceptions off: malformed text gives a discarded value, which
    // is no object and so takes the error branch below.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        Platform::Log::Error("<color=orange>Unreadable hint state \"" + std::string(text) + "\"</color>");
        return state;
    }
    if (auto level = json.find("Level"); level != json.end() && level->is_object()) {
        ReadInt(*level, "x", state.Level.x);
        ReadInt(*level, "y", state.Level.y);
    }
    ReadInt(json, "UnlockedSteps", state.UnlockedSteps);
    return state;
}

}  // namespace Game::Models
