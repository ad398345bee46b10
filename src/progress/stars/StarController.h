#pragma once

#include <map>
#include <set>
#include <string>

#include "config/GameMode.h"
#include "framework/utilities/SingletonBehaviour.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Event.h"
#include "platform/math/Vector2.h"
#include "progress/stars/ChapterStars.h"

namespace Game::Behaviours {

// The star result of every level played, per chapter and mode, and each
// mode's running total. A result only ever improves. Chapter records are
// read from the store on every query; totals are kept in memory and written
// at every change. Lives for the run; a second instance removes its object.
class StarController : public Essentials::Utilities::SingletonBehaviour<StarController> {
public:
    static constexpr const char* kChapterKey = "ChapterStars_";
    static constexpr const char* kMigrationKey = "StarMigrationCompleted";
    static constexpr const char* kFixedKey = "TotalStarsFixed";

    // (new total, change, mode) after a mode's total is loaded or changed.
    Platform::Event<int, int, GameMode> CountChanged;

    StarController();

    // The in-memory total; 0 for a mode without one.
    int GetStarCount(GameMode mode) const;
    // level: x = chapter, y = level within it. 0 without a result.
    int GetLevelStarCount(Platform::Vector2Int level, GameMode mode) const;
    // Records a level result; true when something was recorded (a new level,
    // even with 0 stars, or more stars than before).
    bool TrySetLevelStars(Platform::Vector2Int level, int starCount, GameMode mode);
    ChapterStars GetChapterStarCounts(int chapterNo, GameMode mode) const;

    // "TotalStarCount" + the mode word; std::invalid_argument "Mode not found"
    // for a value outside GameMode.
    static std::string GetKey(GameMode mode);
    // key + "_Moves", "_Countdown" or nothing for Classic; the same error as
    // GetKey outside GameMode, so no mode can write over another's records.
    static std::string GetModePostfix(const std::string& key, GameMode mode);
    static std::string ChapterKey(int chapterNo, GameMode mode);

    // One-time repairs of stores written before per-level stars existed.
    void Migrate();
    void FixTotalStars();
    // Every start: a total that is not the sum of its mode's chapter records
    // is set to that sum, with one log line.
    void HealTotals();
    // Repairs, loads the three totals and announces them.
    void Initialize();
    // The chapter records a mode has before its frontier level, by chapter
    // number (only those stored). Play leaves none past the frontier; what a
    // tampered store holds there is left out, with one log line.
    std::map<int, ChapterStars> ChapterRecords(GameMode mode) const;

    // A migration writes the records of at most this many chapters: no
    // store of the game before per-level stars holds a longer one.
    static constexpr int MigrationChapterLimit = 10000;

    bool IsLoaded(GameMode mode) const { return _starCounts.count(mode) > 0; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int& Total(GameMode mode);
    void WriteChapter(int chapterNo, GameMode mode, const ChapterStars& stars) const;

    // A record bound to what play can leave, logged once per key.
    ChapterStars Bounded(const std::string& key, ChapterStars stars) const;

    std::map<GameMode, int> _starCounts;
    std::set<GameMode> _changedTotals;
    mutable std::set<std::string> _reportedRecords;
    std::string _defaultStarCountData;
    bool _duplicate = false;
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
