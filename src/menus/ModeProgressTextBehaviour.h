#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Text;
}

namespace Game::Behaviours {

// Where the player stands in one mode, on that mode's menu card:
// "Chapter 2 · Level 4", kept current while shown.
class ModeProgressTextBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::Text> _text;
    std::string _chapterStatKey;  // e.g. "ChapterMoves"
    std::string _levelStatKey;    // e.g. "LevelMoves"
    // ----

    void UpdateView();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
