#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/collections/Callback.h"
#include "level/flow/spawn/BossBuildRecord.h"
#include "level/flow/spawn/BossSpawnJoin.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "units/core/Entity.h"

namespace Corvane::Gameplay::Level {

// The spawn point of the player's boss. SpawnBoss builds the boss from the player's current boss (or
// the authored mock record) through BossBuilder: its model loads asynchronously and reports when
// dressed; the point joins the two halves and hands the boss to the boss controller, then raises
// OnBossSpawn (last listener first). Every spawn starts with both halves open, and answers of an
// earlier spawn are dropped.
class BossSpawnPoint : public Platform::Component {
public:
    bool SpawnOnStart = false;
    bool MockBoss = false;
    std::optional<BossBuildRecord> MockBossInformation;
    std::string Layer = "Default";
    Platform::ObjectRef<Unit::Entity> SpawnedBoss;
    BossSpawnJoin Join;
    // The level's: its conversations subscribe as its spawner comes in.
    static Callback<Unit::Entity*>& OnBossSpawn();

    // Builds the player's boss; it is handed over once its model is dressed.
    void SpawnBoss();
    // A new spawn: the last boss and both halves are forgotten.
    void BeginSpawn();
    std::uint32_t SpawnGeneration() const { return _spawnGeneration; }
    // The builder's two reports, in either order.
    void OnBossModelLoaded();
    void FinishSetup(Unit::Entity& boss);

    virtual void AddBossToController(Unit::Entity& boss);
    void Start() override;
    void OnDestroy() override;

private:
    std::uint32_t _spawnGeneration = 0;
    void FinishedSpawning();
};

}  // namespace Corvane::Gameplay::Level
