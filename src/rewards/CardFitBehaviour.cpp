/*
 * Carries a running offset through the rows in list order, placing each visible row and moving
 * past it. What it reaches at the end sets the card's height.
 */
#include "rewards/CardFitBehaviour.h"

#include "platform/engine/RectTransform.h"

namespace Game::Behaviours {

namespace {

int ShownChildren(const Platform::GameObject& object) {
    int shown = 0;
    for (int i = 0; i < object.ChildCount(); ++i)
        if (object.GetChild(i)->ActiveSelf()) ++shown;
    return shown;
}

}  // namespace

float CardFitBehaviour::Fit() {
    float y = _top;
    for (const Row& row : _rows) {
        Platform::GameObject* object = row.object.Get();
        if (object == nullptr || !object->ActiveSelf()) continue;
        const float height = row.childHeight > 0.0f
                                 ? row.childHeight * static_cast<float>(ShownChildren(*object))
                                 : row.height;
        y += row.gapAbove;
        Platform::RectTransform& t = object->transform();
        t.SetAnchoredPosition({t.AnchoredPosition().x, y});
        // Only list rows are resized, along the vertical axis; for a fixed row the height just
        // moves the offset.
        if (row.childHeight > 0.0f) t.SetSizeWithCurrentAnchors(1, height);
        y += height;
    }
    // With top 10, a row of gap 5 and height 40, and a bottom margin of 10, this gives 65.
    const float cardHeight = y + _bottomMargin;
    if (Platform::GameObject* card = _card.Get()) card->transform().SetSizeWithCurrentAnchors(1, cardHeight);
    return cardHeight;
}

}  // namespace Game::Behaviours
