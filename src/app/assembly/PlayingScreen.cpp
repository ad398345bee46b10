/*
 * Builds the level screen first, since the popups' context is filled from its board, input,
 * offsets and coin counter, then hands the finished streak-break popup back to the screen's home
 * button.
 */
#include "app/assembly/PlayingScreen.h"

#include "play/LevelController.h"
#include "progress/streaks/StreakBreakPopup.h"
#include "rewards/HomeButtonBehaviour.h"

namespace App {

PlayingScreen PlayingScreen::Build(Platform::GameObject& canvas, Platform::GameObject& popupLayer,
                                   Platform::AudioSystem* audio) {
    PlayingScreen playing;
    playing.Screen = LevelScreen::Build(canvas, audio);
    Popups::Context context;
    context.Level = playing.Screen.Board;
    context.Input = playing.Screen.Input;
    // The popups' stars measure against the same thresholds as the controller.
    context.Offsets = playing.Screen.Controller->_offsets;
    context.CoinTarget = playing.Screen.CoinCounter;
    context.Audio = audio;
    playing.EndOfLevel = Popups::Build(popupLayer, context);
    playing.Screen.Home->_streakBreakPopup = playing.EndOfLevel.StreakBreak;
    return playing;
}

}  // namespace App
