#pragma once

#include "platform/math/Vector2.h"

// The measures every screen is laid out with, in design units of the canvas
// (y grows downwards from the top). The canvas is the 1080x1920 portrait
// reference grown to the window's shape, so it is never narrower than 1080 nor
// shorter than 1920; bands anchor to its edges, cards to its centre. Screens
// take their bands, cards, buttons and gaps from here, never from another
// screen's objects, so one change moves every screen together.
namespace Game::Presentation::Layout {

// Bands, top to bottom.
inline constexpr float TopBarHeight = 160.0f;
inline constexpr float ModeStripTop = TopBarHeight;
inline constexpr float ModeStripHeight = 100.0f;
inline constexpr float BannerHeight = 80.0f;

// The playing screen's areas, each laid out on its own and placed by the
// screen's arrangement. Portrait, top to bottom under the mode strip: the
// target card with its star preview, the board (six tiles, four operators),
// the actions (undo, submit, boosters and their prices) over the banner; on a
// taller canvas the room left over goes in equal shares above, between and
// below the first two. Landscape: the target area over the mode strip in one
// column, the board over the actions in the other, drawn larger to the height.
inline constexpr float PlayAreaTop = ModeStripTop + ModeStripHeight;
inline constexpr Platform::Vector2 TargetAreaSize{1080.0f, 440.0f};
inline constexpr Platform::Vector2 BoardAreaSize{1080.0f, 900.0f};
inline constexpr Platform::Vector2 ActionAreaSize{1080.0f, 240.0f};
inline constexpr float LandscapeBoardScale = 1.3f;

// Round icon buttons of the bars (home, settings, map, shop) and their glyphs.
inline constexpr float IconButtonSize = 112.0f;
inline constexpr float IconGlyphSize = 56.0f;
// The smallest a tap target may be: 44 points on a phone 450 points across.
inline constexpr float MinTouchTarget = 106.0f;
// Centre of a bar's outermost button from the screen's edge.
inline constexpr float BarEdgeInset = 100.0f;
inline constexpr float BarGap = 34.0f;
// The app bar keeps the right end of the top bar for its settings button: a
// screen's own bar items end this far from the right edge.
inline constexpr float BarTrailingReserve = BarEdgeInset + IconButtonSize / 2.0f + BarGap;

// Cards (popups, panels) and what sits on them.
inline constexpr float CardWidth = 880.0f;
inline constexpr float CardRadius = 56.0f;
inline constexpr float CardContentWidth = CardWidth - 120.0f;
inline constexpr float CardRowRadius = 40.0f;
inline constexpr float CardTitleTop = 110.0f;
inline constexpr float CardTitleHeight = 100.0f;
inline constexpr float CardCloseInset = 96.0f;  // centre of a card's close button from its top-right corner
inline constexpr Platform::Vector2 WideButtonSize{640.0f, 150.0f};
inline constexpr float ButtonCaptionInset = 40.0f;
inline constexpr float ButtonRowPitch = 180.0f;  // top to top of stacked wide buttons

// Pills and counters in the bars.
inline constexpr Platform::Vector2 CounterPillSize{220.0f, 92.0f};

// Gaps.
inline constexpr float Gap = 24.0f;
inline constexpr float GapLarge = 48.0f;

// Type sizes.
inline constexpr float TitleText = 68.0f;
inline constexpr float BodyText = 50.0f;
inline constexpr float ButtonText = 56.0f;
inline constexpr float CaptionText = 40.0f;
// The smallest a text may shrink to fit its box, as a share of its size.
inline constexpr float TextFitFloor = 0.5f;

}  // namespace Game::Presentation::Layout
