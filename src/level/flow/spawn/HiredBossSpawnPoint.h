#pragma once

#include <cstdint>
#include <string>

#include "level/flow/spawn/BossSpawnJoin.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "units/core/Entity.h"

namespace Corvane::Gameplay::Level {

// The spawn point of the boss the player hired. At the join it records the boss's entity id as the
// hired boss's before handing the boss to the AI boss controller, so the controller's check of that
// id when it has added the boss cannot miss it (the level waits for it to start). Each spawn starts
// with both halves open.
class HiredBossSpawnPoint : public Platform::Component {
public:
    std::string Layer = "Default";
    Platform::ObjectRef<Unit::Entity> SpawnedBoss;
    BossSpawnJoin Join;

    // False when the current boss has no hired boss (nothing is built); else starts the build.
    bool SpawnBoss();
    void BeginSpawn();
    std::uint32_t SpawnGeneration() const { return _spawnGeneration; }
    void OnBossModelLoaded();
    void FinishSetup(Unit::Entity& boss);
    void OnDestroy() override;

private:
    void FinishedSpawning();
    std::uint32_t _spawnGeneration = 0;
};

}  // namespace Corvane::Gameplay::Level
