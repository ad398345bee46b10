#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Ref.h"
#include "screens/ButtonClickBehaviour.h"

namespace Platform {
class DeviceInformation;
class GameObject;
class Text;
}  // namespace Platform

namespace Game::Behaviours {

// Opens a mail to support, its body filled with what helps to answer it:
// "&DeviceId", "&Platform", "&AppVersion" and "&OSVersion" in the template
// become the device id, the platform's name, the application version and
// the operating system (empty when not known). Whether a mail program then
// opens cannot always be known, so the address card shows the address too,
// saying so when the link could not be opened at all.
class ContactButtonBehaviour : public ButtonClickBehaviour {
public:
    static constexpr const char* kNotOpened = "No mail program could be opened. Write to us at:";
    static constexpr const char* kOpened = "If no mail program opened, write to us at:";

    // ---- set in the scene ----
    std::string _recipientEmail;
    std::string _subject;
    std::string _body;  // the template
    Platform::Ref<Platform::GameObject> _addressCard;
    Platform::Ref<Platform::Text> _addressMessage;
    Platform::Ref<Platform::Text> _addressText;
    // ----
    // Opens a link; true when it was handed on (the desktop's opener by default).
    std::function<bool(std::string_view url)> _open;

    void OnClick() override;

    // "mailto:" the address, then the subject and the filled body, each
    // escaped as a query value.
    std::string MailUrl() const;
    // The template with every placeholder replaced, in the order above.
    static std::string FillBody(std::string body, Platform::DeviceInformation* device);
};

}  // namespace Game::Behaviours
