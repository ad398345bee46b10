#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {

// Stacks a card's rows downward from a fixed top, skipping the hidden ones,
// and sizes the card to them around its centre: a one-move list or a
// missing button leaves no empty room, and nothing hangs outside the card.
class CardFitBehaviour : public Platform::Component {
public:
    struct Row {
        Platform::Ref<Platform::GameObject> object;
        float gapAbove = 0.0f;
        float height = 0.0f;
        // When above 0 the row is a list: its height is this times its shown children.
        float childHeight = 0.0f;
    };

    // ---- set in the scene ----
    Platform::Ref<Platform::GameObject> _card;
    float _top = 0.0f;
    float _bottomMargin = 0.0f;
    std::vector<Row> _rows;
    // ----

    // Lays the rows out as they are shown now; returns the card's new height.
    float Fit();
};

}  // namespace Game::Behaviours
