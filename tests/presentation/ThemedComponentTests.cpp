/*
 * Checks that themed components restyle their images and labels when the ThemeController changes
 * mode or palette. Each themes list is indexed by palette, and an entry holds the light and dark
 * looks, plus a highlighted one where the component has that state. A component is built on an
 * inactive object, given its fields and then activated, at which point it takes the controller's
 * current look; while active it follows later changes. The remaining tests cover the edges: no
 * controller, one that comes up late, a palette without an entry, highlighting, toggles and copied
 * objects.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/device/DeviceAppearance.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Toggle.h"
#include "presentation/PresentationFixture.h"
#include "presentation/themes/HighlightBehaviour.h"
#include "presentation/themes/Highlight_Digit.h"
#include "presentation/themes/ThemeController.h"
#include "presentation/themes/ThemeExtension_ColorSwitcher.h"
#include "presentation/themes/ThemeExtension_IconSwitcher.h"
#include "presentation/themes/ToggleExtension_Theme.h"

namespace {

using namespace Game::Behaviours;
using Game::Controllers::ThemeController;
using Game::Controllers::ThemeMode;
using Platform::Color;
using Platform::GameObject;
using Platform::IconId;
using Platform::Sprite;

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kGreen{0, 1, 0, 1};
const Sprite kSun = Sprite::FromIcon(IconId::Sun);
const Sprite kMoon = Sprite::FromIcon(IconId::Moon);
const Sprite kStar = Sprite::FromIcon(IconId::Star);

// One themed element of each kind on one screen, all in light looks at first.
class ThemedComponentTest : public NumoraTest::PresentationTest {
protected:
    // The variable is set before a test body runs, so a controller started there comes up light as
    // long as no mode is stored.
    ThemedComponentTest() : env(Platform::DeviceAppearance::kVariable, "light") {}

    // Built inactive, as a scene builds it: fields first, activation after (Show).
    template <class T>
    T* Themed(const char* name, Platform::Image** image) {
        // Hands back the component and, through the out parameter, the image beside it. The image
        // is not wired up here, because the setter differs by type: SetGraphic for the colour
        // switcher, SetImage for the others.
        GameObject* object = GameObject::Create(name, screen);
        object->SetActive(false);
        *image = object->AddComponent<Platform::Image>();
        return object->AddComponent<T>();
    }
    // Call it after the last setter: activation is when the component first applies its look, and
    // it needs its image and themes by then.
    static void Show(Platform::Component* c) { c->gameObject().SetActive(true); }

    ThemeController* StartController() {
        return GameObject::Create("Theme")->AddComponent<ThemeController>();
    }

    NumoraTest::ScopedEnv env;
    GameObject* screen = GameObject::Create("Screen");
};

TEST_F(ThemedComponentTest, AModeSwitchRestylesEveryThemedComponent) {
    ThemeController* controller = StartController();

    Platform::Image* colorImage = nullptr;
    auto* color = Themed<ThemeExtension_ColorSwitcher>("Color", &colorImage);
    color->SetGraphic(colorImage);
    // The outer list is indexed by palette and the inner pair is light, dark. With a single entry,
    // palette 0 is the one that resolves.
    color->SetThemes({{kRed, kBlue}});

    Platform::Image* iconImage = nullptr;
    auto* icon = Themed<ThemeExtension_IconSwitcher>("Icon", &iconImage);
    icon->SetImage(iconImage);
    icon->SetThemes({{kSun, kMoon}});

    Platform::Image* fadedImage = nullptr;
    auto* faded = Themed<ThemeIconSwitcherWithOpacity>("Faded", &fadedImage);
    // Uneven channels, so that the later check can tell a changed alpha from a tint that was
    // replaced or scaled as a whole.
    fadedImage->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    faded->SetImage(fadedImage);
    faded->SetThemes({{kSun, kMoon}});
    faded->SetLightModeOpacity(1.0f);
    faded->SetDarkModeOpacity(0.5f);

    Platform::Image* tileImage = nullptr;
    auto* tile = Themed<Highlight_Digit>("Tile", &tileImage);
    // The label is a child of the tile, which is still inactive, so both come up together in Show.
    auto* label = GameObject::Create("Label", &tile->gameObject())->AddComponent<Platform::Text>("7");
    tile->SetImage(tileImage);
    tile->SetText(label);
    HighlightableThemeIconData tileLook;
    // The three looks share one shape and differ in colour alone, so the tile is checked by its
    // colour.
    tileLook.LightIcon = {Sprite::RoundedRect(40), kRed};
    tileLook.DarkIcon = {Sprite::RoundedRect(40), kBlue};
    tileLook.HighlightedIcon = {Sprite::RoundedRect(40), kGreen};
    tile->SetThemes({tileLook});
    tile->SetTextColorThemes({{Color::Black(), Color::White()}});
    // All four are shown after the controller is up, so the light looks are already in place
    // before the first switch. The vector is there to bring the different types to one base
    // pointer.
    for (Platform::Component* c : std::vector<Platform::Component*>{color, icon, faded, tile}) Show(c);

    EXPECT_EQ(colorImage->GetColor(), kRed);
    EXPECT_EQ(iconImage->GetSprite(), kSun);
    EXPECT_EQ(label->GetColor(), Color::Black());

    controller->SetMode(ThemeMode::Dark);
    EXPECT_EQ(colorImage->GetColor(), kBlue);
    EXPECT_EQ(iconImage->GetSprite(), kMoon);
    EXPECT_EQ(fadedImage->GetSprite(), kMoon);
    EXPECT_EQ(fadedImage->GetColor(), Color(0.2f, 0.4f, 0.6f, 0.5f));  // alpha halved, tint kept
    EXPECT_EQ(tileImage->GetColor(), kBlue);
    EXPECT_EQ(label->GetColor(), Color::White());

    controller->SetMode(ThemeMode::Light);
    EXPECT_EQ(colorImage->GetColor(), kRed);
    // Back to the full light opacity, not the dark 0.5: the fades must not pile up, or each round
    // trip would leave the picture fainter.
    EXPECT_EQ(fadedImage->GetColor().a, 1.0f);
}

TEST_F(ThemedComponentTest, AnInactiveComponentMissesChangesAndCatchesUpOnActivation) {
    ThemeController* controller = StartController();
    Platform::Image* image = nullptr;
    auto* color = Themed<ThemeExtension_ColorSwitcher>("Color", &image);
    color->SetGraphic(image);
    color->SetThemes({{kRed, kBlue}});
    // Green is in neither half of the pair, so it shows that no theme has touched the image yet.
    image->SetColor(kGreen);

    controller->SetMode(ThemeMode::Dark);
    EXPECT_EQ(image->GetColor(), kGreen);
    // Activation alone has to fetch the dark look, since the announcement went out while the
    // component was inactive and is not repeated.
    color->gameObject().SetActive(true);
    EXPECT_EQ(image->GetColor(), kBlue);
}

TEST_F(ThemedComponentTest, ComponentsAheadOfTheControllerAreCorrectedWhenItComesUp) {
    Platform::PlayerPrefs::SetInt(ThemeController::kThemeModeKey, 1);
    // The controller's object is there but its component is not enabled yet.
    GameObject* themeObject = GameObject::Create("Theme");
    // The object is inactive while the component is added and disabled, so activating the object
    // afterwards does not start the controller. That leaves it present but without its stored dark
    // mode loaded.
    themeObject->SetActive(false);
    auto* controller = themeObject->AddComponent<ThemeController>();
    controller->SetEnabled(false);
    themeObject->SetActive(true);

    Platform::Image* image = nullptr;
    auto* color = Themed<ThemeExtension_ColorSwitcher>("Color", &image);
    color->SetGraphic(image);
    color->SetThemes({{kRed, kBlue}});
    Show(color);
    EXPECT_EQ(image->GetColor(), kRed);  // not yet loaded: index 0, light

    // Enabling loads the stored 1, dark, and the announcement reaches the component that is
    // already showing: red turns blue without a call to SetMode.
    controller->SetEnabled(true);
    EXPECT_EQ(image->GetColor(), kBlue);
}

TEST_F(ThemedComponentTest, WithoutAControllerTheSceneLookStays) {
    Platform::Image* image = nullptr;
    auto* color = Themed<ThemeExtension_ColorSwitcher>("Color", &image);
    // The colour the scene gave the image. With no controller to ask, activation must leave it
    // alone and not fall back to the light red.
    image->SetColor(kGreen);
    color->SetGraphic(image);
    color->SetThemes({{kRed, kBlue}});
    Show(color);
    EXPECT_EQ(image->GetColor(), kGreen);

    // A switch with scene pictures keeps them when it flips.
    GameObject* switchObject = GameObject::Create("Switch", screen);
    switchObject->SetActive(false);
    auto* toggle = switchObject->AddComponent<Platform::Toggle>();
    auto* track = GameObject::Create("Track", switchObject)->AddComponent<Platform::Image>(kStar, kGreen);
    auto* look = switchObject->AddComponent<ToggleExtension_Theme>();
    look->SetToggle(toggle);
    look->SetBackground(track);
    // An entry does exist for palette 0, but it is default-built and names no pictures, so there
    // is nothing to put in place of the star and the green.
    look->SetThemes({ToggleThemeIconData{}});
    switchObject->SetActive(true);
    toggle->SetIsOn(true);
    EXPECT_EQ(track->GetSprite(), kStar);
    EXPECT_EQ(track->GetColor(), kGreen);
}

TEST_F(ThemedComponentTest, AMissingPaletteEntryKeepsTheLookAndIsLogged) {
    ThemeController* controller = StartController();
    Platform::Image* image = nullptr;
    auto* color = Themed<ThemeExtension_ColorSwitcher>("Badge", &image);
    color->SetGraphic(image);
    color->SetThemes({{kRed, kBlue}});
    Show(color);

    // A second element with the same gap in its palettes, needed to show that the message is not
    // repeated for it.
    Platform::Image* other = nullptr;
    auto* second = Themed<ThemeExtension_ColorSwitcher>("Tile", &other);
    second->SetGraphic(other);
    second->SetThemes({{kRed, kBlue}});
    Show(second);

    // Capturing starts after both elements are shown, so the count covers the palette change
    // alone.
    Platform::LogCapture log;
    // Both lists hold just entry 0, so index 1 is past their end. The colours stay red, and the
    // one line names Badge, the element shown first.
    controller->SetTheme(1);
    EXPECT_EQ(image->GetColor(), kRed);
    EXPECT_TRUE(log.Contains("Theme 1 has no entry on Badge"));
    EXPECT_EQ(log.Count("Theme 1 has no entry"), 1u) << "one line a run, not one an element";
}

TEST_F(ThemedComponentTest, AHighlightedElementKeepsItsHighlightAcrossAModeChange) {
    ThemeController* controller = StartController();
    Platform::Image* image = nullptr;
    auto* highlight = Themed<HighlightBehaviour>("Operator", &image);
    highlight->SetImage(image);
    HighlightableThemeIconData look;
    look.LightIcon = kSun;
    look.DarkIcon = kMoon;
    look.HighlightedIcon = kStar;
    highlight->SetThemes({look});
    Show(highlight);
    // The highlight is set before the mode changes, so the announcement arrives while the star is
    // showing.
    highlight->SetState(true);

    controller->SetMode(ThemeMode::Dark);
    EXPECT_EQ(image->GetSprite(), kStar);
    highlight->SetState(false);
    // The mode was taken in behind the highlight: dropping it reveals the dark moon, not the light
    // sun from before.
    EXPECT_EQ(image->GetSprite(), kMoon);
}

TEST_F(ThemedComponentTest, DigitLabelsSwapTheirColoursBetweenModes) {
    ThemeController* controller = StartController();
    Platform::Image* image = nullptr;
    auto* tile = Themed<Highlight_Digit>("Tile", &image);
    auto* label = GameObject::Create("Label", &tile->gameObject())->AddComponent<Platform::Text>("12");
    tile->SetImage(image);
    tile->SetText(label);
    // The tile's own pictures are left at their defaults, as this test looks at the label alone.
    tile->SetThemes({HighlightableThemeIconData{}});
    tile->SetTextColorThemes({{kRed, kBlue}});  // light colour, dark colour
    Show(tile);

    struct Case {
        ThemeMode mode;
        bool highlighted;
        Color expected;
    };
    // Highlighting takes the other mode's colour: with the pair red, blue, a highlighted label is
    // blue in light mode and red in dark.
    const Case cases[] = {
        {ThemeMode::Light, false, kRed},
        {ThemeMode::Light, true, kBlue},
        {ThemeMode::Dark, false, kBlue},
        {ThemeMode::Dark, true, kRed},
    };
    // The same tile runs through all cases, so state carries over. The third case switches to dark
    // while the tile is still highlighted from the second, and then clears it.
    for (const Case& c : cases) {
        controller->SetMode(c.mode);
        tile->SetState(c.highlighted);
        EXPECT_EQ(label->GetColor(), c.expected) << static_cast<int>(c.mode) << " " << c.highlighted;
    }
    // A mode change while highlighted recolours the label at once.
    controller->SetMode(ThemeMode::Light);
    // The last case left the tile dark and highlighted. SetState is not called again, so the blue
    // has to come from the mode change together with the remembered highlight.
    EXPECT_EQ(label->GetColor(), kBlue);
}

TEST_F(ThemedComponentTest, ASwitchShowsItsStateInTheCurrentModesPictures) {
    ThemeController* controller = StartController();
    GameObject* switchObject = GameObject::Create("Switch", screen);
    switchObject->SetActive(false);
    auto* toggle = switchObject->AddComponent<Platform::Toggle>();
    auto* track = GameObject::Create("Track", switchObject)->AddComponent<Platform::Image>();
    auto* knob = GameObject::Create("Knob", switchObject)->AddComponent<Platform::Image>();
    auto* onIcon = GameObject::Create("On", switchObject)->AddComponent<Platform::Image>();
    // Switched on before the theme component exists, so that component cannot have heard a change
    // and has to read the state from the toggle when it activates.
    toggle->SetIsOnWithoutNotify(true);

    ToggleThemeIconData d;
    // Four looks for two states in two modes. The handles differ in sprite and the tracks in
    // colour, red for light and blue for dark with off at half strength, so a wrong pick shows in
    // either check.
    d.BackgroundOnLight = {Sprite::RoundedRect(48), Color(1, 0, 0)};
    d.BackgroundOffLight = {Sprite::RoundedRect(48), Color(0.5f, 0, 0)};
    d.BackgroundOnDark = {Sprite::RoundedRect(48), Color(0, 0, 1)};
    d.BackgroundOffDark = {Sprite::RoundedRect(48), Color(0, 0, 0.5f)};
    d.HandleOnLight = kSun;
    d.HandleOffLight = kMoon;
    d.HandleOnDark = kStar;
    d.HandleOffDark = Sprite::Circle();
    d.OnFunctionIconLight = Sprite::FromIcon(IconId::SoundOn);
    d.OnFunctionIconDark = Sprite::FromIcon(IconId::SoundOff);

    auto* look = switchObject->AddComponent<ToggleExtension_Theme>();
    look->SetToggle(toggle);
    look->SetBackground(track);
    look->SetHandle(knob);
    look->SetOnIcon(onIcon);  // no off icon: optional
    look->SetThemes({d});
    switchObject->SetActive(true);
    EXPECT_EQ(track->GetColor(), Color(1, 0, 0));
    EXPECT_EQ(knob->GetSprite(), kSun);

    controller->SetMode(ThemeMode::Dark);  // still on: the dark on pictures
    EXPECT_EQ(track->GetColor(), Color(0, 0, 1));
    EXPECT_EQ(knob->GetSprite(), kStar);
    // The on icon follows the mode as well. Its dark picture is a different icon here just so the
    // swap can be seen.
    EXPECT_EQ(onIcon->GetSprite(), Sprite::FromIcon(IconId::SoundOff));

    // No mode change accompanies this flip, so the new pictures have to come from listening to the
    // toggle itself.
    toggle->SetIsOn(false);
    EXPECT_EQ(track->GetColor(), Color(0, 0, 0.5f));
    EXPECT_EQ(knob->GetSprite(), Sprite::Circle());

    // Inactive, it no longer follows the toggle.
    switchObject->SetActive(false);
    toggle->SetIsOn(true);
    // The toggle is on again and the mode is still dark, so a component that still listened would
    // have put the star back.
    EXPECT_EQ(knob->GetSprite(), Sprite::Circle());
}

TEST_F(ThemedComponentTest, ACopiedElementThemesItsOwnImage) {
    ThemeController* controller = StartController();
    GameObject* original = GameObject::Create("Coin", screen);
    original->SetActive(false);
    auto* image = original->AddComponent<Platform::Image>();
    auto* color = original->AddComponent<ThemeExtension_ColorSwitcher>();
    color->SetGraphic(image);
    color->SetThemes({{kRed, kBlue}});

    // Copied before the original was ever active, with its graphic already pointing at the
    // original's image.
    GameObject* copy = Platform::Instantiate(*original, screen);
    copy->SetActive(true);
    controller->SetMode(ThemeMode::Dark);
    // The reference must have moved to the copy's own image. Had it kept pointing at the
    // original's, the mode change would colour the wrong element and the copy would stay as it
    // was.
    EXPECT_EQ(copy->GetComponent<ThemeExtension_ColorSwitcher>()->GetGraphic(),
              copy->GetComponent<Platform::Image>());
    EXPECT_EQ(copy->GetComponent<Platform::Image>()->GetColor(), kBlue);
}

}  // namespace
