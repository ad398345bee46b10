/*
 * Start repairs the stored progress, settles a leftover Skip and puts the first level on the
 * board. From then on own levels, shared levels and reloads go through Place, which builds the
 * data first and changes the session's fields only once that worked. Pass records the finished
 * level, moves the position on and loads from there, which leads back into Place. The fields
 * describe the level being played, while AppData holds the player's own progress; the two differ
 * on shared and replayed levels.
 */
#include "play/LevelController.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "ads/AdController.h"
#include "analytics/AnalyticsLogger.h"
#include "config/Config.h"
#include "framework/extensions/NumberExtensions.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/render/Display.h"
#include "platform/store/PlayerPrefs.h"
#include "play/BoosterTrackerBehaviour.h"
#include "play/BoosterUseSource.h"
#include "play/LevelEntity.h"
#include "play/LevelExtension_Input.h"
#include "play/SharedLevelEntry.h"
#include "play/TileArithmetic.h"
#include "record/AppData.h"
#include "record/Wallet.h"

namespace Game::Controllers {

using Behaviours::GameMode;
using Essentials::Controllers::AppData;
using Korvanta::AnalyticsHelper::AnalyticsLogger;
using Models::Config;

namespace {

// The stored mode may hold a value outside these three; Start and BackToOwnLevel then fall back to
// Classic.
bool IsGameMode(GameMode mode) {
    return mode == GameMode::Classic || mode == GameMode::Moves || mode == GameMode::Countdown;
}

std::string Position(int chapter, int level) {
    return std::to_string(chapter) + "-" + std::to_string(level);
}

// Whole seconds of the game's unscaled clock since `start`, so a headless run counts its frames' time.
int WholeSecondsSince(double start) {
    // Clamped while still a double, because casting a value outside the int range is undefined.
    // 12.9 seconds count as 12, and a start in the future counts as 0.
    const double seconds = std::floor(Platform::Time::unscaledTimeAsDouble() - start);
    return static_cast<int>(std::clamp(seconds, 0.0, static_cast<double>(std::numeric_limits<int>::max())));
}

bool IsPlayable(int chapter, int level) {
    return chapter >= 1 && chapter <= Config::LastChapter && level >= 1 && level <= Config::ChapterLevelCount;
}

// A frontier no builder can make would leave the board empty for good; it is
// moved to the nearest playable level so play (and progress) goes on.
void RepairFrontier(AppData& data, GameMode mode) {
    const int chapter = data.GetChapter(mode);
    const int level = data.GetLevel(mode);
    if (IsPlayable(chapter, level)) return;
    const int repairedChapter = std::clamp(chapter, 1, Config::LastChapter);
    // The chapter goes to the nearest valid one, but a bad level restarts at 1 instead of at the
    // nearest end: 0-9 becomes 1-1.
    const int repairedLevel = level < 1 || level > Config::ChapterLevelCount ? 1 : level;
    Platform::Log::Error("Stored progress of " + Behaviours::ToString(mode) + " was " +
                         Position(chapter, level) + "; playing " + Position(repairedChapter, repairedLevel));
    data.SetChapter(mode, repairedChapter);
    data.SetLevel(mode, repairedLevel);
}

}  // namespace

ILevelSession* ILevelSession::Current() {
    return LevelController::Instance();
}

// Without a controller the stored mode answers, so this can be asked outside a running level.
GameMode ILevelSession::CurrentMode() {
    const ILevelSession* session = Current();
    return session ? session->Mode() : AppData::Instance().Mode();
}

bool LevelController::IsLastLevelOfAStage() const {
    return _levelNo == Config::ChapterLevelCount;
}

void LevelController::Start() {
    if (_display) _display->SetKeepAwake(true);
    AppData& data = AppData::Instance();
    GameMode mode = data.Mode();
    if (!IsGameMode(mode)) {
        Platform::Log::Error("Stored mode " + std::to_string(static_cast<int>(mode)) +
                             " is not a game mode; playing " + Behaviours::ToString(GameMode::Classic));
        mode = GameMode::Classic;
    }
    // Each mode is repaired, not just the current one, and before the stored position is read for
    // loading below.
    for (const GameMode each : Behaviours::kGameModes) RepairFrontier(data, each);
    // A mark still set here means the last run ended before the level was passed, so the Skip is
    // refunded.
    SettleSkip(true);
    const std::optional<Behaviours::LevelCode> shared = SharedLevelEntry::TakePending();
    // A shared level that cannot be built falls through to the player's own level.
    if (!shared || !LoadSharedLevel(*shared))
        LoadLevel(data.GetChapter(mode), data.GetLevel(mode), mode, false);
    // Set before the event, so a listener that calls DoAfterInitialize runs at once instead of
    // waiting for an event already being raised.
    _initialized = true;
    Initialized.Raise();
}

void LevelController::OnEnable() {
    if (const Behaviours::LevelEntity* board = _level.Get())
        if (auto* skip = dynamic_cast<Behaviours::BoosterUseSource*>(board->SkipButton()))
            _skipSpent = skip->Consumed.Subscribe(this, &LevelController::OnSkipSpent);
}

void LevelController::OnDisable() {
    _skipSpent.Disconnect();
}

void LevelController::OnSkipSpent() {
    // One unit with the payment (the booster button spends inside a unit).
    Platform::PlayerPrefs::Transaction unit;
    // The mark stays until SettleSkip clears it, either from Pass or when another level is placed.
    Platform::PlayerPrefs::SetInt(kSkipRefundKey, 1);
    AppData::SaveDirtyStats(false);
}

// The mark makes this happen once: a second call reads 0 and returns. Credit and clearing share a
// transaction, so a crash between them cannot leave the Skip refunded with its mark still set.
void LevelController::SettleSkip(bool refund) {
    if (Platform::PlayerPrefs::GetInt(kSkipRefundKey, 0) == 0) return;
    Platform::PlayerPrefs::Transaction unit;
    if (refund) {
        Essentials::Controllers::Wallet::Credit(Essentials::Controllers::Wallet::SkipBooster, 1);
        Platform::Log::Info("A Skip spent on a level that was not passed is given back");
    }
    Platform::PlayerPrefs::SetInt(kSkipRefundKey, 0);
    AppData::SaveDirtyStats(false);
}

void LevelController::LoadLevel(int chapter, int level, GameMode mode, bool reload) {
    Place(chapter, level, mode, reload, false);
}

bool LevelController::LoadSharedLevel(const Behaviours::LevelCode& code) {
    if (!Place(code.Chapter, code.Level, code.Mode, false, true)) return false;
    Platform::Log::Info("Shared level " + code.ToString());
    AnalyticsLogger::LogSharedLevelOpened(code.ToString());
    return true;
}

// Placing a shared level does not write the stored mode, so it still names the mode the player
// last played on their own.
void LevelController::BackToOwnLevel() {
    const AppData& data = AppData::Instance();
    const GameMode mode = IsGameMode(data.Mode()) ? data.Mode() : GameMode::Classic;
    LoadLevel(data.GetChapter(mode), data.GetLevel(mode), mode, false);
}

bool LevelController::Place(int chapter, int level, GameMode mode, bool reload, bool shared) {
    // Leaving a level a Skip was spent on: its finished result was declined;
    // a solve cut short is given back.
    const Behaviours::LevelEntity* leaving = _level.Get();
    // Refunds when there is no board or its level is not in the success state. After Pass the mark
    // is already cleared, so this does nothing then.
    SettleSkip(!leaving || !leaving->CurrentSuccessState());
    if (!IsPlayable(chapter, level)) {
        Platform::Log::Error("No level " + Position(chapter, level) + " to load");
        return false;
    }
    const auto builder = _levelBuilders.find(mode);
    if (builder == _levelBuilders.end() || !builder->second) {
        Platform::Log::Error("No level builder for " + Behaviours::ToString(mode));
        return false;
    }
    const int seed = Config::GetSeed(mode);
    std::shared_ptr<Behaviours::LevelData> data;
    try {
        // A builder reports failure by throwing or by returning null. Both return before a field
        // is assigned, so the level on the board and its position stay as they were.
        data = builder->second->Build(chapter, level, seed);
    } catch (const std::exception& e) {
        Platform::Log::Error("Level " + Position(chapter, level) + " of " + Behaviours::ToString(mode) +
                             " could not be built: " + e.what());
        return false;
    }
    if (!data) return false;
    _levelLoadTime = Platform::Time::unscaledTimeAsDouble();
    _chapterNo = chapter;
    _levelNo = level;
    _mode = mode;
    _shared = shared;
    data->Mode = mode;
    // This is what keeps a shared level out of the stored mode and the level events.
    if (!shared) {
        AppData::Instance().SetMode(mode);
        AnalyticsLogger::LogLevelLoadedEvent(AnalyticsLogger::TotalLevelIndex(chapter, level), chapter, level,
                                             mode);
    }
    // Comes last, so that code reached from Set already reads the new chapter, level, mode and
    // load time.
    if (Behaviours::LevelEntity* board = _level.Get()) board->Set(std::move(data), reload);
    return true;
}

// Passing _shared on keeps a retry of a shared level outside the record.
void LevelController::ReloadLevel() {
    Place(_chapterNo, _levelNo, _mode, true, _shared);
}

bool LevelController::IsFrontier(int chapter, int level, GameMode mode) {
    const AppData& data = AppData::Instance();
    return chapter == data.GetChapter(mode) && level == data.GetLevel(mode);
}

void LevelController::Pass(bool winState, int number) {
    // A shared level is never recorded: moving on from it is going back.
    if (_shared) {
        BackToOwnLevel();
        return;
    }
    // Everything a pass records (stars, total, frontier, streaks, and the rest
    // of the record) commits as one unit: a crash leaves the state before the
    // pass or after it, never between.
    Platform::PlayerPrefs::Transaction unit;
    // Must come before LoadLevel below: Place settles the mark too, and would refund the Skip if
    // the level were not in the success state.
    SettleSkip(false);  // the level the Skip finished is recorded now
    Completed.Raise();
    // Taken before the position and the stored progress move, since later steps depend on it.
    // Replaying an older level can earn stars but leaves streak and progress alone.
    const bool frontier = IsFrontier(_chapterNo, _levelNo, _mode);
    // A failure counts as 0 stars, which on the frontier also ends the streak.
    const int stars = winState ? GetStarCount(number) : 0;
    StarsEarned.Raise(_chapterNo, _levelNo, _mode, stars);
    const int streak =
        frontier ? UpdateStreakState(_mode, stars) : AppData::Instance().GetCurrentStreak(_mode);
    const Behaviours::LevelExtension_Input* input = _input.Get();
    const Behaviours::LevelEntity* level = _level.Get();
    const Behaviours::BoosterTrackerBehaviour* boosters = level ? level->BoosterTracker() : nullptr;
    AnalyticsLogger::LogLevelComplete(_chapterNo, _levelNo, _mode, WholeSecondsSince(_levelLoadTime),
                                      input ? input->MoveCount() : 0, stars, streak,
                                      boosters ? boosters->ConsumedBoosters() : std::map<std::string, int>{});

    // The session moves on for replays too; only the stored progress waits for the frontier check.
    // With six levels to a chapter, passing 3-6 gives level 7, which becomes 4-1. In the last
    // chapter, level 7 goes back to 6 and that level loads again, with nothing stored because the
    // frontier has not changed.
    ++_levelNo;
    Platform::Log::Debug("<color=yellow>Chapter: " + std::to_string(_chapterNo) +
                         ", Level: " + std::to_string(_levelNo) + "</color>");
    AppData& data = AppData::Instance();
    if (_levelNo > Config::ChapterLevelCount) AnalyticsLogger::LogChapterComplete(_mode, _chapterNo);
    if (_levelNo > Config::ChapterLevelCount && _chapterNo == Config::LastChapter) {
        // The end of what the game counts: the last level stays the frontier.
        _levelNo = Config::ChapterLevelCount;
        Platform::Log::Info("Chapter " + std::to_string(_chapterNo) + " is the last one");
    } else if (_levelNo > Config::ChapterLevelCount) {
        ++_chapterNo;
        _levelNo = 1;
        if (frontier) {
            data.SetChapter(_mode, _chapterNo);
            data.SetLevel(_mode, _levelNo);
        }
        Platform::Log::Debug("<color=yellow>LevelUP Chapter: " + std::to_string(_chapterNo) +
                             " Level: " + std::to_string(_levelNo) + "</color>");
    } else if (frontier) {
        data.SetLevel(_mode, _levelNo);
    }
    AppData::SaveDirtyStats(false);
    LoadLevel(_chapterNo, _levelNo, _mode, false);
    if (Korvanta::Ad::AdController* ads = Korvanta::Ad::AdController::Instance()) ads->LevelCompleted();
}

// Needs thresholds in ascending order, because the walk stops at the first one not below the
// distance. With offsets 0, 2, 5, 10 and distance 3, the first two are below it, leaving 4 - 2 = 2
// stars. A distance equal to a threshold keeps that star, and an empty list gives 0.
int LevelController::StarCountForDistance(const std::vector<int>& offsets, std::int64_t distance) {
    int stars = static_cast<int>(offsets.size());
    for (const int threshold : offsets) {
        if (threshold < distance)
            --stars;
        else
            break;
    }
    return stars;
}

int LevelController::GetStarCount(int number) const {
    const Behaviours::LevelEntity* board = _level.Get();
    if (!_offsets || !board || !board->Data()) return 0;
    return StarCountForDistance(_offsets->Offsets(),
                                Behaviours::TileArithmetic::Distance(board->Data()->TargetNumber, number));
}

// Only the full star count extends the streak; one star fewer resets it to 0. The addition
// saturates, so a streak at the top of the int range stays there instead of overflowing. The
// longest streak is only ever raised here.
int LevelController::UpdateStreakState(GameMode mode, int starRating) {
    AppData& data = AppData::Instance();
    if (starRating != Config::LevelMaxStarCount) {
        data.SetCurrentStreak(mode, 0);
        Platform::Log::Debug("<color=orange>Streak Lost</color>");
        return 0;
    }
    const int streak =
        Essentials::Extensions::NumberExtensions::SaturatingAdd(data.GetCurrentStreak(mode), 1);
    data.SetCurrentStreak(mode, streak);
    Platform::Log::Debug("<color=orange>Streak updated: " + Behaviours::ToString(mode) + ": " +
                         std::to_string(streak) + "</color>");
    if (data.GetLongestStreak(mode) < streak) data.SetLongestStreak(mode, streak);
    return streak;
}

void LevelController::DoAfterInitialize(std::function<void()> onComplete) {
    if (!onComplete) return;
    if (_initialized) {
        onComplete();
        return;
    }
    // Shared with the callback because the connection exists only after Subscribe returns, yet the
    // callback needs it to disconnect itself.
    auto connection = std::make_shared<Platform::Connection>();
    *connection = Initialized.Subscribe([connection, action = std::move(onComplete)] {
        connection->Disconnect();  // one-shot: gone before the action runs
        action();
    });
}

}  // namespace Game::Controllers
