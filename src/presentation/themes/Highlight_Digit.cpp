/*
 * Picks the normal and highlighted label colours on a theme switch, then paints the label with one
 * of them when the highlight state is set.
 */
#include "presentation/themes/Highlight_Digit.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/UiTree.h"

namespace Game::Behaviours {

void Highlight_Digit::SwitchTheme(int themeIndex, Controllers::ThemeMode mode) {
    // With no entry found, both colours keep the values they had.
    if (const ThemeColorData* colors = ThemeEntry(_textColorThemes, themeIndex)) {
        const bool dark = mode == Controllers::ThemeMode::Dark;
        _normalTextColor = dark ? colors->DarkColor : colors->LightColor;
        _highlightedTextColor = dark ? colors->LightColor : colors->DarkColor;
    }
    // Comes after the colours are chosen, so that a SetState reached from the base would paint the
    // new ones.
    HighlightBehaviour::SwitchTheme(themeIndex, mode);
}

void Highlight_Digit::SetState(bool highlight) {
    HighlightBehaviour::SetState(highlight);
    if (Platform::Text* text = _text.Get())
        text->SetColor(highlight ? _highlightedTextColor : _normalTextColor);
    if (Platform::Graphic* rim = _selectionRim.Get()) rim->gameObject().SetActive(highlight);
}

void Highlight_Digit::RemapReferences(const Platform::CloneMap& map) {
    HighlightBehaviour::RemapReferences(map);
    Platform::UiTree::SetRef(_text, map.Map(_text.Get()));
    Platform::UiTree::SetRef(_selectionRim, map.Map(_selectionRim.Get()));
}

}  // namespace Game::Behaviours
