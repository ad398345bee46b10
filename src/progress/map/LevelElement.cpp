/*
 * Draws one level cell from two inputs that arrive separately: the level data through Set and the
 * theme through SwitchTheme. Each stores its part and then calls ApplyLook, which paints from the
 * stored fields, so either may come first. Taps on the button are passed on as Clicked with the
 * cell itself as argument.
 */
#include "progress/map/LevelElement.h"

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace Game::Behaviours {

using Controllers::ThemeMode;

void LevelElement::OnEnable() {
    ThemeSwitcherBaseBehaviour::OnEnable();
    if (Platform::Button* button = _button.Get())
        _live += button->onClick.Subscribe(this, &LevelElement::OnClick);
}

void LevelElement::OnDisable() {
    _live.Clear();
    ThemeSwitcherBaseBehaviour::OnDisable();
}

bool LevelElement::Interactable() const {
    const Platform::Button* button = _button.Get();
    return button && button->Interactable();
}

void LevelElement::Set(int level, int starCount, bool interactable) {
    _level = level;
    _starCount = starCount;
    // Comes before ApplyLook, which reads the active state back from the button.
    if (Platform::Button* button = _button.Get()) button->SetInteractable(interactable);
    if (Platform::Text* number = _levelNumberText.Get()) number->SetText(std::to_string(level));
    ApplyLook();
}

void LevelElement::MarkFrontier(bool frontier) {
    if (Platform::GameObject* mark = _frontierMark.Get()) mark->SetActive(frontier);
}

void LevelElement::OnClick() {
    Clicked.Raise(*this);
}

// Overwrites the look fields set in the scene with those of the theme and mode. Without an entry
// they stay, and ApplyLook goes on using them.
void LevelElement::SwitchTheme(int themeIndex, ThemeMode mode) {
    const ThemeLevelData* look = ThemeEntry(_themes, themeIndex);
    if (!look) return;
    const bool dark = mode == ThemeMode::Dark;
    _activeSprite = dark ? look->DarkIcon : look->LightIcon;
    _textActiveColor = dark ? look->DarkTextColor : look->LightTextColor;
    _deactiveSprite = dark ? look->DarkDeactive : look->LightDeactive;
    _textDeactiveColor = dark ? look->DarkDeactiveTextColor : look->LightDeactiveTextColor;
    _activeStar = dark ? look->DarkActiveStar : look->LightActiveStar;
    _deactiveStar = dark ? look->DarkDeactiveStar : look->LightDeactiveStar;
    ApplyLook();
}

void LevelElement::ApplyLook() {
    // A cell without a button counts as inactive and gets the inactive look.
    const bool active = Interactable();
    if (Platform::Image* background = _background.Get())
        (active ? _activeSprite : _deactiveSprite).ApplyTo(*background);
    const Platform::Color ink = active ? _textActiveColor : _textDeactiveColor;
    for (const auto& ref : {_levelText, _levelNumberText})
        if (Platform::Text* text = ref.Get()) text->SetColor(ink);
    // Stars light up from the first: a count of 2 lights indices 0 and 1 and leaves the rest
    // unlit.
    for (size_t i = 0; i < _stars.size(); ++i)
        if (Platform::Image* star = _stars[i].Get())
            (static_cast<int>(i) < _starCount ? _activeStar : _deactiveStar).ApplyTo(*star);
}

}  // namespace Game::Behaviours
