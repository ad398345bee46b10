/*
 * Records the stars of each level per game mode and keeps a running total beside them. PlayerPrefs
 * holds one JSON record per chapter and mode plus one total per mode; _starCounts caches the
 * totals. Initialize migrates and repairs the store, then loads the cache and announces it. After
 * that, StarsEarned events reach TrySetLevelStars, which updates record, total and listeners
 * together. The chapter records are the authority: when a total disagrees with them at start-up,
 * the total is rewritten.
 */
#include "progress/stars/StarController.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "config/Config.h"
#include "framework/extensions/NumberExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/log/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "play/LevelController.h"
#include "record/AppData.h"

namespace Game::Behaviours {

using Controllers::LevelController;
using Essentials::Controllers::AppData;
using Models::Config;
using Platform::PlayerPrefs;

namespace {

// The first instance of the run; later ones remove themselves.
Platform::Ref<StarController>& Owner() {
    static Platform::Ref<StarController> owner;
    return owner;
}

}  // namespace

// The default is an empty chapter in its stored form, so a missing record takes the same parsing
// path as a real one and isn't reported as damaged.
StarController::StarController() : _defaultStarCountData(ChapterStars{}.ToJson()) {}

void StarController::Awake() {
    Platform::Ref<StarController>& owner = Owner();
    if (owner && owner.Get() != this) {
        // The flag keeps this instance from subscribing in OnEnable and from writing totals in
        // OnDestroy, should either still run before it is gone.
        _duplicate = true;
        Platform::Destroy(&gameObject());
        return;
    }
    owner = this;
    if (gameObject().Parent() == nullptr) Platform::DontDestroyOnLoad(&gameObject());
}

void StarController::OnEnable() {
    if (_duplicate) return;
    // Repairs read the frontier, which the level controller may still fix at
    // its start-up: wait for it when there is one.
    _live += LevelController::StarsEarned.Subscribe([this](int chapter, int level, GameMode mode, int stars) {
        // Stars may arrive before Initialize has run; Total then starts from the stored sum, so
        // nothing earned earlier is lost.
        TrySetLevelStars({chapter, level}, stars, mode);
    });
    LevelController* controller = LevelController::Instance();
    if (controller == nullptr) {
        Initialize();
        return;
    }
    // The callback may come after this component is destroyed, so it holds a Ref and checks it
    // instead of capturing this.
    Platform::Ref<StarController> self(this);
    controller->DoAfterInitialize([self] {
        if (StarController* stars = self.Get()) stars->Initialize();
    });
}

void StarController::OnDisable() {
    _live.Clear();
}

void StarController::OnDestroy() {
    if (_duplicate) return;
    // Only the totals this run changed: the others may have moved on in the store.
    for (const GameMode mode : _changedTotals) PlayerPrefs::SetInt(GetKey(mode), _starCounts[mode]);
}

namespace {

// Per mode: the key of the star total and the postfix of its chapter records.
struct ModeStarKeys {
    const char* Total;
    const char* Postfix;
};
// Rows are picked by ModeIndex, so their order must match it. The strings name saved data:
// changing one would leave existing progress unread.
constexpr ModeStarKeys kStarKeys[] = {
    {"TotalStarCount", ""}, {"TotalStarCountMoves", "_Moves"}, {"TotalStarCountCountdown", "_Countdown"}};

const ModeStarKeys& StarKeysOf(GameMode mode) {
    const auto index = ModeIndex(mode);
    // A mode without an index has no keys, and throwing keeps its stars from landing under another
    // mode's.
    if (!index) throw std::invalid_argument("Mode not found");
    return kStarKeys[*index];
}

}  // namespace

std::string StarController::GetKey(GameMode mode) {
    return StarKeysOf(mode).Total;
}

std::string StarController::GetModePostfix(const std::string& key, GameMode mode) {
    // The postfix goes last, so the chapter's digits directly follow the prefix, as in "3_Moves";
    // ChapterRecords depends on this when it parses keys.
    return key + StarKeysOf(mode).Postfix;
}

std::string StarController::ChapterKey(int chapterNo, GameMode mode) {
    return GetModePostfix(kChapterKey + std::to_string(chapterNo), mode);
}

int StarController::GetStarCount(GameMode mode) const {
    // A mode not loaded yet reads as 0 and isn't added to the cache, unlike in Total.
    const auto it = _starCounts.find(mode);
    return it == _starCounts.end() ? 0 : it->second;
}

int StarController::GetLevelStarCount(Platform::Vector2Int level, GameMode mode) const {
    // x is the chapter and y the level, both counted from 1.
    return GetChapterStarCounts(level.x, mode).At(level.y);
}

ChapterStars StarController::GetChapterStarCounts(int chapterNo, GameMode mode) const {
    const std::string key = ChapterKey(chapterNo, mode);
    const std::string text = PlayerPrefs::GetString(key, _defaultStarCountData);
    if (auto stars = ChapterStars::FromJson(text)) return Bounded(key, *stars);
    // A damaged record reads as an empty chapter rather than stopping the game.
    Platform::Log::Error("Chapter stars under " + key + " are not readable: " + text);
    return {};
}

ChapterStars StarController::Bounded(const std::string& key, ChapterStars stars) const {
    // Taken before Bound alters the counts, so the log can show both the stored and the corrected
    // text.
    const std::string stored = stars.ToJson();
    // Bound must stand first: it corrects the copy on every read, while the set limits the report
    // to once per key. The store itself is not rewritten here.
    if (stars.Bound() && _reportedRecords.insert(key).second)
        Platform::Log::Error("Chapter stars under " + key + " were " + stored +
                             ", more than play can leave; read as " + stars.ToJson());
    return stars;
}

std::map<int, ChapterStars> StarController::ChapterRecords(GameMode mode) const {
    const AppData& data = AppData::Instance();
    const int frontierChapter = data.GetChapter(mode);
    // The frontier level itself is still to be played: only the levels before it were passed.
    const auto passed =
        static_cast<size_t>(std::clamp(data.GetLevel(mode) - 1, 0, Config::ChapterLevelCount));
    std::map<int, ChapterStars> records;
    long long ignored = 0;
    bool past = false;
    // One listing of the keys, so the work follows the records, not the frontier.
    for (const std::string& key : PlayerPrefs::KeysWithPrefix(kChapterKey)) {
        const std::string rest = key.substr(std::string_view(kChapterKey).size());
        size_t digits = 0;
        while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
        // Nine digits at most keep std::stoi within int. A leading zero is refused because
        // ChapterKey doesn't write one.
        if (digits == 0 || digits > 9 || rest[0] == '0') continue;
        const int chapter = std::stoi(rest.substr(0, digits));
        // Rebuilding the key rejects other modes and foreign endings: in Classic, "3_Moves" parses
        // as chapter 3 but doesn't give the same key back.
        if (ChapterKey(chapter, mode) != key) continue;
        ChapterStars stars = GetChapterStarCounts(chapter, mode);
        // With the frontier at 3-4, passed is 3: chapter 2 keeps its whole record, chapter 3 its
        // first three levels, and chapter 4 nothing.
        const size_t kept = chapter < frontierChapter    ? stars.Counts.size()
                            : chapter == frontierChapter ? std::min(passed, stars.Counts.size())
                                                         : 0;
        for (size_t i = kept; i < stars.Counts.size(); ++i) ignored += stars.Counts[i];
        // Entries beyond the frontier count as past even when they hold 0 stars.
        past = past || kept < stars.Counts.size();
        stars.Counts.resize(kept);
        if (chapter <= frontierChapter) records.emplace(chapter, std::move(stars));
    }
    // The set also holds record keys; this text serves as one more entry, so each mode is reported
    // once per instance.
    if (past && _reportedRecords.insert("past the frontier " + ToString(mode)).second)
        Platform::Log::Error("<color=orange>" + ToString(mode) + " stars recorded past the frontier " +
                             std::to_string(frontierChapter) + "-" + std::to_string(passed + 1) + " (" +
                             std::to_string(ignored) + ") are left out of its total</color>");
    return records;
}

// Compares each stored total with the sum of its chapter records and overwrites it where they
// differ. It touches only the store, so Initialize must load _starCounts afterwards.
void StarController::HealTotals() {
    for (const GameMode mode : kGameModes) {
        long long sum = 0;
        for (const auto& [chapter, stars] : ChapterRecords(mode))
            for (const int count : stars.Counts) sum += count;
        // Summed in 64 bits and capped, so an oversized sum can't wrap to a negative total.
        const int expected = static_cast<int>(std::min<long long>(sum, INT32_MAX));
        const int stored = PlayerPrefs::GetInt(GetKey(mode), 0);
        if (stored == expected) continue;
        PlayerPrefs::SetInt(GetKey(mode), expected);
        Platform::Log::Error("<color=orange>" + ToString(mode) + " star total was " + std::to_string(stored) +
                             " while its chapter records hold " + std::to_string(expected) +
                             "; repaired</color>");
    }
}

// Returns a reference into the map, which stays valid when other modes are added, so callers can
// change the total in place.
int& StarController::Total(GameMode mode) {
    auto it = _starCounts.find(mode);
    if (it == _starCounts.end())
        // Before Initialize the stored total is the base, never zero.
        it = _starCounts.emplace(mode, PlayerPrefs::GetInt(GetKey(mode), 0)).first;
    return it->second;
}

void StarController::WriteChapter(int chapterNo, GameMode mode, const ChapterStars& stars) const {
    PlayerPrefs::SetString(ChapterKey(chapterNo, mode), stars.ToJson());
}

// Keeps the best result of a level. It returns true when the record was written, and false for an
// invalid level or a result that is no better, in which case nothing is stored or raised.
bool StarController::TrySetLevelStars(Platform::Vector2Int level, int starCount, GameMode mode) {
    if (level.x < 1 || level.y < 1) {
        Platform::Log::Error("No level " + std::to_string(level.x) + "-" + std::to_string(level.y) +
                             " to record stars for");
        return false;
    }
    ChapterStars stars = GetChapterStarCounts(level.x, mode);
    const auto index = static_cast<size_t>(level.y - 1);
    int delta = 0;
    if (stars.Counts.size() <= index) {
        // Skipped levels are filled with 0: a record of [4,3] given 2 stars for level 5 becomes
        // [4,3,0,0,2].
        stars.Counts.resize(index, 0);
        stars.Counts.push_back(starCount);
        delta = starCount;
        Platform::Log::Info("Stars registered: " + std::to_string(starCount));
    } else {
        delta = starCount - stars.Counts[index];
        // Only the gain reaches the total: going from 2 to 4 stars adds 2, while repeating a 3
        // adds nothing.
        if (delta <= 0) return false;
        Platform::Log::Info("Stars updated: " + std::to_string(delta));
        stars.Counts[index] = starCount;
    }
    int& total = Total(mode);
    total = Essentials::Extensions::NumberExtensions::SaturatingAdd(total, delta);
    // Marks the total for OnDestroy, which writes back just the marked modes.
    _changedTotals.insert(mode);
    CountChanged.Raise(total, delta, mode);
    PlayerPrefs::SetInt(GetKey(mode), total);
    WriteChapter(level.x, mode, stars);
    return true;
}

void StarController::Initialize() {
    // The repairs are one unit with the flags that say they were made.
    PlayerPrefs::Transaction unit;
    // In the first session both flags are set without running the steps, so later sessions skip
    // them too.
    if (AppData::Instance().SessionCount() == 1) {
        PlayerPrefs::SetInt(kFixedKey, 1);
        PlayerPrefs::SetInt(kMigrationKey, 1);
    } else {
        // Migration goes first because it writes the Classic records that FixTotalStars then sums.
        if (PlayerPrefs::GetInt(kMigrationKey, 0) != 1) Migrate();
        if (PlayerPrefs::GetInt(kFixedKey, 0) != 1) FixTotalStars();
    }
    HealTotals();
    // Loaded after the repairs, so the cache starts from the corrected totals.
    for (const GameMode mode : kGameModes) _starCounts[mode] = PlayerPrefs::GetInt(GetKey(mode), 0);
    // A second loop, so every mode is loaded before the first listener runs. A delta of 0 marks a
    // refresh, not a gain.
    for (const GameMode mode : kGameModes) CountChanged.Raise(_starCounts[mode], 0, mode);
}

// Builds Classic chapter records from the frontier alone, giving every passed level full stars. It
// overwrites what is there, so running it again would replace real results; kMigrationKey prevents
// that.
void StarController::Migrate() {
    const AppData& data = AppData::Instance();
    const int chapter = std::min(data.Chapter(), MigrationChapterLimit);
    // Past the limit the frontier is treated as level 1 of the limit chapter, so that chapter gets
    // an empty record and the ones before it are full.
    const int level = data.Chapter() > MigrationChapterLimit ? 1 : data.Level();
    if (data.Chapter() > MigrationChapterLimit)
        Platform::Log::Error("Stars of " + std::to_string(data.Chapter()) +
                             " chapters to migrate; the first " + std::to_string(MigrationChapterLimit - 1) +
                             " are kept");
    int recorded = 0;
    for (int n = 1; n <= chapter; ++n) {
        // Only the levels already passed: the frontier level itself is still
        // to be played, and the total below counts exactly these.
        const int count =
            n == chapter ? std::clamp(level - 1, 0, Config::ChapterLevelCount) : Config::ChapterLevelCount;
        ChapterStars stars;
        stars.Counts.assign(static_cast<size_t>(count), Config::LevelMaxStarCount);
        recorded += count;
        const std::string text = stars.ToJson();
        PlayerPrefs::SetString(ChapterKey(n, GameMode::Classic), text);
        Platform::Log::Info("Chapter Stars Saved: " + std::to_string(n) + ", " + text);
    }
    int& total = Total(GameMode::Classic);
    // Assigned, not added, so the total matches the records just written. With six levels a
    // chapter and four stars a level, a frontier at 3-4 gives 6 + 6 + 3 = 15 levels and 60 stars.
    total = Config::LevelMaxStarCount * recorded;
    _changedTotals.insert(GameMode::Classic);
    PlayerPrefs::SetInt(GetKey(GameMode::Classic), total);
    PlayerPrefs::SetInt(kMigrationKey, 1);
    CountChanged.Raise(total, 0, GameMode::Classic);
    Platform::Log::Info("<color=green>Star System Migration Completed</color>");
}

// Rewrites the stored total of every mode from its chapter records, whether or not it differs, and
// then sets the flag that keeps later sessions from repeating it.
void StarController::FixTotalStars() {
    for (const GameMode mode : kGameModes) {
        long long sum = 0;
        for (const auto& [chapter, stars] : ChapterRecords(mode))
            for (const int count : stars.Counts) sum += count;
        const int total = static_cast<int>(std::clamp<long long>(sum, INT32_MIN, INT32_MAX));
        PlayerPrefs::SetInt(GetKey(mode), total);
        Platform::Log::Info("<color=green>" + ToString(mode) + " stars fixed: " + std::to_string(total) +
                            "</color>");
    }
    PlayerPrefs::SetInt(kFixedKey, 1);
}

}  // namespace Game::Behaviours
