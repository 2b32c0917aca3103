#include "game/LevelRevive.h"

#include "level/flow/Level.h"
#include "level/flow/conditions/LevelConditionManager.h"
#include "level/flow/conditions/LevelConditionTrackerHandler.h"
#include "level/flow/scene/GameplaySceneConfig.h"
#include "level/flow/scene/LevelManager.h"

namespace Corvane::Game {

void LevelRevive::ShowAllConditionTrackers() {
    if (auto* trackers = Gameplay::Level::LevelConditionTrackerHandler::Instance()) trackers->ShowAllFollowers();
}

void LevelRevive::ReviveConditions() {
    if (!Level::GameplaySceneConfig::Revive()) return;
    // The revived conditions may end the level again at once: the new life is open before they come back.
    if (Gameplay::Level::LevelConditionManager::HasInstance()) Gameplay::Level::LevelConditionManager::Instance()->Revive();
}

std::string LevelRevive::CurrentLevelName() {
    const Level::Level* level = Level::LevelManager::CurrentLevel;
    return level != nullptr ? level->Name : std::string();
}

}  // namespace Corvane::Game
