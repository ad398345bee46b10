#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "presentation/themes/ThemeMode.h"

namespace Game::Behaviours {

// Base of every component that restyles itself on a theme or mode change.
// While active it follows the ThemeController's Updated; it catches up with
// the current state each time it becomes active. Without a controller it
// keeps the look the scene gave it.
class ThemeSwitcherBaseBehaviour : public Platform::Component {
public:
    virtual void SwitchTheme(int themeIndex, Controllers::ThemeMode mode) = 0;
    void OnThemeUpdated(int themeIndex, Controllers::ThemeMode mode) { SwitchTheme(themeIndex, mode); }

protected:
    ThemeSwitcherBaseBehaviour() = default;
    ThemeSwitcherBaseBehaviour(const ThemeSwitcherBaseBehaviour& other) : Platform::Component(other) {}

    void OnEnable() override;
    void OnDisable() override;

    // The entry of a `_themes` table for a palette index, or null (logged)
    // when the table has none: the element then keeps its look.
    template <class T>
    const T* ThemeEntry(const std::vector<T>& themes, int themeIndex) const {
        if (themeIndex >= 0 && static_cast<size_t>(themeIndex) < themes.size())
            return &themes[static_cast<size_t>(themeIndex)];
        LogMissingEntry(themeIndex);
        return nullptr;
    }

private:
    void LogMissingEntry(int themeIndex) const;

    Platform::ScopedConnection _updated;
};

}  // namespace Game::Behaviours
