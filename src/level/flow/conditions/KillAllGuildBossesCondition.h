#pragma once

#include <vector>

#include "level/flow/conditions/LevelCondition.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Unit {
class IEntity;
}
namespace Corvane::Gameplay::Unit::Bosses {
class Boss;
}
namespace Corvane::Gameplay::Unit::Components {
class IUnitComponent;
}

namespace Corvane::Gameplay::Level {

class GuildBossSpawnPoint;

// Guild raid levels: won when every enemy guild boss has died, lost when every ally has (the
// player's boss counts as one ally). The allies are tested first, so a last ally and a last enemy
// falling together lose the level. After the player's boss has died the camera follows the first
// allied AI boss that can act.
class KillAllGuildBossesCondition : public LevelCondition {
public:
    // Replaced at registration by the level configuration's guild boss spawners.
    std::vector<Platform::ObjectRef<GuildBossSpawnPoint>> GuildBossSpawnPoints;
    bool PlayerDead = false;

    KillAllGuildBossesCondition();
    KillAllGuildBossesCondition(const KillAllGuildBossesCondition& other);

    void Register() override;
    void Unregister() override;
    LevelConditionPtr Clone() const override { return CloneAs(*this); }
    const char* TypeName() const override { return "KillAllGuildBossesCondition"; }

    int AllyKilledUnits() const { return _allyKilledUnits; }
    int AllyTotalUnits() const { return _allyTotalUnits; }
    int EnemyKilledUnits() const { return _enemyKilledUnits; }
    int EnemyTotalUnits() const { return _enemyTotalUnits; }

private:
    void OnUnitSpawn(GuildBossSpawnPoint* spawnPoint, Unit::IEntity* unit);
    void OnUnitDeath(Unit::Components::IUnitComponent* unit);
    void OnBossDeath();
    bool ValidateCompletion();
    static void FollowSurvivingAlly();

    int _allyKilledUnits = 0;
    int _allyTotalUnits = 0;
    int _enemyKilledUnits = 0;
    int _enemyTotalUnits = 0;
    // The bosses holding this condition's late-death handler, on their own unit component (a guild
    // boss is counted from its spawn, before its controller has set its components up).
    std::vector<Platform::ObjectRef<Unit::Bosses::Boss>> _bosses;
    bool _listening = false;
};

}  // namespace Corvane::Gameplay::Level
