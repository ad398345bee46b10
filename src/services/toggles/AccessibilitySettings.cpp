/*
 * Stores both settings in PlayerPrefs and passes them on to the static state of Text and
 * TweenManager. The setters write first and then apply, while Apply only puts into effect what is
 * already stored. A percentage outside kTextScales is replaced by the first step on reading and on
 * writing alike.
 */
#include "services/toggles/AccessibilitySettings.h"

#include <algorithm>

#include "platform/store/PlayerPrefs.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Graphic.h"

namespace Game::Controllers {

using Platform::PlayerPrefs;

Platform::Event<> AccessibilitySettings::TextScaleChanged;

namespace {
void ApplyTextScale(int percent) {
    const float scale = static_cast<float>(percent) / 100.0f;
    // Applying the scale already in force raises no event, so listeners hear only of real changes;
    // 125 percent becomes 1.25.
    if (scale == Platform::Text::SizeScale()) return;
    Platform::Text::SetSizeScale(scale);
    // Raised after the new scale is set, so listeners measure with it.
    AccessibilitySettings::TextScaleChanged.Raise();
}

bool IsStep(int percent) {
    return std::ranges::find(AccessibilitySettings::kTextScales, percent) !=
           AccessibilitySettings::kTextScales.end();
}
}  // namespace

int AccessibilitySettings::TextScale() {
    const int stored = PlayerPrefs::GetInt(kTextScaleKey, kTextScales.front());
    return IsStep(stored) ? stored : kTextScales.front();
}

void AccessibilitySettings::SetTextScale(int percent) {
    if (!IsStep(percent)) percent = kTextScales.front();
    PlayerPrefs::SetInt(kTextScaleKey, percent);
    ApplyTextScale(percent);
}

int AccessibilitySettings::NextTextScale(int percent) {
    const auto* it = std::ranges::find(kTextScales, percent);
    // The iterator advances only when the percentage was found. So 125 gives 150, while 150 and an
    // unlisted 110 both give 100.
    if (it == kTextScales.end() || ++it == kTextScales.end()) return kTextScales.front();
    return *it;
}

bool AccessibilitySettings::ReducedMotion() {
    return PlayerPrefs::GetInt(kReducedMotionKey, 0) == 1;
}

void AccessibilitySettings::SetReducedMotion(bool on) {
    PlayerPrefs::SetInt(kReducedMotionKey, on ? 1 : 0);
    Platform::TweenManager::SetReducedMotion(on);
}

void AccessibilitySettings::SetReducedMotionDefault(bool on) {
    // SetReducedMotion writes the key even for off, so a stored off also counts as a choice and a
    // second default changes nothing.
    if (!PlayerPrefs::HasKey(kReducedMotionKey)) SetReducedMotion(on);
}

void AccessibilitySettings::Apply() {
    ApplyTextScale(TextScale());
    Platform::TweenManager::SetReducedMotion(ReducedMotion());
}

}  // namespace Game::Controllers
