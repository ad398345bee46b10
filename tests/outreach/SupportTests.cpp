/*
 * Checks the support features of the outreach code: filling the contact mail's body, opening a
 * mail link or the network settings from a button press, and labelling the build's version. The
 * fixture points the URL opener at a log file in a temporary directory, so the effect of a press
 * is read back as lines of text. Tests that use behaviours fill in their fields first, then call
 * StartScene, and press only after that, so the references are in place when the scene starts.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "OutreachRig.h"
#include "config/Config.h"
#include "outreach/ContactButtonBehaviour.h"
#include "outreach/GoToSettingsButton.h"
#include "outreach/VersionElementBehaviour.h"
#include "platform/device/DeviceInformation.h"
#include "platform/device/UrlOpener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace {

using namespace OutreachTest;
using Game::Behaviours::ContactButtonBehaviour;
using Platform::DeviceInformation;
namespace fs = std::filesystem;

// A data directory for the device id, and a URL log instead of the desktop's opener.
class SupportTest : public ::testing::Test {
protected:
    SupportTest() {
        // The process id keeps test programs that run side by side out of each other's directory;
        // removing it first clears what an earlier process with the same id left behind.
        dir = fs::temp_directory_path() / ("numora-outreach-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        setenv(Platform::UrlOpener::kLogVariable, (dir / "urls.txt").c_str(), 1);
    }
    ~SupportTest() override {
        // The environment variable and the current device are shared by the whole process, so a
        // later test would inherit them if they stayed set.
        unsetenv(Platform::UrlOpener::kLogVariable);
        DeviceInformation::SetCurrent(nullptr);
        fs::remove_all(dir);
    }
    // Returns one entry per logged line, in order. If the log file does not exist, the first read
    // fails and the list is empty.
    std::vector<std::string> Opened() const {
        std::vector<std::string> lines;
        std::ifstream in(dir / "urls.txt");
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    fs::path dir;
};

TEST_F(SupportTest, TheMailBodyCarriesTheDeviceInEveryPlaceholder) {
    DeviceInformation device(dir, "2.3.4");
    const std::string id = device.DeviceUniqueIdentifier();
    const std::string os = device.OperatingSystem();
    struct Case {
        std::string body;
        std::string expected;
    };
    // Repeated and touching placeholders are each replaced, and a lone ampersand stays as it is:
    // two &AppVersion in a row give 2.3.4 twice with nothing between.
    const Case table[] = {
        {"id &DeviceId, again &DeviceId", "id " + id + ", again " + id},
        {"&Platform &AppVersion on &OSVersion", "Linux 2.3.4 on " + os},
        {"no placeholders & all", "no placeholders & all"},
        {"&AppVersion&AppVersion", "2.3.42.3.4"},
    };
    for (const Case& c : table)
        EXPECT_EQ(ContactButtonBehaviour::FillBody(c.body, &device), c.expected) << c.body;
    EXPECT_EQ(ContactButtonBehaviour::FillBody("[&DeviceId|&Platform|&AppVersion|&OSVersion]", nullptr),
              "[|||]")
        << "what is not known is left empty";
}

TEST_F(SupportTest, TheButtonOpensAMailWhoseEscapedBodyCannotAddToTheLink) {
    OutreachRig rig;
    auto device = std::make_shared<DeviceInformation>(dir, "0.9");
    DeviceInformation::SetCurrent(device);
    Platform::Button* button =
        GameObject::Create("ContactButton", rig.services)->AddComponent<Platform::Button>();
    auto* contact = button->gameObject().AddComponent<ContactButtonBehaviour>();
    contact->_button = button;
    contact->_recipientEmail = "help@example.com";
    contact->_subject = "Numora help";
    // Holds characters that have a meaning in a link: left raw, the ampersand would end the body
    // and start another field. They must arrive as %26, %3D, %3F and %0A, with %20 for a space.
    contact->_body = "Hi & bye=1?\nid: &DeviceId";
    rig.StartScene();
    button->Press();
    const std::string expected =
        "mailto:help@example.com?subject=Numora%20help&body=Hi%20%26%20bye%3D1%3F%0Aid%3A%20" +
        device->DeviceUniqueIdentifier();
    EXPECT_EQ(Opened(), std::vector<std::string>{expected});
}

TEST_F(SupportTest, TheSettingsButtonClosesItsPopupAndOpensTheNetworkSettings) {
    OutreachRig rig;
    GameObject* popup = GameObject::Create("NoConnectionPopup", rig.services);
    // The button is a child of the popup, so the press deactivates an object above the button that
    // is handling it.
    Platform::Button* button = GameObject::Create("Settings", popup)->AddComponent<Platform::Button>();
    auto* settings = button->gameObject().AddComponent<Game::Behaviours::GoToSettingsButton>();
    settings->_button = button;
    settings->_popup = popup;
    rig.StartScene();
    button->Press();
    EXPECT_FALSE(popup->ActiveSelf());
    EXPECT_EQ(Opened(), std::vector<std::string>{Platform::UrlOpener::kSettingsLine});
}

TEST(VersionLabel, IsTheLetterVThenTheBuildsVersion) {
    OutreachRig rig;
    auto* text = GameObject::Create("VersionText", rig.services)->AddComponent<Platform::Text>();
    text->gameObject().AddComponent<Game::Behaviours::VersionElementBehaviour>()->_text = text;
    rig.StartScene();
    EXPECT_EQ(text->GetText(), "v" + DeviceInformation::BuiltVersion());
    EXPECT_EQ(text->GetText().find(' '), std::string::npos);
    EXPECT_GT(DeviceInformation::BuiltVersion().size(), 0u);
}

// A run on the configuration's code defaults must never be asked to update.
TEST(VersionLabel, TheBuildsVersionCodeMeetsTheDefaultRequiredOne) {
    // A fresh store in memory keeps preferences saved elsewhere out of the comparison.
    Platform::ScopedPlayerPrefs prefs(std::make_shared<Platform::MemoryPreferenceStore>());
    EXPECT_GE(DeviceInformation::BuiltVersionCode(), Game::Models::Config::AppVersionAndroid());
    EXPECT_EQ(DeviceInformation(fs::temp_directory_path()).VersionCode(),
              DeviceInformation::BuiltVersionCode());
}

}  // namespace
