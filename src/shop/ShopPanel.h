#pragma once

#include <vector>

#include "platform/engine/ConnectionSet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "presentation/themes/ThemeIconData.h"
#include "presentation/themes/ThemeSwitcherBaseBehaviour.h"

namespace Platform {
class Button;
class Image;
class Text;
}  // namespace Platform

namespace Game::Behaviours {

// The booster shop: a panel of tabs (tab 0 the daily coins, tab 1 the
// booster packs) whose buttons follow the theme. Other screens open it on
// the tab the player needs.
class ShopPanel : public ThemeSwitcherBaseBehaviour {
public:
    // ---- set in the scene ----
    std::vector<Platform::Ref<Platform::GameObject>> _tabs;
    std::vector<Platform::Ref<Platform::Button>> _buttons;  // same order as the tabs
    std::vector<Platform::Ref<Platform::Text>> _buttonTexts;
    std::vector<HighlightableThemeIconData> _themes;  // per palette index
    int _activeButtonFontSize = 48;
    int _deactiveButtonFontSize = 40;
    Platform::Vector2 _activeButtonSize{360.0f, 120.0f};
    Platform::Vector2 _deactiveButtonSize{320.0f, 104.0f};
    Platform::Color _activeTextColor = Platform::Color::White();
    Platform::Color _deactiveTextColor = Platform::Color::Black();
    // ----

    // The shop of the scene, open or closed; null after the line "There is no
    // ShopPanel in scene" when it has none.
    static ShopPanel* Instance();

    int CurrentIndex() const { return _currentIndex; }
    // Opens the panel on tab `index` (an index without a tab keeps the current one).
    void Show(int index);
    // Opens it on the current tab.
    void Show() { Show(_currentIndex); }
    void OnToggleButtonClicked(int index);
    void SwitchTheme(int themeIndex, Controllers::ThemeMode mode) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // A tab button's look: selected or not, in the current theme and mode.
    void ApplyLook(size_t index, bool selected);

    int _currentIndex = 0;
    int _themeIndex = 0;
    Controllers::ThemeMode _mode = Controllers::ThemeMode::Light;
    Platform::ConnectionSet _handles;
    static inline Platform::Ref<ShopPanel> _instance;
};

}  // namespace Game::Behaviours
