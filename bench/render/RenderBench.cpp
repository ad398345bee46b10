// Frame cost of the software path at the headless size (540x960).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/render/Offscreen.h"

using namespace Platform;

namespace {

const Color Background = Color::FromHex("#F6F3EE");
const Color Surface = Color::FromHex("#FFFFFF");
const Color Ink = Color::FromHex("#1F2430");
const Color Muted = Color::FromHex("#8A8F98");
const Color Accent = Color::FromHex("#3D7BFD");
const Color Gold = Color::FromHex("#F5B700");

// Roughly the playing screen: bars, target card, six tiles, four operators,
// an action row, a banner, sparkles and a burst of flying coins.
void PlayingScreen(Canvas& k, int frame) {
    // Coordinates are layout units on a 1080 x 1920 page: the last bar starts at 1840 and is 80
    // high. Later shapes are drawn over earlier ones, so the order of the calls matters.
    TextStyle label;
    label.size = 40;
    TextStyle number;
    number.size = 120;
    number.bold = true;
    TextStyle caption;
    caption.size = 30;
    caption.bestFit = true;
    caption.minSize = 16;

    // Top bar: coin counter, menu, settings.
    k.FillRect({0, 0, 1080, 160}, Surface);
    k.FillRoundedRect({360, 40, 360, 84}, 42, Background);
    k.DrawIcon(IconId::Coin, {372, 48, 68, 68}, Gold);
    // The counter runs from 1200 to 1249 and starts over, so the text changes every frame but only
    // among fifty strings.
    k.DrawText(std::to_string(1200 + frame % 50), {450, 40, 240, 84}, label, Ink);
    k.DrawIcon(IconId::Menu, {40, 48, 68, 68}, Ink);
    k.DrawIcon(IconId::Settings, {972, 48, 68, 68}, Ink);
    // Mode strip.
    for (int i = 0; i < 3; ++i) {
        // The pills start at 60, 390 and 720 and are 300 wide, which leaves gaps of 30.
        const Rect pill{60.0f + i * 330.0f, 180, 300, 80};
        k.FillRoundedRect(pill, 40, i == 0 ? Accent : Surface);
        k.DrawText(i == 0 ? "Classic" : (i == 1 ? "Moves" : "Countdown"), pill, caption,
                   i == 0 ? Surface : Muted);
    }
    // Target card with its rim and the star preview.
    k.FillRoundedRect({140, 290, 800, 320}, 48, Surface);
    k.StrokeRoundedRect({140, 290, 800, 320}, 48, 6, Accent);
    k.DrawText("347", {140, 300, 800, 220}, number, Ink);
    for (int i = 0; i < 4; ++i)
        k.DrawIcon(IconId::Star, {380.0f + i * 90.0f, 520, 70, 70}, i < 3 ? Gold : Muted);
    // Six number tiles.
    const int digits[6] = {3, 7, 25, 50, 100, 9};
    for (int i = 0; i < 6; ++i) {
        // Column is i % 3 and row is i / 3 in whole numbers. Tile 4 is column 1, row 1, at x = 124
        // + 296 = 420 and y = 680 + 328 = 1008.
        const Rect tile{124.0f + (i % 3) * 296.0f, 680.0f + (i / 3) * 328.0f, 280, 280};
        // The faint copy, 10 units lower, is drawn first so that the tile covers all but its lower
        // edge.
        k.FillRoundedRect({tile.x, tile.y + 10, tile.width, tile.height}, 56, Ink.WithAlpha(0.08f));
        k.FillRoundedRect(tile, 56, i == 1 ? Accent : Surface);
        k.DrawText(std::to_string(digits[i]), tile, number, i == 1 ? Surface : Ink);
    }
    // Operators and the action row.
    const IconId operators[4] = {IconId::Plus, IconId::Minus, IconId::Multiply, IconId::Divide};
    for (int i = 0; i < 4; ++i) {
        const Vector2 c{175.0f + i * 243.0f, 1430};
        k.FillCircle(c, 90, Surface);
        // Half the icon's 90 units is taken off on both axes to centre it on the disc.
        k.DrawIcon(operators[i], {c.x - 45, c.y - 45, 90, 90}, Accent);
    }
    const IconId actions[4] = {IconId::Undo, IconId::Check, IconId::Hint, IconId::Skip};
    const char* names[4] = {"Undo", "Submit", "Hint", "Skip"};
    for (int i = 0; i < 4; ++i) {
        const Rect button{60.0f + i * 250.0f, 1560, 220, 200};
        k.FillRoundedRect(button, 36, Surface);
        k.DrawIcon(actions[i], {button.x + 60, button.y + 20, 100, 100}, Ink);
        k.DrawText(names[i], {button.x, button.y + 130, button.width, 60}, caption, Muted);
        k.FillCircle({button.x + 200, button.y + 20}, 30, Gold);
        // The 60-unit box starts 30 left of and 30 above the centre of the gold disc, so the
        // digit's box is centred on the badge.
        k.DrawText("3", {button.x + 170, button.y - 10, 60, 60}, caption, Ink);
    }
    k.FillRect({0, 1840, 1080, 80}, Muted.WithAlpha(0.3f));
    // Sparkles and a burst of coins in flight, turning.
    for (int i = 0; i < 12; ++i) {
        // Opacity climbs from 0.5 for the first sparkle to 0.94 for the twelfth, staying below 1.
        k.FillStar({100.0f + i * 80.0f, 640}, 18, 4, 0.3f, Gold.WithAlpha(0.5f + 0.04f * i));
        // The remainders are taken in whole numbers and wrap the flight, keeping centres within x
        // 300 to 799 and y 900 to 1499. On frame 0 coin 1 is at (353, 997), and a frame later at
        // (360, 1008).
        const Vector2 c{300.0f + (i * 53 + frame * 7) % 500, 900.0f + (i * 97 + frame * 11) % 600};
        // Turning about the coin's own centre spins it in place. Each push needs its pop, or the
        // turn would carry over to the next coin and whatever is drawn after it.
        k.PushRotate(static_cast<float>(frame * 6 + i * 30), c);
        k.DrawIcon(IconId::Coin, {c.x - 36, c.y - 36, 72, 72}, Gold);
        k.PopTransform();
    }
}

void BM_PlayingScreen(benchmark::State& state) {
    // Created once, outside the loop, so only drawing is timed.
    Offscreen screen(Offscreen::DefaultSize);
    int frame = 0;
    for (auto _ : state) {
        screen.BeginFrame(Background);
        // The frame number moves on each time, so coins and counter differ from the frame before,
        // as in play.
        PlayingScreen(screen.Canvas(), frame++);
        screen.EndFrame();
    }
    // Read after the loop, when the last frame has ended.
    state.counters["triangles"] = screen.Canvas().FrameStats().triangles;
    state.counters["texts"] = screen.Canvas().FrameStats().texts;
}
BENCHMARK(BM_PlayingScreen)->Unit(benchmark::kMillisecond);

// Hundreds of small shapes: the tessellation and batching cost.
void BM_ManySmallShapes(benchmark::State& state) {
    Offscreen screen(Offscreen::DefaultSize);
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        screen.BeginFrame(Background);
        Canvas& k = screen.Canvas();
        for (int i = 0; i < count; ++i) {
            // Fixed strides scatter the shapes without a random source, so every frame and every
            // run draws the same picture. Shape 30 lands at x = 1110 % 1000 = 110 and y = 1590.
            const float x = static_cast<float>((i * 37) % 1000), y = static_cast<float>((i * 53) % 1850);
            // The kinds alternate, so neighbours in the drawing order always differ; 300 shapes
            // make 75 of each.
            switch (i % 4) {
                case 0:
                    k.FillRoundedRect({x, y, 70, 50}, 14, Accent);
                    break;
                case 1:
                    k.FillCircle({x + 30, y + 30}, 28, Gold);
                    break;
                case 2:
                    k.FillStar({x + 30, y + 30}, 30, 5, 0.45f, Gold);
                    break;
                default:
                    k.DrawIcon(IconId::Gear, {x, y, 60, 60}, Ink);
                    break;
            }
        }
        screen.EndFrame();
    }
}
BENCHMARK(BM_ManySmallShapes)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

// A counter that changes every frame: one new line rendered each time.
void BM_ChangingText(benchmark::State& state) {
    Offscreen screen(Offscreen::DefaultSize);
    TextStyle style;
    style.size = 60;
    // Declared outside the loop so the number keeps growing and no frame can reuse the text of an
    // earlier one, unlike the fifty-step counter of the playing screen.
    int value = 0;
    for (auto _ : state) {
        screen.BeginFrame(Background);
        screen.Canvas().DrawText(std::to_string(value++), {0, 0, 1080, 200}, style, Ink);
        screen.EndFrame();
    }
}
BENCHMARK(BM_ChangingText)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
