#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Models {

// One pacing layer of unsolicited ads; its meaning belongs to ad pacing.
struct AdLayer {
    int StartingDay = 0;
    int LevelInterval = 0;
    int TimeInterval = 0;

    bool operator==(const AdLayer&) const = default;
};

// The ad pacing settings as the configuration carries them, in JSON whose
// member names are the field names. A missing member keeps false, 0 or empty.
struct AdSettings {
    bool ShowAppOpenOnStart = false;
    int AppOpenStartSession = 0;
    int AppOpenInterval = 0;
    bool OverridePurchaser = false;
    std::vector<AdLayer> Layers;

    bool operator==(const AdSettings&) const = default;

    // Nothing when the text is not a JSON object of these members; *error
    // then says why. A member of the wrong kind (text for a number, a
    // fraction or an out-of-range number for an int) is an error too.
    static std::optional<AdSettings> Parse(std::string_view json, std::string* error = nullptr);
};

}  // namespace Game::Models
