#pragma once

#include <map>
#include <memory>

#include "config/GameMode.h"
#include "levels/LevelBuilderBase.h"

namespace Game::Behaviours {

// The builder of each mode, as the level controller holds them.
using LevelBuilderDictionary = std::map<GameMode, std::shared_ptr<LevelBuilderBase>>;

}  // namespace Game::Behaviours
