#pragma once

#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"

namespace Platform {
class CircularList;
class Graphic;
}  // namespace Platform

namespace Game::Behaviours {
class ActivationAnimationBehaviour;
class ChapterListBank;
class LevelElement;
class TwoElementScroll;
struct PickerMaterial;
}  // namespace Game::Behaviours

// The pieces of the progress map's card: the chapter picker down the left,
// the picked chapter's levels on the right, the Key counter above them and
// the statistics along the bottom. Measures are from the card's top-left.
namespace App::ProgressPanelParts {

inline constexpr float kCardWidth = 960.0f;
inline constexpr float kCardHeight = 1540.0f;
inline constexpr float kPadding = 48.0f;
inline constexpr float kBodyTop = 230.0f;      // the picker and the chapter row start here
inline constexpr float kBodyBottom = 1290.0f;  // the picker and the level grid end here
inline constexpr float kPickerWidth = 220.0f;
inline constexpr float kColumnGap = 32.0f;
inline constexpr float kGridLeft = kPadding + kPickerWidth + kColumnGap;
inline constexpr float kGridWidth = kCardWidth - kPadding - kGridLeft;
inline constexpr float kChapterRowHeight = 90.0f;

struct Picker {
    Platform::CircularList* List = nullptr;  // "ChapterList"
    Game::Behaviours::ChapterListBank* Bank = nullptr;
    Game::Behaviours::TwoElementScroll* Two = nullptr;  // "TwoChapterScroll"
    Platform::GameObject* Band = nullptr;               // the highlighted band behind the focused chapter
    std::shared_ptr<Game::Behaviours::PickerMaterial> Material;
};
Picker BuildPicker(Platform::GameObject& card);

// LevelCell1..LevelCell6, two across and three down; their frontier marks
// take the mode's accent (added to `accented`).
std::vector<Game::Behaviours::LevelElement*> BuildLevelCells(Platform::GameObject& card,
                                                             std::vector<Platform::Graphic*>& accented);

// The Key counter at the end of the chapter row and the "-1" that pops beside it.
struct KeyCounter {
    Platform::GameObject* Root = nullptr;  // "KeyCounter"
    Game::Behaviours::ActivationAnimationBehaviour* MinusOne = nullptr;
};
KeyCounter BuildKeyCounter(Platform::GameObject& card);

// Score, moves, play time and longest streak, each an icon over its value and caption.
void BuildStatsStrip(Platform::GameObject& card);

}  // namespace App::ProgressPanelParts
