#pragma once

#include <string>
#include <string_view>

#include "screens/ButtonClickBehaviour.h"

namespace Platform {
class DeviceInformation;
}

namespace Game::Behaviours {

// Opens a mail to support, its body filled with what helps to answer it:
// "&DeviceId", "&Platform", "&AppVersion" and "&OSVersion" in the template
// become the device id, the platform's name, the application version and
// the operating system (empty when not known).
class ContactButtonBehaviour : public ButtonClickBehaviour {
public:
    // ---- set in the scene ----
    std::string _recipientEmail;
    std::string _subject;
    std::string _body;  // the template
    // ----

    void OnClick() override;

    // "mailto:" the address, then the subject and the filled body, each
    // escaped as a query value.
    std::string MailUrl() const;
    // The template with every placeholder replaced, in the order above.
    static std::string FillBody(std::string body, Platform::DeviceInformation* device);
};

}  // namespace Game::Behaviours
