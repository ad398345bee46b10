/*
 * Lays out the strip of four figures along the bottom of the progress card. BuildStatsStrip makes
 * one outlined container and puts four stat components on it. For each of them it calls StatCell,
 * which builds the icon, value and caption and returns the value's text, the one part of the cell
 * the component is given.
 */
#include <string>

#include "app/assembly/kit/ScreenKit.h"
#include "app/assembly/map/ProgressPanelParts.h"
#include "platform/ui/Graphic.h"
#include "progress/map/MovesStatElement.h"
#include "progress/map/PlayTimeStatElement.h"
#include "progress/map/ScoreElement.h"
#include "progress/streaks/LongestStreakElement.h"

namespace App::ProgressPanelParts {

namespace {

using namespace Game::Behaviours;
using Game::Presentation::PaletteToken;
using Platform::GameObject;
using Platform::IconId;

// 1290 + 40 = 1330, so the strip ends at 1490 and leaves 50 of the 1540 card beneath it.
constexpr float kStripTop = kBodyBottom + 40.0f;
constexpr float kStripHeight = 160.0f;
constexpr float kStripWidth = kCardWidth - 2.0f * kPadding;
constexpr int kStatCount = 4;
// (960 - 96) / 4 = 216. The count has to match the StatCell calls: a fifth cell, at index 4, would
// start at 864, just past the strip's right edge.
constexpr float kStatWidth = kStripWidth / kStatCount;

struct Stat {
    const char* cell;
    const char* value;  // the name scripts read the value under
    IconId icon;
    PaletteToken ink;
    const char* caption;
};

// An icon over its value and a caption, one quarter of the strip.
Platform::Text* StatCell(GameObject& strip, int index, const Stat& stat) {
    GameObject* cell =
        Kit::Placed(strip, stat.cell, {0.0f, 0.0f}, {kStatWidth * static_cast<float>(index), 0.0f},
                    {kStatWidth, kStripHeight}, {0.0f, 0.0f});
    Kit::Icon(*cell, "Icon", stat.icon, {0.5f, 0.0f}, {0.0f, 38.0f}, 48.0f, stat.ink);
    // Reads "0" until something writes to it. The 16 taken off the width keeps neighbouring values
    // apart.
    Platform::Text* value =
        Kit::Label(*Kit::Placed(*cell, stat.value, {0.5f, 0.0f}, {0.0f, 90.0f}, {kStatWidth - 16.0f, 56.0f}),
                   "0", Kit::Strong(46.0f));
    Kit::Label(*Kit::Placed(*cell, "Caption", {0.5f, 0.0f}, {0.0f, 133.0f}, {kStatWidth - 16.0f, 36.0f}),
               stat.caption, {.size = 30.0f, .bold = true, .ink = PaletteToken::Muted});
    return value;
}

}  // namespace

void BuildStatsStrip(GameObject& card) {
    GameObject* strip = Kit::Placed(card, "ProgressStats", {0.0f, 0.0f}, {kPadding, kStripTop},
                                    {kStripWidth, kStripHeight}, {0.0f, 0.0f});
    // An outline only: captions stay on the card's own surface, where muted text reads.
    Kit::AddImage(*strip,
                  Platform::Sprite::RoundedRectOutline(Game::Presentation::Layout::CardRowRadius, 4.0f),
                  PaletteToken::Outline);

    auto* score = strip->AddComponent<ScoreElement>();
    score->_text = StatCell(*strip, 0, {"ScoreCell", "ScoreText", IconId::Star, PaletteToken::Gold, "Score"});
    score->_followPlayedMode = true;
    // The right side of an assignment runs first, so here the cell is built before its component
    // is added. The score goes the other way round because it has a second field to set.
    strip->AddComponent<MovesStatElement>()->_countText =
        StatCell(*strip, 1, {"MovesCell", "MovesStat", IconId::Tiles, PaletteToken::AccentMoves, "Moves"});
    strip->AddComponent<PlayTimeStatElement>()->_countText = StatCell(
        *strip, 2, {"PlayTimeCell", "PlayTimeStat", IconId::Timer, PaletteToken::AccentClassic, "Play time"});
    strip->AddComponent<LongestStreakElement>()->_countText = StatCell(
        *strip, 3,
        {"StreakCell", "LongestStreakStat", IconId::Flame, PaletteToken::AccentCountdown, "Best streak"});
}

}  // namespace App::ProgressPanelParts
