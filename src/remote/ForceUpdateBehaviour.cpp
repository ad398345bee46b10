/*
 * Decides whether the installed app must be replaced or updated and fills the popup that says so.
 * Awake hooks the okay button and hands CheckState to the remote configuration controller, which
 * runs it after its decision and only when remote values are in force. CheckState picks the
 * message, ForceUpdate prepares the popup's parts, and a click resolves the store link. Scene
 * references are tested before use, so a missing one skips its own step.
 */
#include "remote/ForceUpdateBehaviour.h"

#include <charconv>
#include <vector>

#include "config/Config.h"
#include "platform/device/ConnectivityMonitor.h"
#include "platform/device/DeviceInformation.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "remote/RemoteConfigController.h"

namespace Game::Behaviours {

using Models::Config;

namespace {

// Returns views into the caller's text, which must outlive them. There is at least one piece, an
// empty one for empty text, and neighbouring separators give empty pieces between them. The
// separator must not be empty, since find would then match at 0 forever.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

// A version piece as a number; one that does not read as one counts as 0.
int Piece(std::string_view piece) {
    int value = 0;
    const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // Both tests count: from_chars reads "12b" as 12 and stops at the b, which the end check turns
    // into 0, while a number too large for an int sets ec.
    return ec == std::errc() && end == piece.data() + piece.size() ? value : 0;
}

}  // namespace

std::string ForceUpdateBehaviour::StoreUrl() const {
    const bool iOS = _platform == StorePlatform::IPhonePlayer;
    std::string url = iOS ? Config::NewAppUrliOS() : Config::NewAppUrlAndroid();
    // A configuration that asks for an update without a link still leads to the store.
    if (url.empty()) url = iOS ? Config::DefaultNewAppUrliOS : Config::DefaultNewAppUrlAndroid;
    return url;
}

bool ForceUpdateBehaviour::ShowPopup() const {
    return _platform == StorePlatform::IPhonePlayer ? Config::ShowiOS() : Config::ShowAndroid();
}

bool ForceUpdateBehaviour::CanBeContinue() const {
    return _platform == StorePlatform::IPhonePlayer ? Config::CanBeContinueiOS()
                                                    : Config::CanBeContinueAndroid();
}

void ForceUpdateBehaviour::Awake() {
    if (Platform::Button* okay = _okayButton.Get())
        _okayClicked = okay->onClick.Subscribe(this, &ForceUpdateBehaviour::OnOkayButtonClick);
    Platform::Ref<ForceUpdateBehaviour> self(this);
    // The action may run inside this call, when the decision is already made, or much later; the
    // Ref makes it do nothing if the component is gone by then.
    Korvanta::RemoteConfigController::DoAfterInitialize([self](bool hasRemote) {
        if (ForceUpdateBehaviour* behaviour = self.Get(); behaviour && hasRemote) behaviour->CheckState();
    });
}

void ForceUpdateBehaviour::OnDestroy() {
    _okayClicked.Disconnect();
}

void ForceUpdateBehaviour::CheckState() {
    Platform::Log::Info("<color=yellow>Check Force Update</color>");
    // The move to a new app comes first and returns, so the version check cannot replace its
    // message.
    if (ShowPopup()) {
        Platform::Log::Info("App Migration");
        ForceUpdate(Config::NewAppMessage());
        return;
    }
    // Equal versions pass: installed code 41 against a required 42 asks for the update, 42 does
    // not. An empty _versionCode counts as 0.
    const bool older = _platform == StorePlatform::IPhonePlayer
                           ? IsOlderVersion(_applicationVersion, Config::AppVersioniOS())
                           : (_versionCode ? _versionCode() : 0) < Config::AppVersionAndroid();
    if (older) ForceUpdate(Config::UpdateMessage());
}

void ForceUpdateBehaviour::ForceUpdate(const std::string& message) {
    Platform::Log::Info("Force Update");
    // A configuration that asks for an update without saying anything still says why.
    std::string text = MessageText(message);
    // Tested after the conversion, because a message made only of backslash-n marks also ends up
    // empty.
    if (text.empty()) text = Config::DefaultUpdateMessage;
    if (Platform::Text* shown = _messageText.Get()) shown->SetText(std::move(text));
    if (Platform::GameObject* container = _container.Get()) container->SetActive(true);
    // Without a network the store cannot be reached: the player may always play on.
    const bool online = !_hasConnection || _hasConnection();
    if (Platform::Button* cancel = _cancelButton.Get())
        cancel->gameObject().SetActive(!online || CanBeContinue());
}

int ForceUpdateBehaviour::InstalledVersionCode() {
    const Platform::DeviceInformation* device = Platform::DeviceInformation::Current();
    return device ? device->VersionCode() : Platform::DeviceInformation::BuiltVersionCode();
}

bool ForceUpdateBehaviour::HasConnection() {
    return Platform::ConnectivityMonitor::Current()->HasConnection();
}

void ForceUpdateBehaviour::OnOkayButtonClick() {
    // The link is read at the click, not when the popup opened.
    _urlOpener.Open(StoreUrl());
}

bool ForceUpdateBehaviour::IsOlderVersion(std::string_view installed, std::string_view required) {
    const std::vector<std::string_view> have = Split(installed, ".");
    const std::vector<std::string_view> want = Split(required, ".");
    for (std::size_t i = 0; i < have.size(); ++i) {
        // A required version with fewer pieces asks 0 of the rest.
        const int needed = i < want.size() ? Piece(want[i]) : 0;
        const int piece = Piece(have[i]);
        // The first differing piece decides: 1.9.5 against 1.10.0 stops at 9 < 10 and is older,
        // whatever follows.
        if (piece != needed) return piece < needed;
    }
    return false;
}

std::string ForceUpdateBehaviour::MessageText(std::string_view message) {
    // The separator is two characters, a backslash and an n, not a line break.
    const std::vector<std::string_view> pieces = Split(message, "\\n");
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].empty()) continue;
        text += pieces[i];
        // The break depends on a piece following, even an empty one: two marks in a row between A
        // and B give one break, and a mark at the end leaves a trailing break.
        if (i + 1 < pieces.size()) text += '\n';
    }
    return text;
}

}  // namespace Game::Behaviours
