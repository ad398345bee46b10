/*
 * Builds the settings card from one popup frame and a column of equally spaced rows, and offers
 * calls to open it, close it and ask whether it is open. Small row helpers create the widgets and
 * attach the behaviour that serves each of them, while the build step picks order, captions and
 * icons. Row positions and the card height come from the same constants, so the rows and the card
 * stay in step. The widgets are collected into the returned panel, whose open, close and query
 * calls work through those references alone.
 */
#include "app/assembly/settings/SettingsPanel.h"

#include "app/assembly/kit/PopupFrame.h"
#include "app/assembly/kit/ScreenKit.h"
#include "hints/InGameMenuController.h"
#include "outreach/ContactButtonBehaviour.h"
#include "outreach/VersionElementBehaviour.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Toggle.h"
#include "presentation/animations/ActivationAnimationBehaviour.h"
#include "screens/PanelBehaviour.h"
#include "services/toggles/ReducedMotionToggleBehaviour.h"
#include "services/toggles/SoundToggleBehaviour.h"
#include "services/toggles/TextSizeButtonBehaviour.h"
#include "services/toggles/ThemeModeToggleBehaviour.h"
#include "services/toggles/VibrationToggleBehaviour.h"

namespace App {

namespace {

using namespace Game::Behaviours;
using Platform::GameObject;
using Platform::IconId;

// A row's top is kFirstRowTop plus its index times kRowPitch, so row 3 starts at 250 + 3 * 190 =
// 820. With rows 160 high, the pitch leaves a gap of 30 between neighbours.
constexpr float kFirstRowTop = 250.0f;
constexpr float kRowPitch = 190.0f;
constexpr float kRowHeight = 160.0f;
// three switches, text size, reduced motion, the way to the instructions, the support mail
constexpr int kRowCount = 7;
// The version line sits 30 below the last row: 250 + 190 * 6 + 160 + 30 = 1580. Adding a row means
// raising kRowCount too, or the new row runs into this line.
constexpr float kVersionTop = kFirstRowTop + kRowPitch * (kRowCount - 1) + kRowHeight + 30.0f;
constexpr float kVersionHeight = 60.0f;
// Follows the row count through kVersionTop: 1580 + 60 + 40 = 1680, which leaves 40 free under the
// version line.
constexpr float kCardHeight = kVersionTop + kVersionHeight + 40.0f;

constexpr const char* kSupportAddress = "support@numora.org";
constexpr const char* kSupportSubject = "Numora support";
// What the player writes goes first; what helps to answer it follows.
constexpr const char* kSupportBody =
    "\n\n\n--\nDevice: &DeviceId\nPlatform: &Platform\nVersion: &AppVersion\nSystem: &OSVersion\n";

// Behaviour must be a component type with a SetToggle that takes the toggle. It is added to the
// toggle's own object, so the two share one lifetime and one active state.
template <class Behaviour>
Platform::Toggle* SettingRow(GameObject& card, const char* name, const char* caption, int index, IconId on,
                             IconId off) {
    Platform::Toggle* toggle =
        Kit::SwitchRow(card, name, caption, kFirstRowTop + kRowPitch * static_cast<float>(index), on, off);
    toggle->gameObject().AddComponent<Behaviour>()->SetToggle(toggle);
    return toggle;
}

// A pressable row in the switches' look: badge, caption, then what the caller puts on the right.
struct PressRowParts {
    // Callers hang their right-hand part on this button's object, and put a glyph or icon into the
    // badge.
    Platform::Button* Button;
    GameObject* Badge;
};
// The caption starts at 168 and runs for captionWidth inside a row 784 wide, so the caller has to
// choose a width that leaves room for what it adds on the right. The index uses the same spacing
// formula as the switch rows, which lets both kinds mix in one column.
PressRowParts PressRow(GameObject& card, const char* name, const char* caption, int index,
                       float captionWidth) {
    GameObject* row =
        Kit::Row(card, name, kFirstRowTop + kRowPitch * static_cast<float>(index), {784.0f, kRowHeight});
    Platform::Button* button =
        Kit::MakeButton(*row, Platform::Sprite::RoundedRect(Game::Presentation::Layout::CardRowRadius),
                        Game::Presentation::PaletteToken::SurfaceSunken);
    GameObject* badge = Kit::Placed(*row, "Badge", {0.0f, 0.5f}, {88.0f, 0.0f}, {96.0f, 96.0f});
    Kit::AddImage(*badge, Platform::Sprite::Circle(), Game::Presentation::PaletteToken::Surface);
    Kit::Label(
        *Kit::Placed(*row, "Caption", {0.0f, 0.5f}, {168.0f, 0.0f}, {captionWidth, 80.0f}, {0.0f, 0.5f}),
        caption, {.size = Game::Presentation::Layout::BodyText, .align = Platform::TextAlign::Left});
    return {button, badge};
}

// A row like the switches that leads somewhere ("How to play", "Contact us").
Platform::Button* LinkRow(GameObject& card, const char* name, const char* caption, IconId icon, int index) {
    // A caption of 440 ends at 168 + 440 = 608, before the chevron, which is placed 70 in from the
    // right edge at 784 - 70 = 714.
    const auto [button, badge] = PressRow(card, name, caption, index, 440.0f);
    Kit::Icon(*badge, "Icon", icon, {0.5f, 0.5f}, {0.0f, 0.0f}, 58.0f, Game::Presentation::PaletteToken::Ink);
    Kit::Icon(button->gameObject(), "Chevron", IconId::ChevronRight, {1.0f, 0.5f}, {-70.0f, 0.0f}, 56.0f,
              Game::Presentation::PaletteToken::Muted);
    return button;
}

// "Text size": each press steps the size of every text; the row shows the size in force.
Platform::Button* TextSizeRow(GameObject& card, int index) {
    // Narrower than in the link rows because the value needs more space than a chevron: the
    // caption ends at 168 + 340 = 508, and the right-aligned value covers 544 to 744.
    const auto [button, badge] = PressRow(card, "TextSizeButton", "Text size", index, 340.0f);
    Kit::Label(*Kit::Filled(*badge, "Glyph", 14.0f, 14.0f, 14.0f, 14.0f), "Aa", Kit::Strong(44.0f));
    Platform::Text* value = Kit::Label(
        *Kit::Placed(button->gameObject(), "Value", {1.0f, 0.5f}, {-40.0f, 0.0f}, {200.0f, 80.0f},
                     {1.0f, 0.5f}),
        "100%",
        {.size = Game::Presentation::Layout::BodyText, .bold = true, .align = Platform::TextAlign::Right});
    // The behaviour gets both the button and the value label, so the press and the text it changes
    // are handled in one place. The "100%" above is the text the label is built with.
    auto* step = button->gameObject().AddComponent<TextSizeButtonBehaviour>();
    step->SetButton(button);
    step->SetLabel(value);
    return button;
}

}  // namespace

SettingsPanel SettingsPanel::Build(GameObject& layer, const BuildContext&) {
    // Settings can be opened while the game is frozen, and do not freeze it themselves.
    const Kit::PopupFrame p = Kit::PopupFrame::Build(layer, {.id = "SettingsPanel",
                                                             .cardHeight = kCardHeight,
                                                             .title = "Settings",
                                                             .freezesGame = false,
                                                             .closeButtonName = "SettingsCloseButton",
                                                             .back = BackRule::PressButton});
    GameObject& card = *p.Card;
    SettingsPanel panel;
    // The index arguments from here on run from 0 to 6 without a gap. Two rows with the same index
    // would lie on top of each other, and an index of 7 would land on the version line.
    panel.SoundToggle =
        SettingRow<SoundToggleBehaviour>(card, "SoundToggle", "Sound", 0, IconId::SoundOn, IconId::SoundOff);
    panel.VibrationToggle = SettingRow<VibrationToggleBehaviour>(card, "VibrationToggle", "Vibration", 1,
                                                                 IconId::Vibration, IconId::Vibration);
    panel.ThemeModeToggle = SettingRow<ThemeModeToggleBehaviour>(card, "ThemeModeToggle", "Light mode", 2,
                                                                 IconId::Sun, IconId::Moon);
    panel.TextSizeButton = TextSizeRow(card, 3);
    panel.ReducedMotionToggle = SettingRow<ReducedMotionToggleBehaviour>(
        card, "ReducedMotionToggle", "Reduced motion", 4, IconId::Sparkle, IconId::Sparkle);
    Platform::Button* instructions = LinkRow(card, "InstructionsButton", "How to play", IconId::Help, 5);
    // Lives on the popup's root and not on the row, and is returned as Menu so that the
    // instructions screen can be connected later.
    auto* menu = p.Root->AddComponent<Game::Controllers::InGameMenuController>();
    menu->TutorialButton = instructions;
    panel.InstructionsButton = instructions;
    Platform::Button* contact = LinkRow(card, "ContactButton", "Contact us", IconId::Mail, 6);
    auto* mail = contact->gameObject().AddComponent<ContactButtonBehaviour>();
    mail->_button = contact;
    mail->_recipientEmail = kSupportAddress;
    mail->_subject = kSupportSubject;
    mail->_body = kSupportBody;
    panel.ContactButton = contact;
    panel.Contact = mail;
    Platform::Text* version =
        Kit::TextRow(card, "VersionText", kVersionTop, kVersionHeight, "", Kit::Caption());
    // The text is created empty, and the behaviour on the same object holds the reference through
    // which it is filled.
    version->gameObject().AddComponent<VersionElementBehaviour>()->_text = version;
    panel.VersionText = version;
    panel.Menu = menu;
    panel.Root = p.Root;
    panel.Backdrop = p.Backdrop;
    panel.Panel = p.Card;
    panel.Animation = p.Animation;
    panel.CloseButton = p.Close;
    return panel;
}

// Switches on the root alone. If the reference is empty, nothing happens.
void SettingsPanel::Open() const {
    if (GameObject* root = Root.Get()) root->SetActive(true);
}

// Goes through the close button instead of switching the root off, so a close from code takes the
// same path as a press by the player. Switching the root off here would bypass whatever the button
// is connected to.
void SettingsPanel::Close() const {
    if (Platform::Button* close = CloseButton.Get()) close->Press();
}

// Reads the root's own flag, not that of its parents, so a panel under a hidden layer can still
// count as open. An empty reference counts as closed.
bool SettingsPanel::IsOpen() const {
    const GameObject* root = Root.Get();
    return root && root->ActiveSelf();
}

}  // namespace App
