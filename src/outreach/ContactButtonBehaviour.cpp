/*
 * A click builds a mailto URL and opens it; the body is filled from the device information first
 * and escaped afterwards, so device values are escaped along with the template's own text.
 */
#include "outreach/ContactButtonBehaviour.h"

#include <utility>

#include "platform/device/DeviceInformation.h"
#include "platform/device/UrlOpener.h"

namespace Game::Behaviours {

namespace {

void ReplaceAll(std::string& text, std::string_view placeholder, const std::string& value) {
    // The search goes on after the inserted text, so a value holding its own placeholder is not
    // expanded again.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

}  // namespace

void ContactButtonBehaviour::OnClick() {
    Platform::UrlOpener().Open(MailUrl());
}

std::string ContactButtonBehaviour::MailUrl() const {
    using Platform::UrlOpener;
    // Filled before escaping, because escaping would change the "&" that starts each placeholder
    // and FillBody would no longer find it.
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
