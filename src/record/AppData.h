#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <map>

#include "config/GameMode.h"
#include "framework/utilities/Singleton.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "record/BoolStat.h"
#include "record/DateStat.h"
#include "record/IntStat.h"
#include "record/LevelHintState.h"
#include "record/StatTable.h"
#include "record/StringStat.h"

namespace Essentials::Controllers {

// The keys of each mode's own stats, in the order of GameMode.
struct ModeStatKeys {
    const char* Level;  // the level within the chapter
    const char* Chapter;
    const char* CurrentStreak;
    const char* LongestStreak;
    const char* HintState;
};
inline constexpr ModeStatKeys kModeStatKeys[] = {
    {"Stage", "Level", "CurrentStreak", "LongestStreak", "HintStateClassic"},
    {"LevelMoves", "ChapterMoves", "CurrentStreakMove", "LongestStreakMove", "HintStateMove"},
    {"LevelCountdown", "ChapterCountdown", "CurrentStreakCountdown", "LongestStreakCountdown",
     "HintStateCountdown"},
};

// The one persistent record of the player. Every entry is a stat of the
// table Stats(), loaded from the preference store when the table is built
// (at the first touch of AppData) and written back in batches: every 15 s of
// unscaled time and, in full, at every application quit, pause or focus
// event. The instance is made at the first Instance() read, counts the run
// and lives for the process.
class AppData : public Utilities::Singleton<AppData> {
public:
    using GameMode = Game::Behaviours::GameMode;
    using DateTime = Utilities::DateTime;
    using PreciseTime = std::chrono::sys_time<std::chrono::microseconds>;

    static constexpr float SaveInterval = 15.0f;
    static constexpr float RetryInterval = 1.0f;  // of writes kept while the store could not take them

    // Key -> stat, in the table's order; built on first use.
    static Utilities::StatTable& Stats();
    // Writes the dirty stats in table order; `saveAll` also writes the stats
    // whose key the store lacks and switches every stat to immediate mode.
    // A value this run did not change is never written over the store's.
    static void SaveDirtyStats(bool saveAll = false);

    int SessionCount() const { return _sessionCount.Value(); }
    void SetSessionCount(int v) { _sessionCount.SetValue(v); }
    int LastSessionDay() const { return _lastSessionDay.Value(); }
    void SetLastSessionDay(int v) { _lastSessionDay.SetValue(v); }
    int Age() const { return _age.Value(); }
    void SetAge(int v) { _age.SetValue(v); }
    int PlayedLevelsAfterAd() const { return _playedLevelsAfterAd.Value(); }
    void SetPlayedLevelsAfterAd(int v) { _playedLevelsAfterAd.SetValue(v); }
    // Classic level within the chapter ("Stage") and chapter ("Level").
    int Level() const { return GetLevel(GameMode::Classic); }
    void SetLevel(int v) { SetLevel(GameMode::Classic, v); }
    int Chapter() const { return GetChapter(GameMode::Classic); }
    void SetChapter(int v) { SetChapter(GameMode::Classic, v); }
    int LevelCountdown() const { return GetLevel(GameMode::Countdown); }
    void SetLevelCountdown(int v) { SetLevel(GameMode::Countdown, v); }
    int ChapterCountdown() const { return GetChapter(GameMode::Countdown); }
    void SetChapterCountdown(int v) { SetChapter(GameMode::Countdown, v); }
    int LevelMoves() const { return GetLevel(GameMode::Moves); }
    void SetLevelMoves(int v) { SetLevel(GameMode::Moves, v); }
    int ChapterMoves() const { return GetChapter(GameMode::Moves); }
    void SetChapterMoves(int v) { SetChapter(GameMode::Moves, v); }
    GameMode Mode() const { return static_cast<GameMode>(_mode.Value()); }
    void SetMode(GameMode v) { _mode.SetValue(static_cast<int>(v)); }
    // Balances change through Wallet; these setters are for it and for tests.
    int Coin() const { return _coin.Value(); }
    void SetCoin(int v) { _coin.SetValue(v); }
    int HintBooster() const { return _hintBooster.Value(); }
    void SetHintBooster(int v) { _hintBooster.SetValue(v); }
    int SkipBooster() const { return _skipBooster.Value(); }
    void SetSkipBooster(int v) { _skipBooster.SetValue(v); }
    int KeyBooster() const { return _keyBooster.Value(); }
    void SetKeyBooster(int v) { _keyBooster.SetValue(v); }
    bool AssetsInitialized() const { return _assetsInitialized.Value(); }
    void SetAssetsInitialized(bool v) { _assetsInitialized.SetValue(v); }
    bool Purchaser() const { return _purchaser.Value(); }
    void SetPurchaser(bool v) { _purchaser.SetValue(v); }
    int LongestStreak() const { return GetLongestStreak(GameMode::Classic); }
    // The minimum date-time plus the accumulated play time.
    DateTime TotalPlayTime() const { return _totalPlayTime.Value(); }
    void SetTotalPlayTime(PreciseTime v) { _totalPlayTime.SetValue(v); }
    int TotalMovesCount() const { return _totalMovesCount.Value(); }
    void SetTotalMovesCount(int v) { _totalMovesCount.SetValue(v); }

    // Coins awarded whose flight to the coin counter has not landed yet: a
    // credit is paid when it lands (LandCoins, true the first time), or when
    // the app pauses or quits first, so an award is never lost on the way.
    // Their sum waits in the store under CoinsInFlightKey, so what a run
    // ended by a kill did not pay is paid when the next one starts.
    static constexpr const char* CoinsInFlightKey = "CoinsInFlight";
    int AwardCoins(int amount);
    bool LandCoins(int credit);
    void SettleCoinsInFlight();

    // The mode's progress frontier; -1 (get) or nothing (set) for a value
    // outside GameMode.
    int GetLevel(GameMode mode) const;
    void SetLevel(GameMode mode, int level);
    int GetChapter(GameMode mode) const;
    void SetChapter(GameMode mode, int chapter);

    // A value outside GameMode throws std::invalid_argument "Mode does not exists".
    int GetCurrentStreak(GameMode mode) const;
    void SetCurrentStreak(GameMode mode, int streak);
    int GetLongestStreak(GameMode mode) const;
    void SetLongestStreak(GameMode mode, int streak);

    // Parsed from the stored text on every call (a new state for a value
    // outside GameMode); the setter ignores such a value.
    Game::Models::LevelHintState GetLevelHintState(GameMode mode) const;
    void SetLevelHintState(GameMode mode, const Game::Models::LevelHintState& state);

    // The UTC clock behind the run's day of the year; null restores the
    // system clock.
    static void SetUtcClock(std::function<std::chrono::sys_seconds()> now);
    static std::chrono::sys_seconds UtcNow();
    // 1..366.
    static int DayOfYear(std::chrono::sys_seconds time);

    // Test-only: ends the instance (unsubscribing it) and drops the table,
    // so the next touch loads everything again from the current store as a
    // new process would. Stops nothing on the scheduler: tests give each run
    // a fresh scene.
    static void ResetForTests();

private:
    friend class Utilities::Singleton<AppData>;
    AppData();
    ~AppData();

    void OnApplicationQuit();
    void OnApplicationPause(bool paused);
    void OnApplicationFocus(bool focused);

    static Platform::Routine SaveRoutine();

    // One mode's own stats.
    struct ModeStats {
        Utilities::IntStat* Level;
        Utilities::IntStat* Chapter;
        Utilities::IntStat* CurrentStreak;
        Utilities::IntStat* LongestStreak;
        Utilities::StringStat* HintState;
    };
    // Null for a value outside GameMode.
    const ModeStats* StatsOf(GameMode mode) const;
    // Throws std::invalid_argument "Mode does not exists" for a value outside GameMode.
    const ModeStats& StreakStatsOf(GameMode mode) const;

    Utilities::StatTable& _stats;
    Utilities::IntStat& _sessionCount;
    Utilities::IntStat& _lastSessionDay;
    Utilities::IntStat& _age;
    Utilities::IntStat& _playedLevelsAfterAd;
    Utilities::IntStat& _mode;
    Utilities::IntStat& _coin;
    Utilities::IntStat& _hintBooster;
    Utilities::IntStat& _skipBooster;
    Utilities::IntStat& _keyBooster;
    Utilities::BoolStat& _assetsInitialized;
    Utilities::BoolStat& _purchaser;
    Utilities::DateStat& _totalPlayTime;
    Utilities::IntStat& _totalMovesCount;
    std::array<ModeStats, Game::Behaviours::kGameModes.size()> _modeStats;

    void WriteCoinsInFlight() const;
    void PayCoinsLeftInFlight();

    std::map<int, int> _coinsInFlight;  // credit -> amount
    int _nextCredit = 1;

    Platform::ScopedConnection _quitConnection;
    Platform::ScopedConnection _pauseConnection;
    Platform::ScopedConnection _focusConnection;
};

}  // namespace Essentials::Controllers
