/*
 * Collects the units that a group of serial spawn points produces and later sends them walking to
 * set places. Awake subscribes to the points, StartSpawning activates their holder, UnitSpawned
 * appends each unit as it arrives, and RunFirstScene pairs that list with Destinations by index.
 * The subscription has to come before the spawning and the spawning before the walk, or units are
 * missing from the list.
 */
#include "tutorial/first_level/IngameTutorialIntroManager.h"

#include <algorithm>

#include "level/flow/SpawnPoint.h"
#include "level/flow/spawn/SerialSpawnPoint.h"
#include "platform/log/LogSink.h"
#include "units/core/Entity.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/entities/StopOption.h"
#include "units/core/rules/EntityUtil.h"

namespace Corvane::Tutorials {

void IngameTutorialIntroManager::Awake() {
    if (Platform::GameObject* holder = SpawnPointHolder.Get()) {
        for (auto* serial : holder->GetComponentsInChildren<Gameplay::Level::SerialSpawnPoint>(true)) {
            Gameplay::Level::SpawnPoint* point = serial->SpawnPointReference.Get();
            if (point == nullptr) continue;
            point->OnSpawn.Register({this, &IngameTutorialIntroManager::UnitSpawned});
            _spawnPoints.emplace_back(point);
        }
    }
    GetGameObject()->SetActive(false);
}

void IngameTutorialIntroManager::OnDestroy() {
    for (auto& ref : _spawnPoints) {
        if (Gameplay::Level::SpawnPoint* point = ref.Get()) point->OnSpawn.Unregister({this, &IngameTutorialIntroManager::UnitSpawned});
    }
    _spawnPoints.clear();
    _unitBehaviours.clear();
}

void IngameTutorialIntroManager::RemapReferences(const Platform::CloneMap& map) {
    SpawnPointHolder = map.Map(SpawnPointHolder);
    for (auto& destination : Destinations) destination = map.Map(destination);
}

void IngameTutorialIntroManager::UnitSpawned(Gameplay::Level::SpawnPoint*, Gameplay::Unit::IEntity* unit) {
    // A unit that is not an Entity is dropped here, so it takes up no index and the next Entity
    // gets the destination it would have had.
    if (auto* entity = dynamic_cast<Gameplay::Unit::Entity*>(unit)) _unitBehaviours.emplace_back(entity);
}

void IngameTutorialIntroManager::StartSpawning() {
    if (Platform::GameObject* holder = SpawnPointHolder.Get()) holder->SetActive(true);
}

void IngameTutorialIntroManager::RunFirstScene() {
    if (Destinations.size() < _unitBehaviours.size()) {
        Platform::Debug::LogError("IngameTutorialIntroManager: " + std::to_string(_unitBehaviours.size()) + " units for " +
                                  std::to_string(Destinations.size()) + " destinations; the others stay");
    }
    // With 5 units and 3 destinations count is 3: units 0 to 2 walk, 3 and 4 stay.
    const std::size_t count = std::min(Destinations.size(), _unitBehaviours.size());
    for (std::size_t i = 0; i < count; ++i) {
        Gameplay::Unit::Entity* unit = _unitBehaviours[i].Get();
        Platform::Transform* destination = Destinations[i].Get();
        // A missing unit or place still uses up its index: if unit 1 is gone, unit 2 walks to
        // Destinations[2], not to the freed place.
        if (unit == nullptr || destination == nullptr) continue;
        auto* movement = unit->GetEntityComponent<Gameplay::Unit::Components::MovementComponent>(Gameplay::Unit::EntityComponentIds::MovementComponent);
        if (movement == nullptr) continue;
        // A unit spawned while the cutscene plays was not paused with the others: the skill it is casting
        // (a follow of its target, sent again every few frames) would take the walk back at once. It
        // ends here; a walking unit chooses no new skill until it stands on its place.
        Gameplay::Unit::EntityUtil::StopEntity(*unit, Gameplay::Unit::StopOption::Skill);
        Gameplay::Unit::MovementUtil::StartMovement(*movement, destination->Position());
    }
}

}  // namespace Corvane::Tutorials
