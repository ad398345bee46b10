/*
 * Runs the update check against a popup built in code and settings written to PlayerPrefs, then
 * reads what the player would see. The rig routes the check's installed version, connectivity and
 * link opener to its own fields, so a test changes a field or a stored value, calls CheckState and
 * looks at the popup, its text and the opened links. Settings go in after the rig is built and
 * before CheckState. The dotted-version comparison is a static function and needs no rig.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/Config.h"
#include "platform/engine/EngineHarness.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "remote/ForceUpdateBehaviour.h"

namespace {

using Game::Behaviours::ForceUpdateBehaviour;
using Game::Models::Config;
using Platform::PlayerPrefs;
namespace ConfigKeys = Game::Models::ConfigKeys;

// The popup's parts and the check, with the configuration in the store.
struct ForceUpdateRig {
    ForceUpdateRig() {
        popup = Platform::GameObject::Create("ForceUpdatePopup");
        popup->SetActive(false);
        message = Platform::GameObject::Create("Message", popup)->AddComponent<Platform::Text>("");
        okay = Platform::GameObject::Create("ForceUpdateOkButton", popup)->AddComponent<Platform::Button>();
        cancel =
            Platform::GameObject::Create("ForceUpdateCancelButton", popup)->AddComponent<Platform::Button>();
        Platform::GameObject* object = Platform::GameObject::Create("ForceUpdate");
        // Inactive while the component is added and its fields are filled, so that it first
        // becomes active with the popup, buttons and functions in place.
        object->SetActive(false);
        check = object->AddComponent<ForceUpdateBehaviour>();
        check->_container = popup;
        check->_messageText = message;
        check->_okayButton = okay;
        check->_cancelButton = cancel;
        // The functions read the rig's fields when they are called, so a test may still change
        // installed or online after construction. They hold the rig's address, so the rig must
        // stay where it was built.
        check->_versionCode = [this] { return installed; };
        check->_hasConnection = [this] { return online; };
        // Launches nothing: it keeps the last argument of the command, where the tests expect the
        // link.
        check->_urlOpener = Platform::UrlOpener([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
        object->SetActive(true);
    }

    // Declared first, so the engine is up before the constructor body creates objects and goes
    // down after the other members. The raw pointers below are not owned by the rig.
    Platform::EngineHarness harness;
    Platform::ScopedPlayerPrefs prefs;
    Platform::GameObject* popup = nullptr;
    Platform::Text* message = nullptr;
    Platform::Button* okay = nullptr;
    Platform::Button* cancel = nullptr;
    ForceUpdateBehaviour* check = nullptr;
    int installed = 7;
    bool online = true;
    std::vector<std::string> opened;
};

TEST(ForceUpdateBehaviour, AnOlderBuildIsAskedToUpdateAndMayGoOnOnlyWhenAllowedOrOffline) {
    struct Case {
        const char* name;
        int required;
        bool canContinue;
        bool online;
        bool shown;
        bool cancelShown;
    };
    // Installed is 7. Required 8 shows the popup, and cancel joins it when going on is allowed or
    // the device is offline; being offline with required 6 shows nothing.
    const std::vector<Case> cases = {
        {"same version", 7, false, true, false, false},
        {"older required", 6, false, true, false, false},
        {"older required, offline", 6, false, false, false, false},
        {"newer required, must update", 8, false, true, true, false},
        {"newer required, may go on", 8, true, true, true, true},
        {"newer required, offline", 8, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ForceUpdateRig rig;
        rig.online = c.online;
        PlayerPrefs::SetInt(ConfigKeys::AppVersionAndroid, c.required);
        PlayerPrefs::SetInt(ConfigKeys::CanBeContinueAndroid, c.canContinue ? 1 : 0);
        // The stored text holds a backslash and an n as two characters; the popup must show a real
        // line break.
        PlayerPrefs::SetString(ConfigKeys::UpdateMessage, "A new version.\\nPlease update.");
        rig.check->CheckState();
        EXPECT_EQ(rig.popup->ActiveSelf(), c.shown);
        if (!c.shown) continue;
        EXPECT_EQ(rig.cancel->gameObject().ActiveSelf(), c.cancelShown);
        EXPECT_EQ(rig.message->GetText(), "A new version.\nPlease update.");
        rig.okay->Press();
        EXPECT_EQ(rig.opened, std::vector<std::string>{Config::DefaultNewAppUrlAndroid});
        EXPECT_TRUE(rig.popup->ActiveSelf());  // the popup stays
    }
}

TEST(ForceUpdateBehaviour, AnAnnouncedNewAppShowsWhateverTheVersionWithItsMessageAndLink) {
    ForceUpdateRig rig;
    // Far above the other tests' versions, and no required version is stored, so the announcement
    // alone has to bring the popup up.
    rig.installed = 99;
    PlayerPrefs::SetInt(ConfigKeys::ShowAndroid, 1);
    PlayerPrefs::SetString(ConfigKeys::NewAppMessage, "");  // says nothing: the built-in message
    PlayerPrefs::SetString(ConfigKeys::NewAppUrlAndroid, "https://example.org/new-app");
    rig.check->CheckState();
    ASSERT_TRUE(rig.popup->ActiveSelf());
    EXPECT_EQ(rig.message->GetText(), Config::DefaultUpdateMessage);
    rig.okay->Press();
    EXPECT_EQ(rig.opened, std::vector<std::string>{"https://example.org/new-app"});
}

TEST(ForceUpdateBehaviour, DottedVersionsCompareAsNumbersPieceByPiece) {
    struct Case {
        const char* installed;
        const char* required;
        bool older;
    };
    // 1.10.0 is not older than 1.9.9 because 10 is more than 9, though as text it would sort
    // first. Against 2, the first piece decides. An empty requirement makes nothing older.
    const std::vector<Case> cases = {
        {"1.2.3", "1.2.4", true}, {"1.2.3", "1.2.3", false}, {"1.10.0", "1.9.9", false},
        {"1.2", "1.3.0", true},   {"1.2.3", "1.2", false},   {"1.2.3", "2", true},
        {"1.x.0", "1.0.1", true}, {"2.0.0", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ForceUpdateBehaviour::IsOlderVersion(c.installed, c.required), c.older)
            << c.installed << " vs " << c.required;
}

}  // namespace
