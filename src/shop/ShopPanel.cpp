/*
 * Switches the shop's tabs and paints their buttons. Taps, subscribed in Awake, and calls from
 * other screens both end in Show, which takes over the current theme, moves the selected look and
 * the visible tab, stores _currentIndex and activates the panel. SwitchTheme repaints the buttons
 * around the same _currentIndex, and ApplyLook does the painting for both.
 */
#include "shop/ShopPanel.h"

#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "presentation/themes/ThemeController.h"

namespace Game::Behaviours {

using Controllers::ThemeMode;

ShopPanel* ShopPanel::Instance() {
    // Looked up closed as well: every caller opens it.
    if (!_instance) {
        if (ShopPanel* found = Platform::FindObjectOfType<ShopPanel>(true))
            _instance = found;
        else
            _instance.Reset();
    }
    if (!_instance) Platform::Log::Info("There is no ShopPanel in scene");
    return _instance.Get();
}

void ShopPanel::Awake() {
    // The index is captured by value, so each button keeps its own; _handles holds the
    // subscriptions, which use `this`, until OnDestroy.
    for (size_t i = 0; i < _buttons.size(); ++i)
        if (Platform::Button* button = _buttons[i].Get())
            _handles += button->onClick.Subscribe([this, i] { OnToggleButtonClicked(static_cast<int>(i)); });
}

void ShopPanel::OnDestroy() {
    _handles.Clear();
}

void ShopPanel::OnToggleButtonClicked(int index) {
    if (index != _currentIndex) Show(index);
}

void ShopPanel::Show(int index) {
    if (index < 0 || static_cast<size_t>(index) >= _tabs.size()) {
        Platform::Log::Error("The shop has no tab " + std::to_string(index));
        index = _currentIndex;
    }
    // Opened from elsewhere, the panel may not have seen the latest look yet.
    if (const Controllers::ThemeController* theme = Controllers::ThemeController::Instance()) {
        _themeIndex = theme->Theme();
        _mode = theme->Mode();
    }
    // Old first, then new: when both are the same index, the second call leaves the button
    // selected, and the tab below is likewise turned off and on again.
    ApplyLook(static_cast<size_t>(_currentIndex), false);
    ApplyLook(static_cast<size_t>(index), true);
    if (static_cast<size_t>(_currentIndex) < _tabs.size())
        if (Platform::GameObject* tab = _tabs[static_cast<size_t>(_currentIndex)].Get())
            tab->SetActive(false);
    _currentIndex = index;
    if (static_cast<size_t>(index) < _tabs.size())
        if (Platform::GameObject* tab = _tabs[static_cast<size_t>(index)].Get()) tab->SetActive(true);
    gameObject().SetActive(true);
}

void ShopPanel::SwitchTheme(int themeIndex, ThemeMode mode) {
    _themeIndex = themeIndex;
    _mode = mode;
    // This paints the current button as unselected too, so the selected look has to come last.
    for (size_t i = 0; i < _buttons.size(); ++i) ApplyLook(i, false);
    ApplyLook(static_cast<size_t>(_currentIndex), true);
}

void ShopPanel::ApplyLook(size_t index, bool selected) {
    if (index >= _buttons.size()) return;
    // Without an entry for this theme the icon stays as it is, while the size and the label still
    // change.
    const HighlightableThemeIconData* look = ThemeEntry(_themes, _themeIndex);
    // In the dark the two label colours change places.
    const bool dark = _mode == ThemeMode::Dark;
    // With the default colours a selected label is white in light mode and black in dark mode, and
    // the others are the reverse.
    const Platform::Color selectedText = dark ? _deactiveTextColor : _activeTextColor;
    const Platform::Color otherText = dark ? _activeTextColor : _deactiveTextColor;
    if (Platform::Button* button = _buttons[index].Get()) {
        if (auto* image = dynamic_cast<Platform::Image*>(button->TargetGraphic()); image && look)
            (selected ? look->HighlightedIcon : (dark ? look->DarkIcon : look->LightIcon)).ApplyTo(*image);
        button->transform().SetSizeDelta(selected ? _activeButtonSize : _deactiveButtonSize);
    }
    if (index < _buttonTexts.size())
        if (Platform::Text* text = _buttonTexts[index].Get()) {
            text->SetColor(selected ? selectedText : otherText);
            text->SetFontSize(static_cast<float>(selected ? _activeButtonFontSize : _deactiveButtonFontSize));
        }
}

}  // namespace Game::Behaviours
