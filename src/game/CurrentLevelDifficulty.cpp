/*
 * Translates the running level into the terms unit scaling asks for; both methods fetch the
 * current level themselves and share no state, so they can be called in any order.
 */
#include "game/CurrentLevelDifficulty.h"

#include <algorithm>

#include "level/flow/Level.h"
#include "level/flow/scene/LevelManager.h"
#include "player/helpers/LevelUtil.h"

namespace Corvane::Game {

using Gameplay::Unit::LevelDifficulty;

LevelDifficulty CurrentLevelDifficulty::CurrentDifficulty() const {
    const Level::Level* level = Level::LevelManager::CurrentLevel;
    if (level == nullptr) return LevelDifficulty::Normal;
    // A level type without a case here falls to the default and scales as Normal.
    switch (Players::LevelUtil::GetLevelTypeById(level->Id)) {
        case Players::LevelType::Heroic:
            return LevelDifficulty::Heroic;
        case Players::LevelType::Berserk:
            return LevelDifficulty::Berserk;
        case Players::LevelType::GuildRaid:
            return LevelDifficulty::GuildRaid;
        default:
            return LevelDifficulty::Normal;
    }
}

int CurrentLevelDifficulty::SpawnerLevel() const {
    const Level::Level* level = Level::LevelManager::CurrentLevel;
    // A stored level of 0 gives 1, while 7 stays 7.
    return level != nullptr ? std::max(level->SpawnerLevel, 1) : 1;
}

}  // namespace Corvane::Game
