/*
 * Reads the built version again at each activation; without a text set it does nothing.
 */
#include "outreach/VersionElementBehaviour.h"

#include "platform/device/DeviceInformation.h"
#include "platform/ui/Graphic.h"

namespace Game::Behaviours {

void VersionElementBehaviour::OnEnable() {
    if (Platform::Text* text = _text.Get()) text->SetText("v" + Platform::DeviceInformation::BuiltVersion());
}

}  // namespace Game::Behaviours
