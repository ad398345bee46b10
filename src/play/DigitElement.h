#pragma once

#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"
#include "play/ButtonElement.h"

namespace Platform {
class Text;
}

namespace Game::Behaviours {

class MoveBehaviour;
class MergeAnimationBehaviour;

// A number tile.
class DigitElement : public ButtonElement {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::Text> _text;
    Platform::Ref<MoveBehaviour> _moveBehaviour;
    Platform::Ref<MergeAnimationBehaviour> _mergeExtension;
    // ----

    MoveBehaviour* MoveExtension() const { return _moveBehaviour.Get(); }
    MergeAnimationBehaviour* MergeExtension() const { return _mergeExtension.Get(); }
    int Number() const { return _number; }
    // The anchored position the tile had when it was created; the board puts
    // it back there on every new level and undo.
    Platform::Vector2 DefaultPoint();

    // Stores the number and shows it as decimal text.
    void Set(int number);

protected:
    void Awake() override;

private:
    int _number = 0;
    Platform::Vector2 _defaultPosition;
    bool _defaultCaptured = false;
};

}  // namespace Game::Behaviours
