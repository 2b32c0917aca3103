/*
 * Gathers the three inputs of the booster drop limit and leaves the arithmetic to LevelUtil.
 */
#include "game/LevelKillLoot.h"

#include "level/flow/Level.h"
#include "level/flow/scene/LevelManager.h"
#include "meta/events/TimedEventUtil.h"
#include "net/records/config/TimedEventType.h"
#include "player/helpers/LevelUtil.h"

namespace Corvane::Game {

int LevelKillLoot::GetMaxBoosterDrop() const {
    const Level::Level* level = Level::LevelManager::CurrentLevel;
    // Must come before the call below, which reads the level's own maximum through this pointer;
    // the event and the power-up are then not asked either.
    if (level == nullptr) return 0;
    return Players::LevelUtil::GetMaxBoosterDrop(level->MaxBoosterDrops,
                                                 Events::TimedEventUtil::HasCurrentTimedEventOfType(POCO::Misc::TimedEventType::DoubleLoot),
                                                 Level::LevelManager::LevelHasLootPowerUp());
}

}  // namespace Corvane::Game
