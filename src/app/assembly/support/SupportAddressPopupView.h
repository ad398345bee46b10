#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Button;
class Text;
}  // namespace Platform

namespace App {

struct BuildContext;

// "SupportAddressPopup": the support address to write to, shown when
// "Contact us" is tapped, so a player whose mail program did not open can
// still reach us. SupportAddressCloseButton (also Enter and Escape) closes it.
struct SupportAddressPopupView {
    Platform::Ref<Platform::GameObject> Root;  // "SupportAddressPopup"
    Platform::Ref<Platform::Text> Message;     // "SupportAddressMessage": whether a mail program opened
    Platform::Ref<Platform::Text> Address;     // "SupportAddressText"
    Platform::Ref<Platform::Button> CloseButton;

    static SupportAddressPopupView Build(Platform::GameObject& layer, const BuildContext& context);
};

}  // namespace App
