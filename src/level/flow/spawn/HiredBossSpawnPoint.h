#pragma once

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

    void BeginSpawn();
    void OnBossModelLoaded();
    void FinishSetup(Unit::Entity& boss);
    void OnDestroy() override;

private:
    void FinishedSpawning();
};

}  // namespace Corvane::Gameplay::Level
