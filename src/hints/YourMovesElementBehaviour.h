#pragma once

#include "hints/SlidingPanelBehaviour.h"

namespace Game::Behaviours {

class LevelExtension_Input;

// The player's moves of the level in play ("25 + 2 = 27"), earliest at the
// top, on a sheet that slides up over the board.
class YourMovesElementBehaviour : public SlidingPanelBehaviour {
public:
    // ---- set in the scene ----
    Platform::Ref<LevelExtension_Input> _input;
    Platform::Ref<Platform::GameObject> _textTemplate;  // a row holding one text
    Platform::Ref<Platform::GameObject> _emptyText;     // shown while there is no move yet
    // ----

protected:
    void PopulateSteps() override;
    const char* BannerReason() const override { return "Moves"; }
};

}  // namespace Game::Behaviours
