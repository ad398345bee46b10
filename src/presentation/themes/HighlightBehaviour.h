#pragma once

#include <vector>

#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTree.h"
#include "presentation/themes/ThemeIconData.h"
#include "presentation/themes/ThemeSwitcherBaseBehaviour.h"

namespace Game::Behaviours {

// Switches an image between a normal and a highlighted picture; the normal
// one follows the mode, the highlighted one is the same in both.
class HighlightBehaviour : public Platform::Clonable<HighlightBehaviour, ThemeSwitcherBaseBehaviour> {
public:
    // ---- set in the scene ----
    Platform::Image* GetImage() const { return _image.Get(); }
    void SetImage(Platform::Image* image) { Platform::UiTree::SetRef(_image, image); }
    const ThemeSprite& NormalSprite() const { return _normalSprite; }
    void SetNormalSprite(const ThemeSprite& sprite) { _normalSprite = sprite; }
    const ThemeSprite& HighlightedSprite() const { return _highlightedSprite; }
    void SetHighlightedSprite(const ThemeSprite& sprite) { _highlightedSprite = sprite; }
    const std::vector<HighlightableThemeIconData>& Themes() const { return _themes; }
    void SetThemes(std::vector<HighlightableThemeIconData> themes) { _themes = std::move(themes); }
    // ----

    bool State() const { return _state; }

    void SwitchTheme(int themeIndex, Controllers::ThemeMode mode) override;
    virtual void SetState(bool highlight);
    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    Platform::Ref<Platform::Image> _image;
    ThemeSprite _normalSprite;
    ThemeSprite _highlightedSprite;
    std::vector<HighlightableThemeIconData> _themes;
    bool _state = false;
};

}  // namespace Game::Behaviours
