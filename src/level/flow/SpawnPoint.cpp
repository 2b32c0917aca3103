/*
 * Lists the units brought in at a point and counts their deaths. TrackSpawned adds a unit to two
 * lists and registers the death handler; a death, ForgetUnit and OnDestroy all go through Untrack,
 * which undoes this. SpawnedEntities is the list others read, while _tracked also holds what tells
 * whether a unit still exists, so the two must change together.
 */
#include "level/flow/SpawnPoint.h"

#include "level/flow/spawn/CompanionSpawnOption.h"
#include "level/flow/spawn/GoToPositionSpawnOption.h"
#include "level/flow/spawn/OnDeathSpawnPoint.h"
#include "level/flow/spawn/SetForcedTargetSpawnOption.h"
#include "level/flow/spawn/SpawnPointUtil.h"
#include "level/flow/spawn/WanderSpawnOption.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "units/core/Entity.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/rules/EntityUtil.h"

namespace Corvane::Gameplay::Level {

namespace {
Callbacks::Action<Unit::Components::IUnitComponent*> DeathHandler(SpawnPoint* point) {
    return Callbacks::Action<Unit::Components::IUnitComponent*>(point, &SpawnPoint::OnSpawnedEntityDeath);
}
}  // namespace

// The lists, the kill count, the callbacks and the death handler are not copied, so a copy starts
// with no units and zero kills. Room is reserved again because the default constructor's body does
// not run here.
SpawnPoint::SpawnPoint(const SpawnPoint& other)
    : Platform::Component(other),
      MinionSpawnPointOption(other.MinionSpawnPointOption),
      BaseConfig(other.BaseConfig),
      GoToPosition(other.GoToPosition),
      Wander(other.Wander),
      CompanionSpawnOption(other.CompanionSpawnOption),
      ForcedTargetSpawnOption(other.ForcedTargetSpawnOption),
      OnDeathSpawnPoint(other.OnDeathSpawnPoint) {
    SpawnedEntities.reserve(2);
    _tracked.reserve(2);
}

void SpawnPoint::RemapReferences(const Platform::CloneMap& map) {
    Platform::Component::RemapReferences(map);
    MinionSpawnPointOption = map.Map(MinionSpawnPointOption);
    GoToPosition = map.Map(GoToPosition);
    Wander = map.Map(Wander);
    CompanionSpawnOption = map.Map(CompanionSpawnOption);
    ForcedTargetSpawnOption = map.Map(ForcedTargetSpawnOption);
    OnDeathSpawnPoint = map.Map(OnDeathSpawnPoint);
    // A copied level's special units (the outpost's boss and its tower) watch the copy's own points
    // and objects, not those of the original, which the level scene drops once it has its copy.
    for (auto& point : BaseConfig.AditionalReferences.AditionalSpawnPoints) point = map.Map(point);
    for (auto& object : BaseConfig.AditionalReferences.AditionalObjects) object = map.Map(object);
}

void SpawnPoint::TrackSpawned(Unit::IEntity& unit) {
    auto* unitComponent = Unit::EntityUtil::GetUnit(unit);
    // The cast gives null for a unit that is no engine component; IsObject records that, so IsGone
    // does not take its empty handle for a destroyed unit.
    auto* object = dynamic_cast<Platform::Component*>(&unit);
    OnSpawnedEntityDeathMethod = DeathHandler(this);
    _tracked.push_back(Tracked{&unit, unitComponent, Platform::ObjectRef<Platform::Component>(object), object != nullptr});
    SpawnedEntities.push_back(&unit);
    if (unitComponent != nullptr) unitComponent->GetOnDeathCallback().Register(OnSpawnedEntityDeathMethod);
}

bool SpawnPoint::IsTracking(const Unit::IEntity& unit) const {
    for (const auto& t : _tracked) {
        if (t.Entity == &unit) return true;
    }
    return false;
}

Unit::Entity* SpawnPoint::LatestSpawnedUnit() const {
    // Walks back from the newest entry and skips those whose object is gone or is no Unit::Entity:
    // of A, B and C with C destroyed, B is returned.
    for (auto it = _tracked.rbegin(); it != _tracked.rend(); ++it) {
        if (auto* unit = dynamic_cast<Unit::Entity*>(it->Object.Get())) return unit;
    }
    return nullptr;
}

void SpawnPoint::Untrack(std::size_t index, bool unregister) {
    // Copied by value, because the erase below would invalidate a reference to the entry.
    Tracked tracked = _tracked[index];
    _tracked.erase(_tracked.begin() + static_cast<std::ptrdiff_t>(index));
    for (auto it = SpawnedEntities.begin(); it != SpawnedEntities.end(); ++it) {
        if (*it == tracked.Entity) {
            SpawnedEntities.erase(it);
            break;
        }
    }
    // The callback is reached through Unit, so a unit already destroyed must be ruled out first.
    if (unregister && tracked.Unit != nullptr && !IsGone(tracked)) tracked.Unit->GetOnDeathCallback().Unregister(OnSpawnedEntityDeathMethod);
    SpawnPointUtil::ForgetOwner(*tracked.Entity, this);
}

void SpawnPoint::OnSpawnedEntityDeath(Unit::Components::IUnitComponent* unitComponent) {
    // An entry may hold a null Unit, so a null argument could match it and count a false kill.
    if (unitComponent == nullptr) return;
    for (std::size_t i = 0; i < _tracked.size(); ++i) {
        if (_tracked[i].Unit == unitComponent) {
            Untrack(i, true);
            ++EntitiesKilled;
            return;
        }
    }
    // Not listed (already forgotten): only take the handler off.
    unitComponent->GetOnDeathCallback().Unregister(OnSpawnedEntityDeathMethod);
}

void SpawnPoint::ForgetUnit(Unit::IEntity& unit) {
    for (std::size_t i = 0; i < _tracked.size(); ++i) {
        if (_tracked[i].Entity == &unit) {
            // The same way out as a death, except that EntitiesKilled stays as it is; an unlisted
            // unit changes nothing.
            Untrack(i, true);
            return;
        }
    }
}

// A component that is not found leaves its handle unchanged, so one that an option has already set
// is kept.
void SpawnPoint::Awake() {
    Platform::GameObject* object = GetGameObject();
    if (object == nullptr) return;
    if (auto* option = object->GetComponent<GoToPositionSpawnOption>()) GoToPosition = option;
    if (auto* option = object->GetComponent<WanderSpawnOption>()) Wander = option;
    if (auto* option = object->GetComponent<Level::CompanionSpawnOption>()) CompanionSpawnOption = option;
    if (auto* option = object->GetComponent<SetForcedTargetSpawnOption>()) ForcedTargetSpawnOption = option;
    if (auto* option = object->GetComponent<Level::OnDeathSpawnPoint>()) OnDeathSpawnPoint = option;
}

void SpawnPoint::OnDestroy() {
    // Listeners go first, then the units from the newest back; each Untrack shortens _tracked by
    // one, which ends the loop.
    OnSpawn.Clear();
    while (!_tracked.empty()) Untrack(_tracked.size() - 1, true);
    SpawnedEntities.clear();
}

}  // namespace Corvane::Gameplay::Level
