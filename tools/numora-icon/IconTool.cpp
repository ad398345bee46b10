// Draws the application icon with the game's own renderer, one PNG per size:
//   numora-icon OUTPUT_DIR SIZE...   writes OUTPUT_DIR/SIZExSIZE/numora.png
// Run by the build, so the icons the package installs need no image files.

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "platform/math/Color.h"
#include "platform/render/Canvas.h"
#include "platform/render/Offscreen.h"
#include "platform/render/TextStyle.h"

namespace {

using Platform::Color;
using Platform::Rect;
using Platform::Vector2;

constexpr float kDesign = 512.0f;

// A number tile on the game's blue, a plus sign and a gold star: the board in one glance.
void DrawIcon(Platform::Canvas& canvas) {
    const Color blue = Color::FromHex("#3D7BFD");
    const Color ink = Color::FromHex("#1F2430");
    const Color gold = Color::FromHex("#F5B700");
    // Square to the edges: the icon files carry no transparency.
    canvas.FillRect({0.0f, 0.0f, kDesign, kDesign}, blue);
    canvas.FillRoundedRect({96.0f, 112.0f, 320.0f, 320.0f}, 72.0f, Color::White());
    Platform::TextStyle style;
    style.size = 250.0f;
    style.bold = true;
    style.align = Platform::TextAlign::Center;
    style.valign = Platform::TextVAlign::Middle;
    canvas.DrawText("+", {96.0f, 112.0f, 320.0f, 300.0f}, style, ink);
    canvas.FillStar({398.0f, 118.0f}, 78.0f, 5, 0.45f, gold);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: numora-icon OUTPUT_DIR SIZE...\n";
        return 2;
    }
    const std::filesystem::path out = argv[1];
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 16 || size > 1024) {
            std::cerr << "numora-icon: a size is 16 to 1024 pixels, not " << argv[i] << "\n";
            return 2;
        }
        Platform::Offscreen display({size, size}, {kDesign, kDesign});
        display.BeginFrame(Color::Clear());
        DrawIcon(display.Canvas());
        display.EndFrame();
        const std::filesystem::path dir = out / (std::to_string(size) + "x" + std::to_string(size));
        std::filesystem::create_directories(dir);
        if (!display.Screenshot((dir / "numora.png").string())) return 1;
    }
    return 0;
}
