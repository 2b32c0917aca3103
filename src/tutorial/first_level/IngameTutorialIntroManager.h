#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"

namespace Corvane::Gameplay::Level {
class SpawnPoint;
}
namespace Corvane::Gameplay::Unit {
class Entity;
class IEntity;
}  // namespace Corvane::Gameplay::Unit

namespace Corvane::Tutorials {

// The first level's intro: the level scene's events ask it to let its spawn points spawn a few units
// and then to walk each of them to its place. When created it hears every serial spawn point under
// SpawnPointHolder (inactive ones too) and deactivates its own object; the points spawn once the
// holder is activated. It stops hearing them when destroyed, and holds the units it saw through weak
// handles, so a unit gone (or a spawn point destroyed) before a scene runs is passed over.
class IngameTutorialIntroManager : public Platform::Component {
public:
    Platform::ObjectRef<Platform::GameObject> SpawnPointHolder;
    std::vector<Platform::ObjectRef<Platform::Transform>> Destinations;

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

    void StartSpawning();
    // The i-th unit spawned walks to Destinations[i]; units beyond the last place stay where they are.
    void RunFirstScene();
    void RunSecondScene() {}

    void UnitSpawned(Gameplay::Level::SpawnPoint* spawnPoint, Gameplay::Unit::IEntity* unit);
    std::size_t SpawnedCount() const { return _unitBehaviours.size(); }
    // In spawn order; a unit gone reads as null.
    const std::vector<Platform::ObjectRef<Gameplay::Unit::Entity>>& SpawnedUnits() const { return _unitBehaviours; }

private:
    std::vector<Platform::ObjectRef<Gameplay::Level::SpawnPoint>> _spawnPoints;
    std::vector<Platform::ObjectRef<Gameplay::Unit::Entity>> _unitBehaviours;
};

}  // namespace Corvane::Tutorials
