#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace Game::Behaviours {

// One cell of the stage bar: a level with its target and stars, or a
// chapter marker.
class StageElement : public Platform::Component {
public:
    static constexpr float kDimAlpha = 0.4f;

    // ---- set in the scene ----
    Platform::Ref<Platform::GameObject> _chapterContainer;
    Platform::Ref<Platform::Text> _chapterText;
    Platform::Ref<Platform::Text> _levelText;
    Platform::Ref<Platform::Text> _targetText;
    std::vector<Platform::Ref<Platform::Image>> _stars;
    // ----

    void Set(int level, int targetDigit, int starCount);
    void ShowChapter(int chapterNo);
};

}  // namespace Game::Behaviours
