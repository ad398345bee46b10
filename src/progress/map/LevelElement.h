#pragma once

#include <vector>

#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/math/Color.h"
#include "presentation/themes/ThemeSprite.h"
#include "presentation/themes/ThemeSwitcherBaseBehaviour.h"
#include "progress/map/ThemeLevelData.h"

namespace Platform {
class Button;
class Image;
class Text;
}  // namespace Platform

namespace Game::Behaviours {

// One level of the chapter on the progress map: its number, its stars, and
// whether it can be played again; a tap on it raises Clicked. Themed.
class LevelElement : public ThemeSwitcherBaseBehaviour {
public:
    Platform::Event<LevelElement&> Clicked;

    // ---- set in the scene ----
    std::vector<ThemeLevelData> _themes;  // per palette index
    std::vector<Platform::Ref<Platform::Image>> _stars;
    Platform::Ref<Platform::Text> _levelText;
    Platform::Ref<Platform::Text> _levelNumberText;
    Platform::Ref<Platform::Image> _background;
    ThemeSprite _activeStar;
    ThemeSprite _deactiveStar;
    Platform::Ref<Platform::Button> _button;
    Platform::Color _textActiveColor = Platform::Color::Black();
    Platform::Color _textDeactiveColor = Platform::Color::Black();
    ThemeSprite _deactiveSprite;
    ThemeSprite _activeSprite;
    Platform::Ref<Platform::GameObject> _frontierMark;  // shown on the player's next new level
    // ----

    int Level() const { return _level; }
    int StarCount() const { return _starCount; }
    bool Interactable() const;

    void Set(int level, int starCount, bool interactable);
    // Marks the cell as the mode's frontier level (the next one to play for the first time).
    void MarkFrontier(bool frontier);
    void OnClick();
    void SwitchTheme(int themeIndex, Controllers::ThemeMode mode) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyLook();

    int _level = 0;
    int _starCount = 0;
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
