#pragma once

#include <vector>

#include "framework/utilities/SingletonBehaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/math/Vector2.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "presentation/themes/ThemeMode.h"
#include "presentation/themes/ThemeSprite.h"
#include "progress/stars/ProgressBarTheme.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace Game::Behaviours {

// The chapter progress bar: fills by the stars of the chapter out of 24, a
// star marker riding on the fill's edge, separators between the levels.
class ProgressBarController : public Essentials::Utilities::SingletonBehaviour<ProgressBarController> {
public:
    // ---- set in the scene ----
    float FillRate = 0.15f;  // seconds per fill
    Platform::Ease FillEase = Platform::Ease::InOutSine;
    Platform::Ref<Platform::GameObject> Star;  // the marker
    Platform::Ref<Platform::Text> StarCountText;
    Platform::Ref<Platform::Text> StageStateText;
    Platform::Ref<Platform::Image> _background;
    Platform::Ref<Platform::Image> _innerImage;  // filled horizontally
    std::vector<ProgressBarTheme> _themes;
    Platform::Ref<Platform::GameObject> _separatorTemplate;
    int _separatorCount = 5;
    // ----

    void SetStarCount(int n);
    void OnStarCountChanged(int n) { SetStarCount(n); }
    void Set(const std::string& stateText);
    // Fills to t (0..1); anything else is ignored.
    void Fill(float t);
    void ResetProgressBar();
    void SetTheme(int themeIndex, Controllers::ThemeMode mode);
    // Places the separators; the ones of an earlier call are removed first.
    void SpawnSeparators();

    int Maximum() const { return _maximum; }
    int ShownStarCount() const { return _shownStarCount; }
    bool IsFilling() const { return _tween.IsActive(); }
    const std::vector<Platform::Ref<Platform::GameObject>>& Separators() const { return _separators; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowBackground(bool filled);
    void OnThemeUpdated(int themeIndex, Controllers::ThemeMode mode) { SetTheme(themeIndex, mode); }

    int _maximum = 0;
    int _shownStarCount = 0;
    Platform::Vector2 _starPosition;
    ThemeSprite _defaultSprite;
    ThemeSprite _activeSprite;
    bool _haveSprites = false;
    Platform::Tween _tween;
    Platform::ScopedConnection _themeConnection;
    std::vector<Platform::Ref<Platform::GameObject>> _separators;
};

}  // namespace Game::Behaviours
