/*
 * Finds scene objects by name for the conditions and computes the health share they compare with
 * their limits. The lookups return null after logging, with the caller's type name in the message,
 * so callers have to test the result.
 */
#include "level/flow/conditions/ConditionScene.h"

#include "level/flow/SpawnPoint.h"
#include "level/flow/scene/GameplaySceneConfig.h"
#include "level/flow/spawn/SpawnPointTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"

namespace Corvane::Gameplay::Level {

SpawnPoint* ConditionScene::FindSpawnPoint(const std::string& name, const char* who) {
    Platform::GameObject* go = Platform::GameObject::Find(name);
    // The component must sit on the named object itself; unlike FindTrigger, children are not
    // searched.
    SpawnPoint* point = go != nullptr ? go->GetComponent<SpawnPoint>() : nullptr;
    // One message covers both a missing object and an object without the component.
    if (point == nullptr) Platform::Debug::LogError(std::string(who) + ": no spawn point named \"" + name + "\"");
    return point;
}

SpawnPointTrigger* ConditionScene::FindTrigger(const std::string& name, const char* who) {
    Platform::GameObject* go = Platform::GameObject::Find(name);
    SpawnPointTrigger* trigger = go != nullptr ? go->GetComponentInChildren<SpawnPointTrigger>(true) : nullptr;
    if (trigger == nullptr) Platform::Debug::LogError(std::string(who) + ": no trigger named \"" + name + "\"");
    return trigger;
}

std::vector<Platform::ObjectRef<SpawnPoint>> ConditionScene::LevelSpawnPoints() {
    // The caller gets its own copy of the list, whose references may be empty by the time they are
    // used.
    if (LevelConfig* config = ::Corvane::Level::GameplaySceneConfig::LevelConfig().Get()) return config->SpawnPointReferences;
    std::vector<Platform::ObjectRef<SpawnPoint>> points;
    const std::vector<SpawnPoint*> found = Platform::Object::FindObjectsOfType<SpawnPoint>();
    points.reserve(found.size());
    for (SpawnPoint* p : found) points.emplace_back(p);
    return points;
}

float ConditionScene::HealthShare(Unit::IEntity& entity) {
    auto* alive = entity.GetEntityComponent<Unit::Components::AliveEntityComponent>(Unit::EntityComponentIds::AliveEntityComponent);
    if (alive == nullptr) return 0.0f;
    // Modifiers raise the maximum: a default of 100 with a modifier of 50 makes 150, so a current
    // value of 75 gives 0.5.
    const float maximum = alive->Health.DefaultValue + alive->Health.ModifierValue;
    // Written as a negation so that a NaN maximum also ends here, not only zero and negative ones.
    if (!(maximum > 0.0f)) return 0.0f;
    return alive->Health.CurrentValue / maximum;
}

}  // namespace Corvane::Gameplay::Level
