/*
 * Picks a spawn point's minion template from the current boss's race, writes it into the point and
 * bakes it. The list of baked template ids is static, so all options share it, and destroying one
 * option empties it for all.
 */
#include "level/flow/MinionSpawnPointOption.h"

#include <algorithm>

#include "core/pools/scene/IBakeable.h"
#include "level/flow/SpawnPoint.h"
#include "level/flow/spawn/IBossBuildSource.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Gameplay::Level {

void MinionSpawnPointOption::Awake() {
    SpawnPoint* point = SpawnPointReference.Get();
    if (point == nullptr) return;
    // The scene pool's baking skips points with this handle set, which leaves the baking to the
    // code below.
    point->MinionSpawnPointOption = this;
    BossBuildRecord boss;
    if (IBossBuildSource::Current != nullptr && IBossBuildSource::Current->CurrentBoss(boss)) {
        Unit::Entity* pick = nullptr;
        switch (boss.Type.Race) {
            case Unit::Bosses::BossRace::Dragon: pick = DragonMinion.Get(); break;
            case Unit::Bosses::BossRace::Squid: pick = SquidMinion.Get(); break;
            case Unit::Bosses::BossRace::Skeleton: pick = SkeletonMinion.Get(); break;
            default: break;
        }
        // Another race or an unset template leaves pick null, and the authored ToSpawn is baked
        // instead.
        if (pick != nullptr) point->BaseConfig.ToSpawn = pick;
    }
    Unit::Entity* toSpawn = point->BaseConfig.ToSpawn.Get();
    if (toSpawn == nullptr) return;
    const int id = toSpawn->UniqueId();
    // With three points on template id 40, the first to wake bakes it and the other two return
    // here.
    if (std::find(_bakedIds.begin(), _bakedIds.end(), id) != _bakedIds.end()) return;
    if (auto* bakeable = toSpawn->GetGameObject()->GetComponent<Pool::Scene::IBakeable>()) bakeable->Bake();
    _bakedIds.push_back(id);
}

void MinionSpawnPointOption::RemapReferences(const Platform::CloneMap& map) {
    SpawnPointReference = map.Map(SpawnPointReference);
    SkeletonMinion = map.Map(SkeletonMinion);
    DragonMinion = map.Map(DragonMinion);
    SquidMinion = map.Map(SquidMinion);
}

}  // namespace Corvane::Gameplay::Level
