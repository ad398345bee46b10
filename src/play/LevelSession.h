#pragma once

#include "config/GameMode.h"

namespace Game::Controllers {

// The level being played, as the popups and buttons above the board reach it:
// where it is, its stars, and the ways on (pass it, play it again).
class ILevelSession {
public:
    virtual ~ILevelSession() = default;

    virtual int ChapterNo() const = 0;
    virtual int LevelNo() const = 0;  // 1..6 within the chapter
    virtual Behaviours::GameMode Mode() const = 0;
    virtual bool IsLastLevelOfAStage() const = 0;
    // The level is the stored frontier of its mode: played for the first time.
    virtual bool IsOnFrontier() const = 0;
    // 0..4 by the distance between number and the target on the board.
    virtual int GetStarCount(int number) const = 0;
    // The player moves on: with the submitted number after a success, with
    // the selected number (0 for none) after a failure.
    virtual void Pass(bool winState, int number) = 0;
    // The same level again, without passing it.
    virtual void ReloadLevel() = 0;
    // A level opened from a code, played outside the player's record.
    virtual bool IsShared() const { return false; }
    // Leaves a shared level for the player's own level of the mode played last.
    virtual void BackToOwnLevel() {}

    // The session of the running scene, or null after the line "There is no
    // LevelController in scene".
    static ILevelSession* Current();
    // The mode played: the session's, else the one the player record keeps.
    static Behaviours::GameMode CurrentMode();
};

}  // namespace Game::Controllers
