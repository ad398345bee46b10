#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "config/GameMode.h"
#include "framework/utilities/SingletonBehaviour.h"
#include "levels/LevelBuilderDictionary.h"
#include "levels/LevelCode.h"
#include "levels/PassOffsets.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "play/LevelSession.h"

namespace Platform {
class Display;
}

namespace Game::Behaviours {
class LevelEntity;
class LevelExtension_Input;
}  // namespace Game::Behaviours

namespace Game::Controllers {

// Runs one level from loading to the next: builds it through the mode's
// builder, places it on the board, counts stars by distance, and when a level
// is passed moves the stored progress and the streak on (only for the
// player's frontier level of the mode) and loads the next one.
class LevelController : public Essentials::Utilities::SingletonBehaviour<LevelController>,
                        public ILevelSession {
public:
    using GameMode = Behaviours::GameMode;

    Platform::Event<> Completed;  // a level was passed
    // While passing, before the streak and the frontier move: the level's
    // chapter, number within the chapter, mode and stars (the star records listen).
    static inline Platform::Event<int, int, GameMode, int> StarsEarned;
    Platform::Event<> Initialized;  // the first level is loaded

    // ---- set in the scene ----
    Platform::Ref<Behaviours::LevelEntity> _level;
    Platform::Ref<Behaviours::LevelExtension_Input> _input;
    std::shared_ptr<Models::PassOffsets> _offsets;
    Behaviours::LevelBuilderDictionary _levelBuilders;
    Platform::Display* _display = nullptr;  // kept awake while playing; may be absent
    // ----

    int ChapterNo() const override { return _chapterNo; }
    int LevelNo() const override { return _levelNo; }  // 1..6 within the chapter
    GameMode Mode() const override { return _mode; }
    bool IsInitialized() const { return _initialized; }
    bool IsLastLevelOfAStage() const override;
    bool IsOnFrontier() const override { return !_shared && IsFrontier(_chapterNo, _levelNo, _mode); }
    bool IsShared() const override { return _shared; }
    double LevelLoadTime() const { return _levelLoadTime; }  // the game's unscaled seconds

    // Builds and places a level. A position no builder can make (a chapter
    // below 1, a level outside 1..6, a mode without a builder) is logged and
    // changes nothing.
    void LoadLevel(int chapter, int level, GameMode mode, bool reload = false);
    void ReloadLevel() override;
    // Plays the level of `code` with its mode's rules but outside the
    // record: no stars, streak, frontier, mode of the last level or level
    // funnel event, only "SharedLevelOpened"; retries stay shared until the
    // player goes back. False when it could not be built.
    bool LoadSharedLevel(const Behaviours::LevelCode& code);
    void BackToOwnLevel() override;
    // The player moves on: with the submitted number after a success, with
    // the selected number (0 for none) after a failure.
    void Pass(bool winState, int number) override;
    // 0..4 by the distance between number and the target on the board.
    int GetStarCount(int number) const override;
    // Thresholds walked in order, one star less for each one below the
    // distance; the distance is exact for every pair of ints.
    static int StarCountForDistance(const std::vector<int>& offsets, std::int64_t distance);
    int UpdateStreakState(GameMode mode, int starRating);
    // At once when the first level is loaded, else once when it is.
    void DoAfterInitialize(std::function<void()> onComplete);

    // Whether chapter/level is the stored frontier of mode.
    static bool IsFrontier(int chapter, int level, GameMode mode);

    // Store entry: 1 while a Skip is spent on a level not passed yet. Written
    // with the Skip's payment; a run that ends before the pass gets the Skip
    // back at the next start.
    static constexpr const char* kSkipRefundKey = "SkipRefund";

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSkipSpent();
    // Gives the spent Skip back (`refund`) or lets it go, once.
    static void SettleSkip(bool refund);

    Platform::ScopedConnection _skipSpent;

    // Builds and places a level; false when none could be made.
    bool Place(int chapter, int level, GameMode mode, bool reload, bool shared);

    bool _initialized = false;
    bool _shared = false;
    int _chapterNo = 1;
    int _levelNo = 1;
    GameMode _mode = GameMode::Classic;
    double _levelLoadTime = 0.0;
};

}  // namespace Game::Controllers
