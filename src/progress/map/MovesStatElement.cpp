/*
 * Writes the total move count, formatted by the number helper, into a text on enable; later moves
 * show at the next enable.
 */
#include "progress/map/MovesStatElement.h"

#include "framework/extensions/NumberExtensions.h"
#include "platform/ui/Graphic.h"
#include "record/AppData.h"

namespace Game::Behaviours {

void MovesStatElement::OnEnable() {
    if (Platform::Text* text = _countText.Get())
        text->SetText(Essentials::Extensions::NumberExtensions::FormatNumber(
            Essentials::Controllers::AppData::Instance().TotalMovesCount(), "0.0"));
}

}  // namespace Game::Behaviours
