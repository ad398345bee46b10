#pragma once

#include <vector>

#include "platform/engine/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTree.h"
#include "presentation/themes/HighlightBehaviour.h"
#include "presentation/themes/ThemeColorData.h"

namespace Game::Behaviours {

// The number tiles' highlight: the tile picture of its base, and the label
// colour. The light colour of a theme entry is the normal label in the light
// mode and the highlighted label in the dark mode, and the other way round.
// An optional selection rim is shown only while highlighted, so a selected
// tile differs from the others by shape as well as by colour.
class Highlight_Digit : public Platform::Clonable<Highlight_Digit, HighlightBehaviour> {
public:
    // ---- set in the scene ----
    Platform::Text* GetText() const { return _text.Get(); }
    void SetText(Platform::Text* text) { Platform::UiTree::SetRef(_text, text); }
    Platform::Color HighlightedTextColor() const { return _highlightedTextColor; }
    void SetHighlightedTextColor(Platform::Color color) { _highlightedTextColor = color; }
    Platform::Color NormalTextColor() const { return _normalTextColor; }
    void SetNormalTextColor(Platform::Color color) { _normalTextColor = color; }
    const std::vector<ThemeColorData>& TextColorThemes() const { return _textColorThemes; }
    void SetTextColorThemes(std::vector<ThemeColorData> themes) { _textColorThemes = std::move(themes); }
    Platform::Graphic* GetSelectionRim() const { return _selectionRim.Get(); }
    void SetSelectionRim(Platform::Graphic* rim) { Platform::UiTree::SetRef(_selectionRim, rim); }
    // ----

    void SwitchTheme(int themeIndex, Controllers::ThemeMode mode) override;
    void SetState(bool highlight) override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    Platform::Ref<Platform::Text> _text;
    Platform::Ref<Platform::Graphic> _selectionRim;
    Platform::Color _highlightedTextColor = Platform::Color::White();
    Platform::Color _normalTextColor = Platform::Color::Black();
    std::vector<ThemeColorData> _textColorThemes;
};

}  // namespace Game::Behaviours
