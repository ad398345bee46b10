/*
 * Builds the widgets of the screens by stacking small helpers: placing functions create a child
 * and set its rectangle, painting functions add a graphic and tie it to a palette role, and the
 * larger widgets combine the two. Colours start in the light look, and a switcher component added
 * beside the graphic holds the other themes. Positions count from the anchor with y growing
 * downwards. Stars and switches skip the usual painting for their changing pictures, because
 * behaviours attached to them are given those sprites and colours instead.
 */
#include "app/assembly/kit/ScreenKit.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/render/Display.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/SafeAreaFit.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiTree.h"
#include "presentation/themes/DisabledLookBehaviour.h"
#include "presentation/themes/ThemeExtension_ColorSwitcher.h"
#include "presentation/themes/ToggleExtension_Theme.h"
#include "progress/stars/StarLightingBehaviour.h"
#include "progress/stars/StarPaintBehaviour.h"
#include "services/toggles/ToggleExtension_Handle.h"
#include "services/toggles/ToggleExtension_StateText.h"

namespace App::Kit {

namespace Layout = Game::Presentation::Layout;
using Game::Behaviours::ThemeSprite;
using Game::Behaviours::ToggleThemeIconData;
using Game::Controllers::ThemeMode;
using Game::Presentation::Palette;
using Platform::GameObject;
using Platform::IconId;
using Platform::Sprite;
using Platform::UiLayout::Place;

GameObject* Child(GameObject& parent, const std::string& name) {
    return GameObject::Create(name, &parent);
}

GameObject* Filled(GameObject& parent, const std::string& name, float left, float top, float right,
                   float bottom) {
    GameObject* go = Child(parent, name);
    Platform::UiLayout::Stretch(go->transform(), left, top, right, bottom);
    return go;
}

GameObject* Placed(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position,
                   Vector2 size, Vector2 pivot) {
    GameObject* go = Child(parent, name);
    Place(go->transform(), anchor, position, size, pivot);
    return go;
}

// Anchor and pivot both sit on the top edge, so y can be read straight off a card's layout: top
// 120 with height 100 covers 120 to 220. A non-zero x shifts the row's centre away from the
// parent's middle.
GameObject* Row(GameObject& parent, const std::string& name, float top, Vector2 size, float x) {
    return Placed(parent, name, {0.5f, 0.0f}, {x, top}, size, {0.5f, 0.0f});
}

// Makes two objects: an outer one fitted to the safe area and, inside it, the content that is
// returned. The content keeps the design height whatever the window's height, so a safe area 200
// units taller than the design leaves 100 above and 100 below.
GameObject* CentredContent(GameObject& parent, const std::string& name) {
    GameObject* safe = Filled(parent, name + "SafeArea");
    safe->AddComponent<Platform::SafeAreaFit>();
    GameObject* content = Child(*safe, name);
    Platform::RectTransform& t = content->transform();
    t.SetAnchorMin({0.0f, 0.5f});
    t.SetAnchorMax({1.0f, 0.5f});
    t.SetPivot({0.5f, 0.5f});
    // Width 0 is relative to the anchors, which already span the parent; the height is absolute,
    // since both anchors share the same y.
    t.SetSizeDelta({0.0f, Platform::DesignSize.y});
    t.SetAnchoredPosition({0.0f, 0.0f});
    return content;
}

// Each call adds a switcher to the graphic's object, so a graphic should be painted once. Code
// that colours a graphic by other means should not call this as well, or the two would both write
// its colour.
void Paint(Platform::Graphic& graphic, PaletteToken token) {
    graphic.SetColor(Palette::Get(token, ThemeMode::Light));
    auto* switcher = graphic.gameObject().AddComponent<Game::Behaviours::ThemeExtension_ColorSwitcher>();
    switcher->SetThemes(Palette::Themes(token));
    switcher->SetGraphic(&graphic);
}

Platform::Image* AddImage(GameObject& object, Sprite sprite, PaletteToken token, bool raycast) {
    auto* image = object.AddComponent<Platform::Image>(sprite);
    // Rounded rectangles are drawn to whatever size their object has, so keeping an aspect would
    // leave part of a wide button or card uncovered.
    image->SetPreserveAspect(sprite.shape != Platform::SpriteShape::RoundedRect &&
                             sprite.shape != Platform::SpriteShape::RoundedRectOutline);
    image->SetRaycastTarget(raycast);
    Paint(*image, token);
    return image;
}

Platform::Image* Icon(GameObject& parent, const std::string& name, IconId icon, Vector2 anchor,
                      Vector2 position, float size, PaletteToken token) {
    return AddImage(*Placed(parent, name, anchor, position, {size, size}), Sprite::FromIcon(icon), token);
}

TextLook Title() {
    return {.size = Layout::TitleText, .bold = true, .ink = PaletteToken::Ink, .wrap = true};
}

TextLook Body(float size) {
    return {.size = size, .bold = false, .ink = PaletteToken::Muted, .wrap = true};
}

// Leaves wrapping off, as Strong does, so a long text stays on one line and shrinks; Title and
// Body wrap.
TextLook Caption() {
    return {.size = Layout::CaptionText, .bold = true, .ink = PaletteToken::Muted};
}

TextLook Strong(float size, PaletteToken ink) {
    return {.size = size, .bold = true, .ink = ink};
}

// The look's size is the upper limit and size times fitFloor the lower one: size 40 with a floor
// of 0.5 lets the text shrink from 40 to 20. An unthemed label gets its light colour here but no
// switcher, which leaves later recolouring to its owner.
Platform::Text* Label(GameObject& object, std::string text, const TextLook& look) {
    auto* label = object.AddComponent<Platform::Text>(std::move(text), look.size);
    label->SetBold(look.bold);
    label->SetAlignment(look.align);
    label->SetAutoSize(true, look.size * look.fitFloor, look.size);
    label->SetWrap(look.wrap);
    if (look.themed)
        Paint(*label, look.ink);
    else
        label->SetColor(Palette::Get(look.ink, ThemeMode::Light));
    return label;
}

Platform::Text* TextRow(GameObject& card, const std::string& name, float top, float height, std::string text,
                        const TextLook& look) {
    return Label(*Row(card, name, top, {Layout::CardContentWidth, height}), std::move(text), look);
}

Platform::Image* Surface(GameObject& object, PaletteToken token, float radius) {
    return AddImage(object, Sprite::RoundedRect(radius), token);
}

// The corner radius follows the size, so a tile of 100 gets a radius of 20 and tiles of different
// sizes look alike. The inset narrows the number's box on all four sides, which makes a long
// number shrink sooner.
GameObject* NumberTile(GameObject& row, const std::string& name, float x, float size,
                       const std::string& number, PaletteToken fill, const TextLook& look, float inset) {
    GameObject* tile = Placed(row, name, {0.5f, 0.5f}, {x, 0.0f}, {size, size});
    Surface(*tile, fill, size / 5.0f);
    Label(*Filled(*tile, "Number", inset, inset, inset, inset), number, look);
    return tile;
}

PaletteToken FillOf(ButtonKind kind) {
    switch (kind) {
        case ButtonKind::Primary:
            return PaletteToken::AccentClassic;
        case ButtonKind::Secondary:
            return PaletteToken::SurfaceSunken;
        case ButtonKind::Danger:
            return PaletteToken::Danger;
        case ButtonKind::Plain:
            return PaletteToken::Surface;
    }
    // Reached only by a value outside the enumerators, which is then treated as Plain.
    return PaletteToken::Surface;
}

// Must stay in step with FillOf: the two kinds filled with a strong colour take the ink meant for
// accents, the others the normal ink.
PaletteToken InkOf(ButtonKind kind) {
    return kind == ButtonKind::Primary || kind == ButtonKind::Danger ? PaletteToken::InkOnAccent
                                                                     : PaletteToken::Ink;
}

namespace {

// A button on `object` drawn by `face` (on it or on a child).
Platform::Button* ButtonWithFace(GameObject& object, Platform::Image* face) {
    // The button component goes on the object itself while its tint goes to the face, which lets
    // IconButton use a touch area larger than what is drawn.
    auto* button = object.AddComponent<Platform::Button>();
    button->SetTargetGraphic(face);
    // Unavailable reads as faded, never as darker (pressed).
    Platform::ColorBlock colors = button->Colors();
    // White as the disabled tint leaves the face's own colour alone; the fading comes from the
    // behaviour added below, working on the canvas group.
    colors.disabled = Platform::Color::White();
    button->SetColors(colors);
    auto* look = object.AddComponent<Game::Behaviours::DisabledLookBehaviour>();
    look->_button = button;
    // Takes over a canvas group the object already has, so that a second one is not added beside
    // it.
    look->_group = object.GetComponent<Platform::CanvasGroup>()
                       ? object.GetComponent<Platform::CanvasGroup>()
                       : object.AddComponent<Platform::CanvasGroup>();
    return button;
}

}  // namespace

// The face is a raycast target here because it is also the area that takes the taps.
Platform::Button* MakeButton(GameObject& object, Sprite shape, PaletteToken fill) {
    return ButtonWithFace(object, AddImage(object, shape, fill, true));
}

// A radius of half the height turns the ends into half circles. With an empty caption no text
// object is made, which leaves the face free for content such as an IconCaption.
Platform::Button* WideButton(GameObject& card, const std::string& name, float top, const std::string& caption,
                             ButtonKind kind) {
    GameObject* object = Row(card, name, top, Layout::WideButtonSize);
    Platform::Button* button =
        MakeButton(*object, Sprite::RoundedRect(Layout::WideButtonSize.y / 2.0f), FillOf(kind));
    if (!caption.empty())
        Label(*Filled(*object, "Caption", Layout::ButtonCaptionInset, 0.0f, Layout::ButtonCaptionInset, 0.0f),
              caption, Strong(Layout::ButtonText, InkOf(kind)));
    return button;
}

// Several icons may share one name, as Gear and Settings do. An icon newly used on a button needs
// a case here, otherwise the button is given an empty spoken name.
std::string SpokenName(IconId icon) {
    switch (icon) {
        case IconId::Home:
            return "Home";
        case IconId::Close:
            return "Close";
        case IconId::Gear:
        case IconId::Settings:
            return "Settings";
        case IconId::Map:
            return "Progress map";
        case IconId::Shop:
            return "Shop";
        case IconId::Menu:
            return "Your moves";
        case IconId::Hint:
            return "Hint";
        case IconId::Skip:
            return "Skip";
        case IconId::Help:
            return "How to play";
        default:
            return "";
    }
}

// A size of at least the minimum touch target gives one object that is both face and touch area; a
// smaller one gets a separate pad. Both the button and the pad are placed by their centre, so the
// visible circle lands on the same spot either way, and the glyph is half the circle's size.
Platform::Button* IconButton(GameObject& parent, const std::string& name, IconId icon, Vector2 anchor,
                             Vector2 position, float size, PaletteToken fill, PaletteToken ink) {
    if (size >= Layout::MinTouchTarget) {
        GameObject* object = Placed(parent, name, anchor, position, {size, size});
        Platform::Button* button = MakeButton(*object, Sprite::Circle(), fill);
        button->SetSpokenName(SpokenName(icon));
        Icon(*object, "Icon", icon, {0.5f, 0.5f}, {0.0f, 0.0f}, size / 2.0f, ink);
        return button;
    }
    // A small face on an invisible pad the size of a thumb: the pad takes the taps.
    const float pad = Layout::MinTouchTarget;
    // Named and returned as the button, so a caller that measures this object gets the pad's size
    // and not that of the visible face.
    GameObject* object = Placed(parent, name, anchor, position, {pad, pad});
    // Clear but still a raycast target: the image exists only to catch taps around the face.
    auto* hit = object->AddComponent<Platform::Image>(Sprite::Rectangle(), Platform::Color::Clear());
    hit->SetRaycastTarget(true);
    GameObject* faceObject = Placed(*object, "Face", {0.5f, 0.5f}, {0.0f, 0.0f}, {size, size});
    // Only the face is tinted by the button's states; the pad stays clear.
    Platform::Button* button = ButtonWithFace(*object, AddImage(*faceObject, Sprite::Circle(), fill, true));
    button->SetSpokenName(SpokenName(icon));
    Icon(*object, "Icon", icon, {0.5f, 0.5f}, {0.0f, 0.0f}, size / 2.0f, ink);
    return button;
}

// The offsets are fixed for a 72 wide icon and a 300 wide caption: the icon spans -186 to -114 and
// the caption box -110 to 190, so the pair is about centred on the parent. The caption text is
// centred within its box, so a short one stands further from the icon.
IconCaptionParts IconCaption(GameObject& parent, const std::string& name, IconId icon, PaletteToken iconInk,
                             const std::string& caption, PaletteToken ink) {
    IconCaptionParts parts;
    parts.Root = Filled(parent, name);
    parts.Icon = Kit::Icon(*parts.Root, "Icon", icon, {0.5f, 0.5f}, {-150.0f, 0.0f}, 72.0f, iconInk);
    parts.Caption = Label(*Placed(*parts.Root, "Caption", {0.5f, 0.5f}, {40.0f, 0.0f}, {300.0f, 100.0f}),
                          caption, Strong(Layout::ButtonText, ink));
    return parts;
}

// Returns the images from left to right, in the order of their index; a count of 0 gives an empty
// list. They are not painted here, since LightStars supplies the lit and unlit pictures with their
// colours.
std::vector<Platform::Image*> StarRow(GameObject& row, int count, float size, float pitch) {
    std::vector<Platform::Image*> stars;
    const Sprite shape = Sprite::StarShape();
    for (int i = 0; i < count; ++i) {
        // Measured from the middle of the row: with a pitch of 100, three stars stand at -100, 0
        // and 100, and four at -150, -50, 50 and 150.
        const float x = pitch * (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f);
        GameObject* star = Placed(row, "Star" + std::to_string(i), {0.5f, 0.5f}, {x, 0.0f}, {size, size});
        auto* image = star->AddComponent<Platform::Image>(shape);
        image->SetRaycastTarget(false);
        stars.push_back(image);
    }
    return stars;
}

Sprite UnlitStarShape(float size) {
    // Thick enough to read as a star at the smallest row's size.
    constexpr float kOutlineShare = 0.09f;
    // The line grows with the star, so a star of 100 gets an outline of 9 and the proportions hold
    // at other sizes.
    return Sprite::StarOutlineShape(size * kOutlineShare);
}

// Pass the size used for the StarRow, because the unlit outline's thickness depends on it. Only
// the gold gets a set of themes; the unlit colour is one constant for all looks.
void LightStars(Game::Behaviours::StarLightingBehaviour& stars, float size) {
    stars._activeSprite =
        ThemeSprite(Sprite::StarShape(), Palette::Get(PaletteToken::Gold, ThemeMode::Light));
    stars._inactiveSprite = ThemeSprite(UnlitStarShape(size), Game::Presentation::kUnlitStar);
    auto* paint = stars.gameObject().AddComponent<Game::Behaviours::StarPaintBehaviour>();
    paint->_lighting = &stars;
    paint->_themes = Palette::Themes(PaletteToken::Gold);
}

// Everything is measured in shares of the height. A pill of 240 by 80 has a 52 icon centred at 40,
// spanning 14 to 66, and a text box from 76.8 to 226.4, which leaves 13.6 free at the right end.
// The width must exceed 1.13 times the height, or no room is left for the text.
CounterPillParts CounterPill(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position,
                             Vector2 size, const PillLook& look) {
    CounterPillParts parts;
    parts.Root = Placed(parent, name, anchor, position, size);
    Surface(*parts.Root, look.fill, size.y / 2.0f);
    parts.Icon = Icon(*parts.Root, look.iconName, look.icon, {0.0f, 0.5f}, {size.y / 2.0f, 0.0f},
                      size.y * 0.65f, look.iconInk);
    GameObject* textObject = Placed(*parts.Root, look.textName, {0.0f, 0.5f}, {size.y * 0.96f, 0.0f},
                                    {size.x - size.y * 1.13f, size.y * 0.7f}, {0.0f, 0.5f});
    parts.Text =
        Label(*textObject, "0", {.size = look.textSize, .bold = true, .align = Platform::TextAlign::Left});
    return parts;
}

namespace {

// The four sizes belong together: a 76 knob moved 36 off centre reaches 74 of the track's half
// width of 84, leaving a gap of 10, the same as above and below it in the 96 high track. Change
// one and the others need checking.
constexpr Vector2 kTrackSize{168.0f, 96.0f};
constexpr float kHandleSize = 76.0f;
constexpr float kHandleTravel = 36.0f;
constexpr Vector2 kSwitchRowSize{784.0f, 160.0f};

ThemeSprite Painted(Sprite sprite, PaletteToken token, ThemeMode mode, int theme) {
    return {sprite, Palette::Get(token, mode, theme)};
}

// The switch's pictures: an accent track when on, a quiet one when off, a
// light knob, and the function icons in ink (on) or muted (off).
std::vector<ToggleThemeIconData> SwitchLooks(IconId onIcon, IconId offIcon) {
    // Yields one entry per palette in theme order, so an entry's index is its theme number. Each
    // holds six pictures in a light and a dark version.
    const Sprite track = Sprite::RoundedRect(kTrackSize.y / 2.0f);
    const Sprite knob = Sprite::Circle();
    std::vector<ToggleThemeIconData> looks;
    for (int theme = 0; theme < Palette::kPaletteCount; ++theme) {
        ToggleThemeIconData d;
        for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
            // Each conditional below picks the field to assign to, so the light and dark halves
            // share one list of roles.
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

// Differs from Icon in adding no colour switcher: the looks table given to ToggleExtension_Theme
// already carries these icons' colours for each theme and mode.
Platform::Image* Glyph(GameObject& parent, const std::string& name, IconId icon, float size) {
    auto* image = Placed(parent, name, {0.5f, 0.5f}, {0.0f, 0.0f}, {size, size})
                      ->AddComponent<Platform::Image>(Sprite::FromIcon(icon));
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace

// Creates the row's pictures first, then the toggle, then three extensions that refer to both: one
// for theme pictures, one for the knob's position and one for the state text. Across the 784 wide
// row the badge covers 40 to 136, the caption 168 to 436, the state 460 to 560 and the track 584
// to 752, so widening one means moving its neighbours.
Platform::Toggle* SwitchRow(GameObject& card, const std::string& name, const std::string& caption, float top,
                            IconId onIcon, IconId offIcon) {
    GameObject* row = Row(card, name, top, kSwitchRowSize);
    // The one image in the row made a raycast target; it spans the full row, and the toggle uses
    // it as its target graphic.
    Platform::Image* rowBackground =
        AddImage(*row, Sprite::RoundedRect(Layout::CardRowRadius), PaletteToken::SurfaceSunken, true);

    GameObject* badge = Placed(*row, "Badge", {0.0f, 0.5f}, {88.0f, 0.0f}, {96.0f, 96.0f});
    AddImage(*badge, Sprite::Circle(), PaletteToken::Surface);
    // Both glyphs lie on the same spot of the badge; they become the toggle's on and off graphics
    // below.
    Platform::Image* onIconImage = Glyph(*badge, "OnIcon", onIcon, 58.0f);
    Platform::Image* offIconImage = Glyph(*badge, "OffIcon", offIcon, 58.0f);

    // Caption, state and track each keep a gap to the next, so a long caption never meets "OFF".
    // Two lines of room, so a long caption at a large text size wraps before it shrinks.
    Label(*Placed(*row, "Caption", {0.0f, 0.5f}, {168.0f, 0.0f}, {268.0f, 136.0f}, {0.0f, 0.5f}), caption,
          {.size = Layout::BodyText, .align = Platform::TextAlign::Left, .wrap = true});
    Platform::Text* stateText =
        Label(*Placed(*row, "State", {1.0f, 0.5f}, {-224.0f, 0.0f}, {100.0f, 60.0f}, {1.0f, 0.5f}), "ON",
              {.size = 38.0f, .bold = true, .ink = PaletteToken::Muted, .align = Platform::TextAlign::Right});

    // Anchored to the right edge and placed by its centre, hence half the track's width on top of
    // the 32 margin.
    GameObject* track = Placed(*row, "Track", {1.0f, 0.5f}, {-32.0f - kTrackSize.x / 2.0f, 0.0f}, kTrackSize);
    auto* trackImage = track->AddComponent<Platform::Image>(Sprite::RoundedRect(kTrackSize.y / 2.0f));
    trackImage->SetRaycastTarget(false);
    trackImage->SetPreserveAspect(false);
    // The two points draw nothing; they mark where the knob belongs when on and when off.
    GameObject* onPoint =
        Placed(*track, "OnPoint", {0.5f, 0.5f}, {kHandleTravel, 0.0f}, {kHandleSize, kHandleSize});
    GameObject* offPoint =
        Placed(*track, "OffPoint", {0.5f, 0.5f}, {-kHandleTravel, 0.0f}, {kHandleSize, kHandleSize});
    // Starts at the on position, to agree with the "ON" text and the toggle's initial state.
    GameObject* handle =
        Placed(*track, "Handle", {0.5f, 0.5f}, {kHandleTravel, 0.0f}, {kHandleSize, kHandleSize});
    auto* handleImage = handle->AddComponent<Platform::Image>(Sprite::Circle());
    handleImage->SetRaycastTarget(false);

    auto* toggle = row->AddComponent<Platform::Toggle>();
    toggle->SetTargetGraphic(rowBackground);
    toggle->SetOnGraphic(onIconImage);
    toggle->SetOffGraphic(offIconImage);
    // Sets the starting state without notifying listeners, so building a row does not count as a
    // switch by the player. The caller still has to set the real value.
    toggle->SetIsOnWithoutNotify(true);

    // Gets its toggle, images and table before SwitchTheme is called on it, since that call has to
    // find them in place.
    auto* look = row->AddComponent<Game::Behaviours::ToggleExtension_Theme>();
    look->SetToggle(toggle);
    look->SetBackground(trackImage);
    look->SetHandle(handleImage);
    look->SetOnIcon(onIconImage);
    look->SetOffIcon(offIconImage);
    look->SetThemes(SwitchLooks(onIcon, offIcon));
    // The scene's look before any controller speaks: light, on.
    look->SwitchTheme(0, ThemeMode::Light);

    // Given the knob's object and not its image: this extension deals with position, while the
    // theme extension deals with the picture.
    auto* handleMover = row->AddComponent<Game::Behaviours::ToggleExtension_Handle>();
    handleMover->SetToggle(toggle);
    handleMover->SetHandle(handle);
    handleMover->SetOnPoint(onPoint);
    handleMover->SetOffPoint(offPoint);

    auto* stateLabel = row->AddComponent<Game::Behaviours::ToggleExtension_StateText>();
    stateLabel->SetToggle(toggle);
    stateLabel->SetText(stateText);
    return toggle;
}

}  // namespace App::Kit
