/*
 * Collects the colour switchers of the given graphics into one new component on the card.
 */
#include "app/assembly/popups/ModeAccents.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "presentation/themes/ThemeExtension_ColorSwitcher.h"
#include "rewards/ResultPopupFrameModeSwitchBehaviour.h"

namespace App {

using Game::Behaviours::ResultPopupFrameModeSwitchBehaviour;
using Game::Behaviours::ThemeExtension_ColorSwitcher;

ResultPopupFrameModeSwitchBehaviour* ModeAccents(Platform::GameObject& card,
                                                 std::initializer_list<Platform::Graphic*> painted) {
    auto* accents = card.AddComponent<ResultPopupFrameModeSwitchBehaviour>();
    // Null graphics and those without a switcher are skipped silently, so an accent that fails to
    // change may never have been listed. Switchers must already exist when this runs.
    for (Platform::Graphic* graphic : painted)
        if (auto* switcher =
                graphic ? graphic->gameObject().GetComponent<ThemeExtension_ColorSwitcher>() : nullptr)
            accents->_accentSwitchers.emplace_back(switcher);
    return accents;
}

}  // namespace App
