#pragma once

#include "level/flow/SpawnPoint.h"
#include "level/flow/spawn/SpawnPairing.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "units/npc/movement/CompanionDefinition.h"

namespace Corvane::Gameplay::Level {

// Keeps the unit of its point (self) near the unit of CompanionSpawnPoint, or near the player's boss
// when it is added (IsBossCompanion): each half waits for the other (watching its own death
// meanwhile), and when both are known self gets a companion skill made from a copy of Definition.
// The companion is remembered after a pairing, so the point's next unit pairs with it at once; a
// companion that died or went meanwhile is forgotten rather than followed. When the option goes it
// stops listening to the points, the boss controller and the units.
class CompanionSpawnOption : public Platform::Component {
public:
    Unit::Npc::CompanionDefinition Definition;
    Platform::ObjectRef<SpawnPoint> SpawnPointReference;
    bool IsBossCompanion = false;
    Platform::ObjectRef<SpawnPoint> CompanionSpawnPoint;

    CompanionSpawnOption();
    CompanionSpawnOption(const CompanionSpawnOption& other);
    CompanionSpawnOption& operator=(const CompanionSpawnOption&) = delete;

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

    void OnSelfSpawn(SpawnPoint* spawnPoint, Unit::IEntity* unit);
    void OnTargetSpawn(SpawnPoint* spawnPoint, Unit::IEntity* unit);
    void OnBossSpawn();

private:
    void Follow(Unit::IEntity& self, Unit::IEntity& companion) const;

    SpawnPairing _pairing;
    bool _registered = false;
};

}  // namespace Corvane::Gameplay::Level
