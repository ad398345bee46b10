/*
 * Chooses an image's picture from the theme entry and the stored highlight state.
 */
#include "presentation/themes/HighlightBehaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/UiTree.h"

namespace Game::Behaviours {

void HighlightBehaviour::SwitchTheme(int themeIndex, Controllers::ThemeMode mode) {
    if (const HighlightableThemeIconData* entry = ThemeEntry(_themes, themeIndex)) {
        _normalSprite = mode == Controllers::ThemeMode::Dark ? entry->DarkIcon : entry->LightIcon;
        _highlightedSprite = entry->HighlightedIcon;
    }
    // Repaints with the current state even when no entry was found, using the sprites already
    // held. The call is virtual, so a derived class updates its own parts here as well.
    SetState(_state);
}

void HighlightBehaviour::SetState(bool highlight) {
    _state = highlight;
    if (Platform::Image* image = _image.Get()) (_state ? _highlightedSprite : _normalSprite).ApplyTo(*image);
}

void HighlightBehaviour::RemapReferences(const Platform::CloneMap& map) {
    Platform::UiTree::SetRef(_image, map.Map(_image.Get()));
}

}  // namespace Game::Behaviours
