#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/device/UrlOpener.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Button;
class Text;
}  // namespace Platform

namespace Game::Behaviours {

// Once remote values are in force, compares the installed build with the one
// the configuration requires and, when it is older or the configuration
// announces a move to a new app, shows a popup over everything whose button
// opens the store page. The configuration says whether the player may close
// it and play on; a device without a network may always. Values kept from
// an earlier run never show it.
class ForceUpdateBehaviour : public Platform::Component {
public:
    // The store whose keys apply: iOS compares dotted version strings,
    // Android (and the desktop) integer version codes.
    enum class StorePlatform { Android, IPhonePlayer };

    // ---- set in the scene ----
    Platform::Ref<Platform::GameObject> _container;  // the popup, inactive until needed
    Platform::Ref<Platform::Text> _messageText;
    Platform::Ref<Platform::Button> _cancelButton;  // its action is the scene's; this only shows or hides it
    Platform::Ref<Platform::Button> _okayButton;
    StorePlatform _platform = StorePlatform::Android;
    std::string _applicationVersion;  // the installed version, for iOS
    std::function<int()> _versionCode = &InstalledVersionCode;
    std::function<bool()> _hasConnection = &HasConnection;
    Platform::UrlOpener _urlOpener;
    // ----

    std::string StoreUrl() const;
    bool ShowPopup() const;
    bool CanBeContinue() const;

    // The decision, once per run after remote values came in force.
    void CheckState();
    // Shows the popup with the message (backslash-n marks its line breaks;
    // an empty one shows the built-in message).
    void ForceUpdate(const std::string& message);
    // Opens StoreUrl; the popup stays.
    void OnOkayButtonClick();

    // Whether the installed dotted version is older than the required one:
    // pieces compare as numbers from the left (one that does not read counts
    // as 0), and only as many as the installed version has.
    static bool IsOlderVersion(std::string_view installed, std::string_view required);
    // The machine's version code (the desktop takes the integer path) and its network.
    static int InstalledVersionCode();
    static bool HasConnection();
    // The message with each backslash-n as a line break, empty pieces dropped.
    static std::string MessageText(std::string_view message);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::ScopedConnection _okayClicked;
};

}  // namespace Game::Behaviours
