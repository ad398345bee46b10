#pragma once

#include <string>

#include "platform/engine/GameObject.h"

namespace Platform {
class Text;
}

namespace Platform::Ads {
class TestAdOverlay;
}

namespace App {

// What a full-screen test ad is made of: the root (named after the ad,
// built closed) that covers the screen, takes every touch and stops the
// game while it shows; an "Ad" mark and AdCloseButton (also Escape, once it
// shows) at the top; the creative, a card in the middle; the countdown text
// and the line that says what is shown, by whom. The overlay drives them.
struct TestAdFrame {
    Platform::GameObject* Root = nullptr;
    Platform::GameObject* Creative = nullptr;
    Platform::Text* Countdown = nullptr;
    Platform::Ads::TestAdOverlay* Overlay = nullptr;

    // `countdownInCreative`: the countdown is the creative's headline (a
    // rewarded ad), else a small line beside the close button.
    static TestAdFrame Build(Platform::GameObject& layer, const std::string& name,
                             const std::string& headline, bool countdownInCreative);
};

}  // namespace App
