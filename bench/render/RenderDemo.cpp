// Draws every icon, shape and text style and writes a PNG:
//   render_demo [out.png] [width height] [dark|window]
// "window" draws into a real window (sized width x height points) for a few
// frames and screenshots it; otherwise everything happens offscreen.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/render/Offscreen.h"
#include "platform/render/Window.h"

using namespace Platform;

namespace {

// Draws from top to bottom at fixed coordinates laid out for a 1080 by 1920 canvas, so another
// size crops or leaves space instead of scaling. Below the icon grid, y is the running top of the
// next row, and each section adds its own height to it.
void DrawDemo(Canvas& k, bool dark) {
    const Color surface = Color::FromHex(dark ? "#1F232B" : "#FFFFFF");
    const Color ink = Color::FromHex(dark ? "#ECEFF4" : "#1F2430");
    const Color muted = Color::FromHex(dark ? "#8B93A1" : "#8A8F98");
    const Color accent = Color::FromHex(dark ? "#5B8FFF" : "#3D7BFD");
    const Color moves = Color::FromHex(dark ? "#3DCB7E" : "#2BAE66");
    const Color countdown = Color::FromHex(dark ? "#FFAE63" : "#F2994A");
    const Color danger = Color::FromHex(dark ? "#FF6369" : "#E5484D");
    const Color gold = Color::FromHex(dark ? "#FFC933" : "#F5B700");

    TextStyle caption;
    caption.size = 22;
    TextStyle fitCaption = caption;
    fitCaption.bestFit = true;
    fitCaption.minSize = 12;
    TextStyle title;
    title.size = 44;
    title.bold = true;
    title.align = TextAlign::Left;

    k.DrawText("Icons", {40, 20, 600, 60}, title, ink);
    // Every icon: large on a card, and small underneath to check legibility.
    const auto icons = AllIcons();
    // Seven columns of 150 start at 40, so the last card runs from 940 to 1078 and just fits a
    // width of 1080.
    const float cell = 150.0f;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        // Index 9, for example, is column 2 of row 1: x = 40 + 300 and y = 90 + 150.
        const float x = 40 + static_cast<float>(i % 7) * cell;
        const float y = 90 + static_cast<float>(i / 7) * cell;
        k.FillRoundedRect({x, y, cell - 12, cell - 12}, 24, surface);
        const Color tint = icons[i] == IconId::Coin || icons[i] == IconId::Star ? gold
                           : icons[i] == IconId::Flame                          ? countdown
                                                                                : ink;
        k.DrawIcon(icons[i], {x + 24, y + 8, 90, 90}, tint);
        k.DrawIcon(icons[i], {x + 8, y + 106, 22, 22}, tint);
        // The label starts at x + 32 and is cell - 44 = 106 wide, so it ends exactly at the card's
        // right edge; best fit lets long names go below 22, down to 12.
        k.DrawText(IconName(icons[i]), {x + 32, y + 104, cell - 44, 26}, fitCaption, muted);
    }

    // Leaves room for five icon rows, so up to 35 icons; a sixth row would run into this heading.
    // y starts at 850.
    float y = 90 + 5 * cell + 10;
    k.DrawText("Shapes", {40, y, 600, 60}, title, ink);
    y += 70;
    k.FillRoundedRect({40, y, 200, 200}, 40, accent);
    k.FillRoundedRect({260, y, 200, 200}, CornerRadii(80, 10, 80, 10), moves);
    k.StrokeRoundedRect({480, y, 200, 200}, 30, 8, danger);
    k.StrokeRoundedRect({500, y + 20, 160, 160}, 20, 1.0f, ink);
    k.FillCircle({800, y + 100}, 100, countdown);
    // The ring and the arc share the disc's centre and lie inside its radius of 100, so they have
    // to be drawn after it.
    k.FillRing({800, y + 100}, 70, 50, surface);
    k.StrokeArc({800, y + 100}, 85, 14, 30, 250, ink, LineCap::Round);
    k.FillStar({980, y + 100}, 80, 5, 0.45f, gold);
    k.FillStar({980, y + 100}, 30, 4, 0.3f, surface, 45);
    y += 220;
    // Radial and horizontal fills, rotation, translucency.
    for (int i = 0; i < 5; ++i) {
        const float x = 40 + static_cast<float>(i) * 140;
        // The faint full circle goes down first, so the unfilled part of the radial sprite above
        // it stays visible. The fills step through 0.1, 0.3, 0.5, 0.7 and 0.9.
        k.DrawSprite(Sprite::Circle(), {x, y, 120, 120}, accent.WithAlpha(0.25f));
        k.DrawSprite(Sprite::Circle(), {x, y, 120, 120}, accent,
                     ImageFill::Radial(0.2f * static_cast<float>(i + 1) - 0.1f));
    }
    k.DrawSprite(Sprite::FromIcon(IconId::Timer), {740, y, 120, 120}, ink, ImageFill::Radial(0.6f));
    k.DrawSprite(Sprite::RoundedRect(20), {880, y + 30, 160, 60}, muted.WithAlpha(0.3f));
    k.DrawSprite(Sprite::RoundedRect(20), {880, y + 30, 160, 60}, moves, ImageFill::Horizontal(0.65f));
    y += 150;
    for (int i = 0; i < 6; ++i) {
        const Vector2 c{110 + static_cast<float>(i) * 170, y + 90};
        // Each square turns about its own centre, by 0 to 75 degrees. Shape and icon are given in
        // unrotated coordinates around c, and the pop must come before the next push or the
        // rotations would add up.
        k.PushRotate(static_cast<float>(i) * 15.0f, c);
        k.FillRoundedRect({c.x - 70, c.y - 70, 140, 140}, 28, i % 2 ? surface : accent.WithAlpha(0.6f));
        k.DrawIcon(IconId::Coin, {c.x - 45, c.y - 45, 90, 90}, gold);
        k.PopTransform();
    }
    y += 200;
    const Vector2 zig[] = {{40, y + 60}, {140, y}, {240, y + 60}, {340, y}, {440, y + 60}};
    k.DrawPolyline(zig, 12, danger, LineCap::Round);
    k.DrawLine({480, y}, {700, y + 60}, 3, ink, LineCap::Butt);
    // Same slope as the line above but less than one unit thick, to show how very thin strokes
    // come out.
    k.DrawLine({480, y + 30}, {700, y + 90}, 0.6f, ink, LineCap::Butt);
    k.FillTriangle({740, y + 70}, {800, y - 10}, {860, y + 70}, moves);
    k.FillPie({960, y + 30}, 60, 0, 270, accent);
    y += 110;

    TextStyle body;
    body.size = 40;
    body.align = TextAlign::Left;
    // The signs outside ASCII are written as UTF-8 bytes, so they do not depend on the source
    // file's encoding. A hex escape takes in every hex digit that follows it, so the spaces after
    // them matter.
    k.DrawText("Target 347  1 2 3 4 5 6  + \xE2\x88\x92 \xC3\x97 \xC3\xB7", {40, y, 1000, 50}, body, ink);
    TextStyle fit;
    fit.bestFit = true;
    fit.size = 80;
    fit.minSize = 12;
    fit.bold = true;
    k.StrokeRoundedRect({40, y + 60, 300, 70}, 10, 2, muted);
    // The starting size of 80 is already more than the box height of 70, so the text has to
    // shrink; the outline shows the box it must stay in.
    k.DrawText("Best fit shrinks this", {40, y + 60, 300, 70}, fit, accent);
    TextStyle wrap;
    wrap.size = 28;
    wrap.wrap = true;
    wrap.align = TextAlign::Right;
    wrap.valign = TextVAlign::Top;
    k.StrokeRoundedRect({360, y + 60, 300, 120}, 10, 2, muted);
    // The text box is inset from the outline by 10 at the sides and 5 at top and bottom.
    k.DrawText("Wrapped text breaks at spaces and aligns right", {370, y + 65, 280, 110}, wrap, ink);
    // The pivot is the centre of the text box: 740 + 240 / 2 and y + 70 + 60 / 2.
    k.PushRotate(-12, {860, y + 100});
    k.DrawText("Rotated", {740, y + 70, 240, 60}, title, danger);
    k.PopTransform();
}

}  // namespace

int main(int argc, char** argv) {
    const std::string out = argc > 1 ? argv[1] : "/tmp/render_demo.png";
    Vector2Int size{1080, 1920};
    // Width and height count only as a pair, and the mode is the fourth argument, so choosing one
    // means giving the path and the size as well.
    if (argc > 3) size = {std::atoi(argv[2]), std::atoi(argv[3])};
    const std::string mode = argc > 4 ? argv[4] : "";
    const bool dark = mode == "dark";
    const Color background = Color::FromHex(dark ? "#14161B" : "#F6F3EE");

    std::unique_ptr<Display> display;
    if (mode == "window") {
        WindowOptions options;
        options.size = size;
        display = Window::Create(options);
    } else {
        display = std::make_unique<Offscreen>(size);
    }
    if (!display || !display->Valid()) return 1;
    // One frame is enough offscreen. A window gets 30, with events pumped before each so that the
    // window system can map and size it.
    for (int frame = 0; frame < (display->Headless() ? 1 : 30); ++frame) {
        SDL_PumpEvents();
        display->BeginFrame(background);
        DrawDemo(display->Canvas(), dark);
        display->EndFrame();
    }
    const bool ok = display->Screenshot(out);
    // Reported in pixels, which on a scaled display can differ from the points asked for.
    const Vector2Int pixels = display->OutputSize();
    std::printf("%s %s (%dx%d)\n", ok ? "wrote" : "failed", out.c_str(), pixels.x, pixels.y);
    return ok ? 0 : 1;
}
