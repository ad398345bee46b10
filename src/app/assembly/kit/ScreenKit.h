#pragma once

#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/render/Icon.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextStyle.h"
#include "presentation/themes/LayoutTokens.h"
#include "presentation/themes/Palette.h"

namespace Platform {
class Button;
class GameObject;
class Graphic;
class Image;
class Text;
class Toggle;
}  // namespace Platform

namespace Game::Behaviours {
class StarLightingBehaviour;
}

// The widgets every screen is built from. Each makes plain engine objects
// painted with palette roles (restyled by the theme controller from then on)
// and returns them for the caller to wire; none keeps state.
namespace App::Kit {

using Game::Presentation::PaletteToken;
using Platform::Vector2;

// ---- placing ----
// A child at the parent's origin, for the caller to place.
Platform::GameObject* Child(Platform::GameObject& parent, const std::string& name);
// A child filling the parent, less the insets.
Platform::GameObject* Filled(Platform::GameObject& parent, const std::string& name, float left = 0.0f,
                             float top = 0.0f, float right = 0.0f, float bottom = 0.0f);
// A child of `size` whose pivot sits at `position` from the `anchor` point of the parent.
Platform::GameObject* Placed(Platform::GameObject& parent, const std::string& name, Vector2 anchor,
                             Vector2 position, Vector2 size, Vector2 pivot = {0.5f, 0.5f});
// A child whose top edge sits `top` below the top of the parent, centred across (cards are built of rows).
Platform::GameObject* Row(Platform::GameObject& parent, const std::string& name, float top, Vector2 size,
                          float x = 0.0f);
// A full-width child as tall as the design, centred up and down in the parent's safe area:
// content laid out by `Row` on the design height shares a taller window's spare height above and below.
Platform::GameObject* CentredContent(Platform::GameObject& parent, const std::string& name);

// ---- painting ----
// Paints a graphic with a palette role, in the light look now and in the
// look the theme controller announces from then on.
void Paint(Platform::Graphic& graphic, PaletteToken token);
// An image of a sprite in a palette role; rounded rectangles fill their rect,
// everything else keeps its aspect. No raycast unless asked.
Platform::Image* AddImage(Platform::GameObject& object, Platform::Sprite sprite, PaletteToken token,
                          bool raycast = false);
// An icon glyph of `size` placed in the parent.
Platform::Image* Icon(Platform::GameObject& parent, const std::string& name, Platform::IconId icon,
                      Vector2 anchor, Vector2 position, float size, PaletteToken token);

// ---- text ----
struct TextLook {
    float size = Game::Presentation::Layout::BodyText;
    bool bold = false;
    PaletteToken ink = PaletteToken::Ink;
    Platform::TextAlign align = Platform::TextAlign::Center;
    bool wrap = false;
    // false: coloured once in the light look, for a component that recolours it itself.
    bool themed = true;
    // The smallest it may shrink to fit its box, as a share of its size.
    float fitFloor = Game::Presentation::Layout::TextFitFloor;
};
TextLook Title();
TextLook Body(float size = Game::Presentation::Layout::BodyText);
TextLook Caption();
TextLook Strong(float size, PaletteToken ink = PaletteToken::Ink);
// A text on the object that shrinks (to the kit's floor) rather than overflow its box.
Platform::Text* Label(Platform::GameObject& object, std::string text, const TextLook& look);
// A row of a card holding one text, the card's content width across.
Platform::Text* TextRow(Platform::GameObject& card, const std::string& name, float top, float height,
                        std::string text, const TextLook& look);

// ---- surfaces and buttons ----
// A card: a rounded surface filling the object.
Platform::Image* Surface(Platform::GameObject& object, PaletteToken token = PaletteToken::Surface,
                         float radius = Game::Presentation::Layout::CardRadius);
// A square number tile centred at x on a row, rounded as the board's tiles
// are; the number keeps `inset` from the edges.
Platform::GameObject* NumberTile(Platform::GameObject& row, const std::string& name, float x, float size,
                                 const std::string& number, PaletteToken fill, const TextLook& look,
                                 float inset = 0.0f);

enum class ButtonKind { Primary, Secondary, Danger, Plain };
PaletteToken FillOf(ButtonKind kind);
PaletteToken InkOf(ButtonKind kind);
// Makes the object a button with a face of `shape` in `fill`.
Platform::Button* MakeButton(Platform::GameObject& object, Platform::Sprite shape, PaletteToken fill);
// A wide rounded button with a centred caption (none when empty), a row of a card.
Platform::Button* WideButton(Platform::GameObject& card, const std::string& name, float top,
                             const std::string& caption, ButtonKind kind);
// What a screen reader calls a button that shows only this icon; empty for
// icons that are not buttons of their own.
std::string SpokenName(Platform::IconId icon);
// A round button holding an icon glyph, named for a screen reader by it.
Platform::Button* IconButton(Platform::GameObject& parent, const std::string& name, Platform::IconId icon,
                             Vector2 anchor, Vector2 position,
                             float size = Game::Presentation::Layout::IconButtonSize,
                             PaletteToken fill = PaletteToken::SurfaceSunken,
                             PaletteToken ink = PaletteToken::Ink);
// An icon followed by a caption, centred together in the parent (a button or a row).
struct IconCaptionParts {
    Platform::GameObject* Root = nullptr;
    Platform::Image* Icon = nullptr;
    Platform::Text* Caption = nullptr;
};
IconCaptionParts IconCaption(Platform::GameObject& parent, const std::string& name, Platform::IconId icon,
                             PaletteToken iconInk, const std::string& caption, PaletteToken ink);

// ---- rows of things ----
// `count` star images in a row ("Star0".."Star3"), `pitch` apart, centred on the row.
std::vector<Platform::Image*> StarRow(Platform::GameObject& row, int count, float size, float pitch);
// The unlit star: an outline of a star `size` across, so lit and unlit differ in shape, not only colour.
Platform::Sprite UnlitStarShape(float size);
// A star row's pictures: lit stars filled in the look's gold, unlit ones a grey outline.
void LightStars(Game::Behaviours::StarLightingBehaviour& stars, float size);
// A counter in a pill: an icon then a number ("0"), left-aligned after it.
struct PillLook {
    Platform::IconId icon = Platform::IconId::Coin;
    PaletteToken iconInk = PaletteToken::Gold;
    std::string iconName = "Icon";
    std::string textName = "Text";
    float textSize = 44.0f;
    PaletteToken fill = PaletteToken::Surface;
};
struct CounterPillParts {
    Platform::GameObject* Root = nullptr;
    Platform::Image* Icon = nullptr;
    Platform::Text* Text = nullptr;
};
CounterPillParts CounterPill(Platform::GameObject& parent, const std::string& name, Vector2 anchor,
                             Vector2 position, Vector2 size, const PillLook& look);
// A settings row that is one switch: icon badge, caption, ON/OFF and the
// sliding track; a tap anywhere on it switches.
Platform::Toggle* SwitchRow(Platform::GameObject& card, const std::string& name, const std::string& caption,
                            float top, Platform::IconId onIcon, Platform::IconId offIcon);

}  // namespace App::Kit
