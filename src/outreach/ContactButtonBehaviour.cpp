/*
 * A click builds the mail link, hands it to _open or, without one, to the desktop opener, then
 * fills and shows the address card whatever the result. The template is filled before it is
 * escaped, so spaces or ampersands in the device's values stay part of the body instead of
 * splitting the query.
 */
#include "outreach/ContactButtonBehaviour.h"

#include <utility>

#include "platform/device/DeviceInformation.h"
#include "platform/device/UrlOpener.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

namespace Game::Behaviours {

namespace {

void ReplaceAll(std::string& text, std::string_view placeholder, const std::string& value) {
    // The search resumes behind the inserted value, so a value that contains the placeholder is
    // not replaced again and the loop ends. A match at 5 with a 7-character value continues at 12.
    // The placeholder must not be empty.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

}  // namespace

void ContactButtonBehaviour::OnClick() {
    const std::string url = MailUrl();
    const bool opened = _open ? _open(url) : Platform::UrlOpener().Open(url);
    if (Platform::Text* message = _addressMessage.Get()) message->SetText(opened ? kOpened : kNotOpened);
    if (Platform::Text* address = _addressText.Get()) address->SetText(_recipientEmail);
    if (Platform::GameObject* card = _addressCard.Get()) card->SetActive(true);
}

std::string ContactButtonBehaviour::MailUrl() const {
    using Platform::UrlOpener;
    const std::string body = FillBody(_body, Platform::DeviceInformation::Current());
    return "mailto:" + _recipientEmail + "?subject=" + UrlOpener::EscapeQueryValue(_subject) +
           "&body=" + UrlOpener::EscapeQueryValue(body);
}

std::string ContactButtonBehaviour::FillBody(std::string body, Platform::DeviceInformation* device) {
    ReplaceAll(body, "&DeviceId", device ? device->DeviceUniqueIdentifier() : std::string());
    ReplaceAll(body, "&Platform", device ? device->PlatformName() : std::string());
    ReplaceAll(body, "&AppVersion", device ? device->ApplicationVersion() : std::string());
    ReplaceAll(body, "&OSVersion", device ? device->OperatingSystem() : std::string());
    return body;
}

}  // namespace Game::Behaviours
