/*
 * Builds the settings card in code, with a dimmed backdrop, three switch rows and a close button,
 * and returns pointers to the parts. A row is a single Toggle with helper components for its
 * pictures, its knob and its ON/OFF label; Build then attaches the behaviour that ties it to
 * sound, vibration or light mode. Opening and closing go through the card's animation, which also
 * holds the backdrop, while IsOpen reads the card's active flag. Backdrop and card are switched
 * off before their components are added, and that order has to be kept.
 */
#include "app/assembly/SettingsPanel.h"

#include <string>
#include <vector>

#include "app/assembly/Paint.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Icon.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputBlocker.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiTree.h"
#include "presentation/animations/ActivationAnimationBehaviour.h"
#include "presentation/animations/CloseButtonBehaviour.h"
#include "presentation/themes/Palette.h"
#include "presentation/themes/ThemeExtension_ColorSwitcher.h"
#include "presentation/themes/ToggleExtension_Theme.h"
#include "screens/PanelBehaviour.h"
#include "services/toggles/SoundToggleBehaviour.h"
#include "services/toggles/ThemeModeToggleBehaviour.h"
#include "services/toggles/ToggleExtension_Handle.h"
#include "services/toggles/ToggleExtension_StateText.h"
#include "services/toggles/VibrationToggleBehaviour.h"

namespace App {
namespace {

using Game::Behaviours::ThemeSprite;
using Game::Behaviours::ToggleThemeIconData;
using Game::Controllers::ThemeMode;
using Game::Presentation::Palette;
using Game::Presentation::PaletteToken;
using Platform::GameObject;
using Platform::IconId;
using Platform::Sprite;
using Platform::Vector2;
using Platform::UiLayout::Place;

// Card and rows, in design units.
constexpr float kFirstRowTop = 250.0f;
// From one row's top to the next: rows 160 high at a pitch of 190 leave gaps of 30.
constexpr float kRowPitch = 190.0f;
constexpr Vector2 kRowSize{784.0f, 160.0f};
constexpr int kRowCount = 3;
// The height follows from the rows: 250 + 190 * 2 + 160, and 56 as bottom margin, gives 846. A
// further row needs kRowCount raised, or it would hang out of the card.
constexpr Vector2 kCardSize{880.0f, kFirstRowTop + kRowPitch*(kRowCount - 1) + kRowSize.y + 56.0f};
constexpr float kCardRadius = 56.0f;
constexpr float kRowRadius = 40.0f;
constexpr Vector2 kTrackSize{168.0f, 96.0f};
constexpr float kHandleSize = 76.0f;
// How far the knob's centre moves from the track's middle. The knob then reaches 36 + 38 = 74 of
// the track's 84, leaving 10 at the end, the same as above and below it (96 - 76, halved).
constexpr float kHandleTravel = 36.0f;

// For images that keep one palette role. The switch's track, knob and icons are made without it,
// because ToggleExtension_Theme colours them and Paint would add a second component setting the
// same colour.
Platform::Image* AddImage(GameObject& object, Sprite sprite, PaletteToken token) {
    auto* image = object.AddComponent<Platform::Image>(sprite);
    // Cards and rows fill their rect; only round things keep a square.
    image->SetPreserveAspect(sprite.shape != Platform::SpriteShape::RoundedRect);
    Paint(*image, token);
    return image;
}

Platform::Text* AddText(GameObject& object, std::string text, float size, bool bold,
                        Platform::TextAlign align, PaletteToken token) {
    auto* label = object.AddComponent<Platform::Text>(std::move(text), size);
    label->SetBold(bold);
    label->SetAlignment(align);
    // Text may shrink to 60 percent to fit its box, so a caption of 50 goes no lower than 30.
    label->SetAutoSize(true, size * 0.6f, size);
    Paint(*label, token);
    return label;
}

// The colour is resolved here for one mode and one theme, so each combination needs its own entry
// in the table built below.
ThemeSprite Painted(Sprite sprite, PaletteToken token, ThemeMode mode, int theme) {
    return {sprite, Palette::Get(token, mode, theme)};
}

// The switch's pictures: an accent track when on, a quiet one when off, a
// light knob, and the function icons in ink (on) or muted (off).
std::vector<ToggleThemeIconData> SwitchLooks(IconId onIcon, IconId offIcon) {
    const Sprite track = Sprite::RoundedRect(kTrackSize.y / 2.0f);
    const Sprite knob = Sprite::Circle();
    std::vector<ToggleThemeIconData> looks;
    // One entry for each palette, pushed in order, so that an entry's index is its theme number.
    for (int theme = 0; theme < Palette::kPaletteCount; ++theme) {
        ToggleThemeIconData d;
        for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
            // The conditionals below choose which field to assign to, not a value: the first pass
            // fills the six light fields and the second the six dark ones.
            const bool dark = mode == ThemeMode::Dark;
            (dark ? d.BackgroundOnDark : d.BackgroundOnLight) =
                Painted(track, PaletteToken::AccentClassic, mode, theme);
            (dark ? d.BackgroundOffDark : d.BackgroundOffLight) =
                Painted(track, PaletteToken::ToggleTrackOff, mode, theme);
            (dark ? d.HandleOnDark : d.HandleOnLight) =
                Painted(knob, PaletteToken::ToggleHandle, mode, theme);
            (dark ? d.HandleOffDark : d.HandleOffLight) =
                Painted(knob, PaletteToken::ToggleHandle, mode, theme);
            (dark ? d.OnFunctionIconDark : d.OnFunctionIconLight) =
                Painted(Sprite::FromIcon(onIcon), PaletteToken::Ink, mode, theme);
            (dark ? d.OffFunctionIconDark : d.OffFunctionIconLight) =
                Painted(Sprite::FromIcon(offIcon), PaletteToken::Muted, mode, theme);
        }
        looks.push_back(d);
    }
    return looks;
}

// One row of the card: function icon, caption, ON/OFF label and the switch.
// The whole row is the toggle, so a tap anywhere on it switches.
Platform::Toggle* BuildSwitchRow(GameObject& card, const char* name, const char* caption, int index,
                                 IconId onIcon, IconId offIcon) {
    GameObject* row = GameObject::Create(name, &card);
    // `index` counts from 0, which puts the tops of the three rows at 250, 440 and 630.
    Place(row->transform(), {0.5f, 0.0f}, {0.0f, kFirstRowTop + kRowPitch * static_cast<float>(index)},
          kRowSize, {0.5f, 0.0f});
    // Keeps its raycasts while the badge, icons, track and knob give theirs up, so taps on those
    // reach the row.
    Platform::Image* rowBackground =
        AddImage(*row, Sprite::RoundedRect(kRowRadius), PaletteToken::SurfaceSunken);

    GameObject* badge = GameObject::Create("Badge", row);
    Place(badge->transform(), {0.0f, 0.5f}, {88.0f, 0.0f}, {96.0f, 96.0f});
    AddImage(*badge, Sprite::Circle(), PaletteToken::Surface)->SetRaycastTarget(false);
    GameObject* onIconObject = GameObject::Create("OnIcon", badge);
    Place(onIconObject->transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {58.0f, 58.0f});
    // Both icons lie on the same spot and become the toggle's on and off graphics further down.
    auto* onIconImage = onIconObject->AddComponent<Platform::Image>(Sprite::FromIcon(onIcon));
    onIconImage->SetRaycastTarget(false);
    GameObject* offIconObject = GameObject::Create("OffIcon", badge);
    Place(offIconObject->transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {58.0f, 58.0f});
    auto* offIconImage = offIconObject->AddComponent<Platform::Image>(Sprite::FromIcon(offIcon));
    offIconImage->SetRaycastTarget(false);

    GameObject* captionObject = GameObject::Create("Caption", row);
    Place(captionObject->transform(), {0.0f, 0.5f}, {168.0f, 0.0f}, {330.0f, 80.0f}, {0.0f, 0.5f});
    AddText(*captionObject, caption, 50.0f, false, Platform::TextAlign::Left, PaletteToken::Ink);

    GameObject* stateObject = GameObject::Create("State", row);
    // The label's right edge is 228 in from the row's: the track takes 168 plus its margin of 32,
    // and 28 remain as a gap.
    Place(stateObject->transform(), {1.0f, 0.5f}, {-228.0f, 0.0f}, {120.0f, 60.0f}, {1.0f, 0.5f});
    Platform::Text* stateText =
        AddText(*stateObject, "ON", 38.0f, true, Platform::TextAlign::Right, PaletteToken::Muted);

    GameObject* track = GameObject::Create("Track", row);
    Place(track->transform(), {1.0f, 0.5f}, {-32.0f - kTrackSize.x / 2.0f, 0.0f}, kTrackSize);
    auto* trackImage = track->AddComponent<Platform::Image>(Sprite::RoundedRect(kTrackSize.y / 2.0f));
    trackImage->SetRaycastTarget(false);
    trackImage->SetPreserveAspect(false);
    // Two empty objects mark where the knob rests, so the handle mover needs no distances of its
    // own. The knob starts on the on point, in keeping with the "ON" label and the toggle's first
    // state.
    GameObject* onPoint = GameObject::Create("OnPoint", track);
    Place(onPoint->transform(), {0.5f, 0.5f}, {kHandleTravel, 0.0f}, {kHandleSize, kHandleSize});
    GameObject* offPoint = GameObject::Create("OffPoint", track);
    Place(offPoint->transform(), {0.5f, 0.5f}, {-kHandleTravel, 0.0f}, {kHandleSize, kHandleSize});
    GameObject* handle = GameObject::Create("Handle", track);
    Place(handle->transform(), {0.5f, 0.5f}, {kHandleTravel, 0.0f}, {kHandleSize, kHandleSize});
    auto* handleImage = handle->AddComponent<Platform::Image>(Sprite::Circle());
    handleImage->SetRaycastTarget(false);

    auto* toggle = row->AddComponent<Platform::Toggle>();
    toggle->SetTargetGraphic(rowBackground);
    toggle->SetOnGraphic(onIconImage);
    toggle->SetOffGraphic(offIconImage);
    // Set without notifying, as this is just the starting state and not a choice by the player.
    toggle->SetIsOnWithoutNotify(true);

    auto* look = row->AddComponent<Game::Behaviours::ToggleExtension_Theme>();
    look->SetToggle(toggle);
    look->SetBackground(trackImage);
    look->SetHandle(handleImage);
    look->SetOnIcon(onIconImage);
    look->SetOffIcon(offIconImage);
    // Has to come before SwitchTheme, which needs the table of looks to pick from.
    look->SetThemes(SwitchLooks(onIcon, offIcon));
    // The scene's look before any controller speaks: light, on.
    look->SwitchTheme(0, ThemeMode::Light);

    auto* handleMover = row->AddComponent<Game::Behaviours::ToggleExtension_Handle>();
    handleMover->SetToggle(toggle);
    handleMover->SetHandle(handle);
    handleMover->SetOnPoint(onPoint);
    handleMover->SetOffPoint(offPoint);

    auto* stateLabel = row->AddComponent<Game::Behaviours::ToggleExtension_StateText>();
    stateLabel->SetToggle(toggle);
    stateLabel->SetText(stateText);
    // The row can switch by now but controls nothing yet; the caller adds the behaviour that gives
    // it a meaning.
    return toggle;
}

}  // namespace

SettingsPanel SettingsPanel::Build(GameObject& parent) {
    SettingsPanel parts;

    // Both start closed, so nothing below runs its activation until opened.
    GameObject* backdrop = GameObject::Create("SettingsBackdrop", &parent);
    backdrop->SetActive(false);
    Platform::UiLayout::Stretch(backdrop->transform());
    Paint(*backdrop->AddComponent<Platform::InputBlocker>(), PaletteToken::Scrim);

    GameObject* card = GameObject::Create("SettingsPanel", &parent);
    card->SetActive(false);
    Place(card->transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, kCardSize);
    AddImage(*card, Sprite::RoundedRect(kCardRadius), PaletteToken::Surface);
    // Uses the object's name as its panel id, as the popups do.
    card->AddComponent<Game::Behaviours::PanelBehaviour>("SettingsPanel");

    GameObject* title = GameObject::Create("SettingsTitle", card);
    Place(title->transform(), {0.5f, 0.0f}, {0.0f, 120.0f}, {560.0f, 100.0f});
    AddText(*title, "Settings", 68.0f, true, Platform::TextAlign::Center, PaletteToken::Ink);

    // The number after the caption is the row's place on the card. The places must run from 0 to
    // kRowCount - 1 without repeats, or rows would overlap.
    parts.SoundToggle = BuildSwitchRow(*card, "SoundToggle", "Sound", 0, IconId::SoundOn, IconId::SoundOff);
    parts.SoundToggle->gameObject().AddComponent<Game::Behaviours::SoundToggleBehaviour>()->SetToggle(
        parts.SoundToggle);
    // The same icon serves both states, so on and off differ here by colour alone: ink against
    // muted.
    parts.VibrationToggle =
        BuildSwitchRow(*card, "VibrationToggle", "Vibration", 1, IconId::Vibration, IconId::Vibration);
    parts.VibrationToggle->gameObject().AddComponent<Game::Behaviours::VibrationToggleBehaviour>()->SetToggle(
        parts.VibrationToggle);
    // On stands for light, hence the sun as the on icon and the moon as the off icon.
    parts.ThemeModeToggle =
        BuildSwitchRow(*card, "ThemeModeToggle", "Light mode", 2, IconId::Sun, IconId::Moon);
    parts.ThemeModeToggle->gameObject().AddComponent<Game::Behaviours::ThemeModeToggleBehaviour>()->SetToggle(
        parts.ThemeModeToggle);

    auto* animation = card->AddComponent<Game::Behaviours::ActivationAnimationBehaviour>();
    animation->SetBackground(backdrop);
    // Settings can be opened while the game is frozen.
    animation->SetIgnoreTimescale(true);

    GameObject* close = GameObject::Create("SettingsCloseButton", card);
    // The circle is centred 96 in from the card's top and right edges; with a radius of 56 it
    // keeps 40 clear on both sides.
    Place(close->transform(), {1.0f, 0.0f}, {-96.0f, 96.0f}, {112.0f, 112.0f});
    Platform::Image* closeBackground = AddImage(*close, Sprite::Circle(), PaletteToken::SurfaceSunken);
    GameObject* closeIcon = GameObject::Create("Icon", close);
    Place(closeIcon->transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {52.0f, 52.0f});
    AddImage(*closeIcon, Sprite::FromIcon(IconId::Close), PaletteToken::Ink)->SetRaycastTarget(false);
    auto* closeButton = close->AddComponent<Platform::Button>();
    closeButton->SetTargetGraphic(closeBackground);
    auto* closer = close->AddComponent<Game::Behaviours::CloseButton_Animation>();
    closer->SetButton(closeButton);
    closer->SetContainer(card);
    // The button works with the same animation as Open and Close, so it must be attached after
    // that component exists.
    closer->SetActivationAnimation(animation);

    parts.Backdrop = backdrop;
    parts.Panel = card;
    parts.Animation = animation;
    parts.CloseButton = closeButton;
    return parts;
}

// Does nothing while there is no animation, and so does Close.
void SettingsPanel::Open() const {
    if (Animation) Animation->Open();
}

void SettingsPanel::Close() const {
    if (Animation) Animation->Close();
}

// Without a card the answer is false. Otherwise it is the card's own flag, whatever the state of
// its parents.
bool SettingsPanel::IsOpen() const {
    return Panel && Panel->ActiveSelf();
}

}  // namespace App
