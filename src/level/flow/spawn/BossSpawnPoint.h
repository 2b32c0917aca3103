#pragma once

#include <string>

#include "core/collections/Callback.h"
#include "level/flow/spawn/BossSpawnJoin.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "units/core/Entity.h"

namespace Corvane::Gameplay::Level {

// The spawn point of the player's boss. The boss is built elsewhere (its model loads asynchronously
// and reports when dressed); the point joins the two halves and hands the boss to the boss controller,
// then raises OnBossSpawn (last listener first). Every spawn starts with both halves open.
class BossSpawnPoint : public Platform::Component {
public:
    bool SpawnOnStart = false;
    bool MockBoss = false;
    std::string Layer = "Default";
    Platform::ObjectRef<Unit::Entity> SpawnedBoss;
    BossSpawnJoin Join;
    static inline Callback<Unit::Entity*> OnBossSpawn{1};

    // A new spawn: the last boss and both halves are forgotten.
    void BeginSpawn();
    // The builder's two reports, in either order.
    void OnBossModelLoaded();
    void FinishSetup(Unit::Entity& boss);

    virtual void AddBossToController(Unit::Entity& boss);
    void OnDestroy() override;

private:
    void FinishedSpawning();
};

}  // namespace Corvane::Gameplay::Level
