#pragma once

#include <cstdint>

#include "core/collections/Callback.h"
#include "level/flow/spawn/AuthoredBossRecord.h"
#include "level/flow/spawn/BossBuildRecord.h"
#include "level/flow/spawn/BossSpawnJoin.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "units/core/Entity.h"
#include "units/core/combat/Teams.h"
#include "units/core/entities/IUnitComponent.h"

namespace Corvane::Gameplay::Level {

// The spawn point of a guild raid's boss, ally or enemy, built from the record the caller gives. The
// boss arrives paused, keeps only the point's constraint flags and fights for the point's team; at the
// join the point watches its death, raises OnSpawn (last listener first) and hands it to the AI boss
// controller, which lifts the pause. Each spawn starts with both halves open. When the point goes, it
// stops watching a living boss.
class GuildBossSpawnPoint : public Platform::Component {
public:
    static constexpr const char* BOSS_ASSETBUNDLE_PATH = "boss/{0}";
    static constexpr const char* HEALTH_BAR_NAME_FORMAT = "{0}-{1}";
    static constexpr const char* DEFAULT_LAYER = "Default";

    Callback<GuildBossSpawnPoint*, Unit::IEntity*> OnSpawn{1};
    std::uint32_t Constraints = 0u;
    Unit::Teams Team = Unit::Teams::HeroesTeam;
    // The boss the level's start spawns here (the spawn itself takes the record it is given).
    AuthoredBossRecord HiredBossInformation;
    Platform::ObjectRef<Unit::Entity> SpawnedBoss;
    bool EntityKilled = false;
    BossSpawnJoin Join;

    // Starts building a boss from the record; false when nothing can build it.
    bool Spawn(const BossBuildRecord& hiredBossInformation);

    std::uint32_t SpawnGeneration() const { return _spawnGeneration; }
    void OnBossModelLoaded();
    void FinishSetup(Unit::Entity& boss);
    void OnDestroy() override;

private:
    void FinishedSpawning();
    void OnSpawnedEntityDeath(Unit::Components::IUnitComponent* unit);
    void StopWatching();
    std::uint32_t _spawnGeneration = 0;
    Platform::ObjectRef<Unit::Entity> _watched;
};

}  // namespace Corvane::Gameplay::Level
