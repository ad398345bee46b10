/*
 * Holds what the builders of the modes share. A builder asks for a difficulty, has a generator
 * make the level and passes the record through Checked, which replays its solution while the
 * self-check is on. The self-check flag is a single value for the whole process, not one per
 * builder.
 */
#include "levels/LevelBuilderBase.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "config/Config.h"
#include "levels/SolutionReplay.h"
#include "platform/log/Log.h"

namespace Game::Behaviours {

int LevelBuilderBase::DifficultyCurve(int levelNo, int cap) {
    // Single precision on purpose: the quotient first, then the product, so
    // every device lands on the same side of each whole number.
    const float quotient = static_cast<float>(std::min(cap, 6)) / 6.0f;
    // Cap 4 at level 5 gives 0.667 x 5 = 3.33, floored to 3.
    const float scaled = std::floor(quotient * static_cast<float>(levelNo));
    // Cap 3 at level 1 gives 0.5, which floors to 0 and is raised to 1 here.
    if (!(scaled >= 1.0f)) return 1;
    // 2147483648 is exact as a float while the largest int is not, and casting a float that large
    // to int would be undefined.
    if (scaled >= 2147483648.0f) return 2147483647;
    return static_cast<int>(scaled);
}

int LevelBuilderBase::GetDifficulty(int levelNo, GameMode mode) const {
    const int cap = Models::Config::GetDifficulty(mode);
    const int difficulty = DifficultyCurve(levelNo, cap);
    Platform::Log::Debug("Difficulty: " + std::to_string(difficulty) +
                         ", MaxDifficulty: " + std::to_string(cap) +
                         ", Source: " + Models::ToString(Models::Config::GetValueSource("MaxDifficulty")));
    return difficulty;
}

std::vector<std::shared_ptr<LevelData>> LevelBuilderBase::Editor_GenarateLevelSetUntil(
    int seed, Platform::Vector2Int until) {
    std::vector<std::shared_ptr<LevelData>> levels;
    // A bound below 1 on either axis gives an empty list.
    for (int chapter = 1; chapter <= until.x; ++chapter)
        for (int level = 1; level <= until.y; ++level) levels.push_back(Build(chapter, level, seed));
    return levels;
}

LevelGenerator_Random& LevelBuilderBase::RandomGenerator() const {
    // The generator is a public field that can be set to null, so that case raises a clear error
    // instead of being dereferenced.
    if (!_randomLevelGenerator) throw std::logic_error("The level builder has no random level generator");
    return *_randomLevelGenerator;
}

namespace {

// Returns a reference so that SelfCheck and SetSelfCheck work on the same static.
bool& SelfCheckFlag() {
#ifndef NDEBUG
    static bool on = true;
#else
    // The environment is read once, on first use; after that only SetSelfCheck changes the flag. A
    // value other than exactly "1" leaves it off.
    static bool on = [] {
        const char* value = std::getenv("NUMORA_CHECK_LEVELS");
        return value != nullptr && std::string_view(value) == "1";
    }();
#endif
    return on;
}

}  // namespace

bool LevelBuilderBase::SelfCheck() {
    return SelfCheckFlag();
}

void LevelBuilderBase::SetSelfCheck(bool on) {
    SelfCheckFlag() = on;
}

std::shared_ptr<LevelData> LevelBuilderBase::Checked(std::shared_ptr<LevelData> data, int chapter,
                                                     int level) {
    if (!SelfCheck()) return data;
    if (!data) throw std::logic_error("A level generator returned no level");
    const std::string problem = SolutionReplay::Check(*data);
    if (!problem.empty()) {
        const std::string line =
            "Level " + std::to_string(chapter) + "-" + std::to_string(level) + " does not replay: " + problem;
        // The log gets the same line as the exception, so the failing level is on record even if a
        // caller catches the throw.
        Platform::Log::Error(line);
        throw std::logic_error(line);
    }
    return data;
}

}  // namespace Game::Behaviours
