#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Button;
class CircularList;
}  // namespace Platform

namespace Game::Behaviours {
class LevelElement;
class ModeAccentBehaviour;
class ProgressPanel;
class TwoElementScroll;
}  // namespace Game::Behaviours

namespace App {

struct BuildContext;

// "ProgressPanel", the progress map of the mode being played, on a card over
// a dimmed backdrop that stops the game: the title (ProgressTitleText), the
// chapter picker on the left (ChapterList, or TwoChapterScroll for exactly
// two chapters), the picked chapter (ProgressChapterText) with the Key
// counter in the challenge modes (KeyCounter), its six levels LevelCell1..
// LevelCell6 with their stars, and a strip of statistics: ScoreText,
// MovesStat, PlayTimeStat, LongestStreakStat. ProgressCloseButton and Escape
// shrink it away; Up and Down turn the picker. Needs the level controller and
// the star records in the scene; the accent follows the board once wired.
struct ProgressPanelView {
    Platform::Ref<Platform::GameObject> Root;  // "ProgressPanel", active while open
    Platform::Ref<Platform::GameObject> Card;  // pops in
    Platform::Ref<Game::Behaviours::ProgressPanel> Panel;
    // Paints the picker's band and the frontier mark in the mode's accent; its level is the board.
    Platform::Ref<Game::Behaviours::ModeAccentBehaviour> Accent;
    Platform::Ref<Platform::CircularList> ChapterList;
    Platform::Ref<Game::Behaviours::TwoElementScroll> TwoChapters;
    std::vector<Platform::Ref<Game::Behaviours::LevelElement>> Levels;  // LevelCell1..LevelCell6
    Platform::Ref<Platform::Button> CloseButton;                        // "ProgressCloseButton"

    // Builds the panel, closed, as the last child of `layer` (a layer covering
    // the screen, drawn above it).
    static ProgressPanelView Build(Platform::GameObject& layer, const BuildContext& context);
};

}  // namespace App
