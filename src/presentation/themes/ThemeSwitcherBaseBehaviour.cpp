#include "presentation/themes/ThemeSwitcherBaseBehaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "presentation/themes/ThemeController.h"

namespace Game::Behaviours {

void ThemeSwitcherBaseBehaviour::OnEnable() {
    Controllers::ThemeController* controller = Controllers::ThemeController::Instance();
    if (!controller) return;
    _updated = controller->Updated.Subscribe(this, &ThemeSwitcherBaseBehaviour::OnThemeUpdated);
    SwitchTheme(controller->Theme(), controller->Mode());
}

void ThemeSwitcherBaseBehaviour::OnDisable() {
    _updated.Disconnect();
}

void ThemeSwitcherBaseBehaviour::LogMissingEntry(int themeIndex) const {
    // Every themed element would say the same of a theme nothing knows: the
    // controller says it once a run.
    if (Controllers::ThemeController* controller = Controllers::ThemeController::Instance();
        controller && !controller->FirstReportOfMissingTheme(themeIndex))
        return;
    Platform::Log::Error("Theme " + std::to_string(themeIndex) + " has no entry on " + gameObject().Name() +
                         "; its look is kept");
}

}  // namespace Game::Behaviours
