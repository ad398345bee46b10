#pragma once

#include <string>

#include "config/GameMode.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Text;
}

namespace Game::Behaviours {

// The share of all stars the player could have earned so far in a mode,
// "75%" or "70.8%": the mode's star total over four stars for every level
// before its frontier. Shown each time it becomes active.
class ScoreElement : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::Text> _text;
    GameMode _mode = GameMode::Classic;
    bool _followPlayedMode = false;  // true: the mode being played instead of _mode
    // ----

    // "0%" at chapter 1, level 1; otherwise the percentage with one decimal
    // when it has a fraction, none when it is whole.
    static std::string Format(int stars, int frontierChapter, int frontierLevel);

protected:
    void OnEnable() override;
};

}  // namespace Game::Behaviours
