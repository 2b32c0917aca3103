/*
 * Turns the authored names into scene references on Register and drops them again on Unregister,
 * so the condition can be registered anew.
 */
#include "level/flow/conditions/CarryToTargetCondition.h"

#include "level/flow/SpawnPoint.h"
#include "level/flow/conditions/ConditionScene.h"
#include "level/flow/spawn/SpawnPointTrigger.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Gameplay::Level {

void CarryToTargetCondition::Register() {
    _spawnPoint.clear();
    // A name without a match adds no entry, so the list can be shorter than SpawnPointNames and
    // its indexes need not line up.
    for (const auto& name : SpawnPointNames) {
        if (SpawnPoint* point = ConditionScene::FindSpawnPoint(name, TypeName())) _spawnPoint.emplace_back(point);
    }
    SpawnPointTrigger* trigger = ConditionScene::FindTrigger(PositionPlaceholderName, TypeName());
    _positionPlaceholder = trigger;
    if (trigger != nullptr) trigger->GetGameObject()->SetActive(true);
    LevelCondition::Register();
}

void CarryToTargetCondition::Unregister() {
    _positionPlaceholder = Platform::ObjectRef<SpawnPointTrigger>();
    _spawnPoint.clear();
    LevelCondition::Unregister();
}

}  // namespace Corvane::Gameplay::Level
