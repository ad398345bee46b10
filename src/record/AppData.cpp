/*
 * Keeps the player's saved record: a table of keyed stats, per-mode views into it, and coins that
 * have been awarded but not yet added to the balance. The constructor binds its members to the
 * table, repairs negative streaks, pays coins left over from an earlier run, does the once-per-run
 * counting, then starts the save routine and subscribes to application events. Changes reach the
 * store through periodic saves of dirty stats and fuller saves on quit, pause and focus. Coins
 * take two steps, AwardCoins and then LandCoins, with the outstanding total stored throughout so
 * that a later run can pay what never landed.
 */
#include "record/AppData.h"

#include <memory>
#include <stdexcept>

#include "config/Config.h"
#include "framework/controllers/CoroutineController.h"
#include "framework/extensions/NumberExtensions.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "record/Wallet.h"
#include "screens/GameController.h"

namespace Essentials::Controllers {

using Game::Behaviours::GameMode;
using Game::Controllers::GameController;
using Game::Models::Config;
using Game::Models::LevelHintState;
using namespace Utilities;

namespace {

// Never freed during the run (like the instance), so nothing that still runs
// at process exit can reach a destroyed table.
StatTable* g_stats = nullptr;

// Built on first use and empty until SetUtcClock fills it; UtcNow takes an empty function to mean
// the system clock.
std::function<std::chrono::sys_seconds()>& UtcClock() {
    static std::function<std::chrono::sys_seconds()> clock;
    return clock;
}

// The names are also the keys looked up in the store, so renaming one cuts it off from its saved
// value. They must match the names the constructor asks for and those in kModeStatKeys.
StatTable* BuildStats() {
    auto* t = new StatTable();
    const std::string newHintState = LevelHintState{}.ToJson();
    t->Add<IntStat>("SessionCount", 0);
    t->Add<IntStat>("LastSessionDay", 0);
    t->Add<IntStat>("Age", 0);
    t->Add<IntStat>("PlayedLevelsAfterAd", 0);
    t->Add<IntStat>("Stage", 1);
    t->Add<IntStat>("Level", 1);
    t->Add<IntStat>("LevelCountdown", 1);
    t->Add<IntStat>("ChapterCountdown", 1);
    t->Add<IntStat>("LevelMoves", 1);
    t->Add<IntStat>("ChapterMoves", 1);
    t->Add<IntStat>("Mode", static_cast<int>(GameMode::Classic));
    t->Add<IntStat>("Coin", Config::InitialCoinCount());
    t->Add<IntStat>("HintBooster", Config::InitialHintBoosterCount());
    t->Add<IntStat>("SkipBooster", Config::InitialSkipBoosterCount());
    t->Add<IntStat>("KeyBooster", Config::InitialKeyBoosterCount());
    t->Add<DateStat>("DailyCoinClaimDay");
    t->Add<DateStat>("DailyGiftClaimDay");
    t->Add<BoolStat>("AssetsInitialized", false);
    t->Add<BoolStat>("Purchaser", false);
    t->Add<IntStat>("LongestStreak", 0);
    t->Add<IntStat>("LongestStreakCountdown", 0);
    t->Add<IntStat>("LongestStreakMove", 0);
    t->Add<IntStat>("CurrentStreak", 0);
    t->Add<IntStat>("CurrentStreakCountdown", 0);
    t->Add<IntStat>("CurrentStreakMove", 0);
    t->Add<DateStat>("TotalPlayTime");
    t->Add<IntStat>("TotalMovesCount", 0);
    t->Add<StringStat>("HintStateClassic", newHintState);
    t->Add<StringStat>("HintStateCountdown", newHintState);
    t->Add<StringStat>("HintStateMove", newHintState);
    return t;
}

}  // namespace

// The table is built on the first call, and the same one is returned until ResetForTests deletes
// it.
StatTable& AppData::Stats() {
    if (g_stats == nullptr) g_stats = BuildStats();
    return *g_stats;
}

// With saveAll false, only dirty stats are written. With saveAll true, a clean stat is written
// only if its key is absent from the store; other clean ones merely change their save mode.
void AppData::SaveDirtyStats(bool saveAll) {
    // One unit: a crash leaves the record as it was before the save or after it.
    Platform::PlayerPrefs::Transaction unit;
    for (const auto& stat : Stats()) {
        // Only what this run changed is written: a value read at the start
        // may have been changed in the store since. A full save also gives
        // the store the entries it lacks.
        if (stat->IsDirty() || (saveAll && !Platform::PlayerPrefs::HasKey(stat->Key())))
            stat->Save(saveAll);
        else if (saveAll)
            stat->SwitchToImmediateSaveMode();
    }
}

AppData::AppData()
    : _stats(Stats()),
      _sessionCount(_stats.Get<IntStat>("SessionCount")),
      _lastSessionDay(_stats.Get<IntStat>("LastSessionDay")),
      _age(_stats.Get<IntStat>("Age")),
      _playedLevelsAfterAd(_stats.Get<IntStat>("PlayedLevelsAfterAd")),
      _mode(_stats.Get<IntStat>("Mode")),
      _coin(_stats.Get<IntStat>("Coin")),
      _hintBooster(_stats.Get<IntStat>("HintBooster")),
      _skipBooster(_stats.Get<IntStat>("SkipBooster")),
      _keyBooster(_stats.Get<IntStat>("KeyBooster")),
      _assetsInitialized(_stats.Get<BoolStat>("AssetsInitialized")),
      _purchaser(_stats.Get<BoolStat>("Purchaser")),
      _totalPlayTime(_stats.Get<DateStat>("TotalPlayTime")),
      _totalMovesCount(_stats.Get<IntStat>("TotalMovesCount")) {
    // Both arrays share the index that ModeIndex gives, which is how StatsOf finds a mode's entry.
    // The pointers lead into the stat table, so they hold only as long as it does.
    for (std::size_t i = 0; i < _modeStats.size(); ++i) {
        const ModeStatKeys& keys = kModeStatKeys[i];
        _modeStats[i] = {&_stats.Get<IntStat>(keys.Level), &_stats.Get<IntStat>(keys.Chapter),
                         &_stats.Get<IntStat>(keys.CurrentStreak), &_stats.Get<IntStat>(keys.LongestStreak),
                         &_stats.Get<StringStat>(keys.HintState)};
    }
    // Streaks only count up from 0: a stored negative one reads as 0.
    for (const ModeStats& stats : _modeStats)
        for (IntStat* streak : {stats.CurrentStreak, stats.LongestStreak})
            if (streak->Value() < 0) {
                // Logged before the value is replaced, so the message carries the negative number.
                Platform::Log::Error("Stored " + streak->Key() + " was " + std::to_string(streak->Value()) +
                                     "; read as 0");
                streak->SetValue(0);
            }
    // Must come before any AwardCoins of this run: WriteCoinsInFlight replaces the stored total
    // with the sum of this run's credits alone, which would wipe out what an earlier run still
    // owed.
    PayCoinsLeftInFlight();
    // Run bookkeeping, once per run.
    SetSessionCount(Extensions::NumberExtensions::SaturatingAdd(SessionCount(), 1));
    const int day = DayOfYear(UtcNow());
    // The count has already been raised, so 1 means the first run. After that, age grows only when
    // the day differs from the last session's: a run on day 33 after one on day 32 adds one, a
    // second run on day 33 adds nothing.
    if (SessionCount() == 1)
        SetAge(1);
    else if (day != LastSessionDay())
        SetAge(Extensions::NumberExtensions::SaturatingAdd(Age(), 1));
    // Stored only after the comparison above, which needs the previous session's day.
    SetLastSessionDay(day);

    CoroutineController::StartCoroutine(SaveRoutine(), "SaveRoutine", false, "Base");

    _quitConnection = GameController::ApplicationQuit.Subscribe(this, &AppData::OnApplicationQuit);
    _pauseConnection = GameController::ApplicationPause.Subscribe(this, &AppData::OnApplicationPause);
    _focusConnection = GameController::ApplicationFocus.Subscribe(this, &AppData::OnApplicationFocus);
}

AppData::~AppData() = default;

// Never finishes: it yields once a frame, and both timers live on in the coroutine between frames.
// Unscaled time keeps the intervals independent of the game's time scale.
Platform::Routine AppData::SaveRoutine() {
    float timer = 0.0f;
    float retry = 0.0f;
    for (;;) {
        const float delta = Platform::Time::unscaledDeltaTime();
        timer += delta;
        retry += delta;
        if (timer >= SaveInterval) {
            SaveDirtyStats(false);
            timer = 0.0f;
        }
        // Writes a locked or full store could not take wait in memory; the
        // store gets a short chance at them once a second.
        if (retry >= RetryInterval) {
            Platform::PlayerPrefs::Flush();
            retry = 0.0f;
        }
        co_await Platform::NextFrame{};
    }
}

// Coins are settled first so that the full save that follows already holds the raised balance.
void AppData::OnApplicationQuit() {
    SettleCoinsInFlight();
    SaveDirtyStats(true);
}
// The flag is ignored, so entering and leaving a pause do the same work.
void AppData::OnApplicationPause(bool) {
    SettleCoinsInFlight();
    SaveDirtyStats(true);
}
// Credits stay in flight here; their total was already handed to the store when they were awarded.
void AppData::OnApplicationFocus(bool) {
    SaveDirtyStats(true);
}

void AppData::SetUtcClock(std::function<std::chrono::sys_seconds()> now) {
    UtcClock() = std::move(now);
}

std::chrono::sys_seconds AppData::UtcNow() {
    if (UtcClock()) return UtcClock()();
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

// Counts whole days since 1 January of the same year and adds one: 1 January gives 1, 1 February
// gives 31 + 1 = 32.
int AppData::DayOfYear(std::chrono::sys_seconds time) {
    using namespace std::chrono;
    const sys_days day = floor<days>(time);
    const year_month_day date{day};
    return static_cast<int>((day - sys_days{date.year() / January / 1}).count()) + 1;
}

// The instance goes first because it holds references into the table. The next call to Stats
// builds a new one.
void AppData::ResetForTests() {
    DestroyInstance();
    delete g_stats;
    g_stats = nullptr;
}

// Null for a mode that has no index. The level, chapter and hint accessors turn that into -1, an
// ignored write or an empty text, while the streak accessors go through StreakStatsOf and throw.
const AppData::ModeStats* AppData::StatsOf(GameMode mode) const {
    const auto index = Game::Behaviours::ModeIndex(mode);
    return index ? &_modeStats[*index] : nullptr;
}

const AppData::ModeStats& AppData::StreakStatsOf(GameMode mode) const {
    if (const ModeStats* stats = StatsOf(mode)) return *stats;
    throw std::invalid_argument("Mode does not exists");
}

// Leaves the balance alone: it records the amount under a new credit number, which the caller
// passes to LandCoins, and stores the new total at once so that the award outlives this run.
int AppData::AwardCoins(int amount) {
    const int credit = _nextCredit++;
    _coinsInFlight.emplace(credit, amount);
    WriteCoinsInFlight();
    return credit;
}

// Returns false for a credit that is unknown or has already landed, so landing twice pays once.
// With credits of 50 and 20 in flight the store holds 70; landing the 50 raises the balance and
// leaves 20 stored.
bool AppData::LandCoins(int credit) {
    const auto it = _coinsInFlight.find(credit);
    if (it == _coinsInFlight.end()) return false;
    // The balance and what is left in flight are one unit.
    Platform::PlayerPrefs::Transaction unit;
    Wallet::Credit(Wallet::Coin, it->second);
    _coin.Save(_coin.ImmediateSaveMode());
    // Erased before the total is rewritten, since WriteCoinsInFlight sums whatever is still in the
    // map.
    _coinsInFlight.erase(it);
    WriteCoinsInFlight();
    return true;
}

void AppData::WriteCoinsInFlight() const {
    // Summed in a wider type, so that several large credits do not overflow before the total is
    // brought down to an int.
    long long sum = 0;
    for (const auto& [credit, amount] : _coinsInFlight) sum += amount;
    const int total = Extensions::NumberExtensions::SaturatingAdd(0, sum);
    // An unchanged total is not written again; a missing key counts as 0.
    if (Platform::PlayerPrefs::GetInt(CoinsInFlightKey, 0) != total)
        Platform::PlayerPrefs::SetInt(CoinsInFlightKey, total);
}

void AppData::PayCoinsLeftInFlight() {
    const int owed = Platform::PlayerPrefs::GetInt(CoinsInFlightKey, 0);
    if (owed == 0) return;
    // Crediting the coins and clearing the debt belong to one transaction; split apart, a crash
    // between them could pay the same coins twice or lose them.
    Platform::PlayerPrefs::Transaction unit;
    if (Wallet::Credit(Wallet::Coin, owed)) {
        Platform::Log::Info("Paid " + std::to_string(owed) + " coins awarded in an earlier run");
        _coin.Save(false);
    }
    Platform::PlayerPrefs::SetInt(CoinsInFlightKey, 0);
}

// Ends because LandCoins erases each credit it finds. The first entry is looked up afresh each
// time, as the erased one can no longer be used.
void AppData::SettleCoinsInFlight() {
    while (!_coinsInFlight.empty()) LandCoins(_coinsInFlight.begin()->first);
}

int AppData::GetLevel(GameMode mode) const {
    const ModeStats* stats = StatsOf(mode);
    return stats != nullptr ? stats->Level->Value() : -1;
}

void AppData::SetLevel(GameMode mode, int level) {
    if (const ModeStats* stats = StatsOf(mode)) stats->Level->SetValue(level);
}

int AppData::GetChapter(GameMode mode) const {
    const ModeStats* stats = StatsOf(mode);
    return stats != nullptr ? stats->Chapter->Value() : -1;
}

void AppData::SetChapter(GameMode mode, int chapter) {
    if (const ModeStats* stats = StatsOf(mode)) stats->Chapter->SetValue(chapter);
}

int AppData::GetCurrentStreak(GameMode mode) const {
    return StreakStatsOf(mode).CurrentStreak->Value();
}
void AppData::SetCurrentStreak(GameMode mode, int streak) {
    StreakStatsOf(mode).CurrentStreak->SetValue(streak);
}
int AppData::GetLongestStreak(GameMode mode) const {
    return StreakStatsOf(mode).LongestStreak->Value();
}
void AppData::SetLongestStreak(GameMode mode, int streak) {
    StreakStatsOf(mode).LongestStreak->SetValue(streak);
}

LevelHintState AppData::GetLevelHintState(GameMode mode) const {
    const ModeStats* stats = StatsOf(mode);
    return LevelHintState::FromJson(stats != nullptr ? stats->HintState->Value() : std::string());
}

void AppData::SetLevelHintState(GameMode mode, const LevelHintState& state) {
    if (const ModeStats* stats = StatsOf(mode)) stats->HintState->SetValue(state.ToJson());
}

}  // namespace Essentials::Controllers
