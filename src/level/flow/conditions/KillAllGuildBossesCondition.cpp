/*
 * Keeps a killed count and a total for the allied and the enemy side and compares them after each
 * counted death. Register fills them from the configured spawn points as they stand, so bosses
 * already spawned or dead are included, and hooks the spawn, late-death and player-death events
 * that move them later. A decisive comparison calls Complete, which ends in Unregister and so
 * empties the boss and spawn point lists.
 */
#include "level/flow/conditions/KillAllGuildBossesCondition.h"

#include "level/flow/LevelConfig.h"
#include "level/flow/scene/GameplaySceneConfig.h"
#include "level/flow/spawn/GuildBossSpawnPoint.h"
#include "level/presentation/cameras/CameraFollow.h"
#include "units/boss/controllers/AIBossController.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/rules/EntityUtil.h"

namespace Corvane::Gameplay::Level {

namespace {
using GuildBossSpawnAction = Callbacks::Action<GuildBossSpawnPoint*, Unit::IEntity*>;
using DeathAction = Callbacks::Action<Unit::Components::IUnitComponent*>;
using Unit::Controllers::AIBossController;
using Unit::Controllers::BossController;
}  // namespace

KillAllGuildBossesCondition::KillAllGuildBossesCondition() = default;

// A copy starts fresh: its handlers are registered by its own Register.
KillAllGuildBossesCondition::KillAllGuildBossesCondition(const KillAllGuildBossesCondition& other)
    : LevelCondition(other), PlayerDead(false) {}

void KillAllGuildBossesCondition::Register() {
    _allyKilledUnits = 0;
    // The one counted up front is the player's boss, whose death arrives through OnBossDeath. With
    // two allied and three enemy points the totals become 3 and 3.
    _allyTotalUnits = 1;
    _enemyKilledUnits = 0;
    _enemyTotalUnits = 0;
    GuildBossSpawnPoints.clear();
    if (LevelConfig* config = ::Corvane::Level::GameplaySceneConfig::LevelConfig().Get()) GuildBossSpawnPoints = config->GuildBossSpawners;
    _listening = true;
    for (const auto& ref : GuildBossSpawnPoints) {
        GuildBossSpawnPoint* point = ref.Get();
        if (point == nullptr) continue;
        const bool ally = point->Team == Unit::Teams::PlayerTeam;
        (ally ? _allyTotalUnits : _enemyTotalUnits) += 1;
        // A boss already dead goes into the total and the killed count at once. A point still
        // empty is heard for its spawn, and a living boss takes the same path as a fresh one.
        if (point->EntityKilled) {
            (ally ? _allyKilledUnits : _enemyKilledUnits) += 1;
        } else if (point->SpawnedBoss.Get() == nullptr) {
            point->OnSpawn.Register(GuildBossSpawnAction(this, &KillAllGuildBossesCondition::OnUnitSpawn));
        } else {
            OnUnitSpawn(point, point->SpawnedBoss.Get());
        }
    }
    BossController::OnPlayerControlledDie().Register(Callbacks::Action<>(this, &KillAllGuildBossesCondition::OnBossDeath));
    LevelCondition::Register();
    // Deaths counted during the set-up may already decide the level, and no later event need come
    // to trigger the test. With no enemy points 0 >= 0 holds and the condition succeeds here.
    if (!HasEnded()) ValidateCompletion();
}

void KillAllGuildBossesCondition::OnUnitSpawn(GuildBossSpawnPoint* spawnPoint, Unit::IEntity* unit) {
    // The boss held by the point goes before the unit passed in, which is only the fallback.
    Unit::IEntity* entity = spawnPoint != nullptr && spawnPoint->SpawnedBoss.Get() != nullptr ? spawnPoint->SpawnedBoss.Get() : unit;
    auto* boss = dynamic_cast<Unit::Bosses::Boss*>(entity);
    if (boss == nullptr) return;
    // A boss reported twice keeps one handler and one entry.
    for (const auto& ref : _bosses) {
        if (ref.Get() == boss) return;
    }
    boss->UnitComponent.GetOnLateDeathCallback().Register(DeathAction(this, &KillAllGuildBossesCondition::OnUnitDeath));
    _bosses.emplace_back(boss);
}

void KillAllGuildBossesCondition::OnUnitDeath(Unit::Components::IUnitComponent* unit) {
    if (unit == nullptr) return;
    bool watched = false;
    for (auto it = _bosses.begin(); it != _bosses.end(); ++it) {
        Unit::Bosses::Boss* boss = it->Get();
        if (boss == nullptr || &boss->UnitComponent != unit) continue;
        unit->GetOnLateDeathCallback().Unregister(DeathAction(this, &KillAllGuildBossesCondition::OnUnitDeath));
        // Erasing invalidates the iterator, so the loop must stop here. The test that can clear
        // the whole list through Unregister runs only after it.
        _bosses.erase(it);
        watched = true;
        break;
    }
    if (!watched) return;
    (unit->GetTeam() == Unit::Teams::PlayerTeam ? _allyKilledUnits : _enemyKilledUnits) += 1;
    if (PlayerDead) FollowSurvivingAlly();
    ValidateCompletion();
}

void KillAllGuildBossesCondition::OnBossDeath() {
    // Taking the handler off first keeps the player's boss to one ally death. With an ally total
    // of 3, two more allied deaths lose the level.
    BossController::OnPlayerControlledDie().Unregister(Callbacks::Action<>(this, &KillAllGuildBossesCondition::OnBossDeath));
    _allyKilledUnits += 1;
    FollowSurvivingAlly();
    PlayerDead = true;
    ValidateCompletion();
}

// With no camera, or no allied boss able to act, the current target stays.
void KillAllGuildBossesCondition::FollowSurvivingAlly() {
    Cameras::CameraFollow* camera = Cameras::CameraFollow::Instance();
    if (camera == nullptr) return;
    for (Unit::Bosses::Boss* boss : AIBossController::Bosses()) {
        if (boss->UnitComponent.GetTeam() != Unit::Teams::PlayerTeam) continue;
        if (!Unit::EntityUtil::CanEntityDoAnything(boss->StatusComponent, &boss->MovementComponent)) continue;
        camera->SetTargetTransform(boss->GetTransform());
        return;
    }
}

bool KillAllGuildBossesCondition::ValidateCompletion() {
    if (HasEnded()) return false;
    if (_allyKilledUnits >= _allyTotalUnits) {
        Complete(false);
        return true;
    }
    if (_enemyKilledUnits >= _enemyTotalUnits) {
        Complete(true);
        return true;
    }
    return false;
}

void KillAllGuildBossesCondition::Unregister() {
    // Complete also calls this, so the flag lets a repeated call skip the handlers already
    // removed.
    if (_listening) {
        _listening = false;
        for (const auto& ref : GuildBossSpawnPoints) {
            if (GuildBossSpawnPoint* point = ref.Get()) point->OnSpawn.Unregister(GuildBossSpawnAction(this, &KillAllGuildBossesCondition::OnUnitSpawn));
        }
        GuildBossSpawnPoints.clear();
        for (const auto& ref : _bosses) {
            if (Unit::Bosses::Boss* boss = ref.Get()) {
                boss->UnitComponent.GetOnLateDeathCallback().Unregister(DeathAction(this, &KillAllGuildBossesCondition::OnUnitDeath));
            }
        }
        _bosses.clear();
        BossController::OnPlayerControlledDie().Unregister(Callbacks::Action<>(this, &KillAllGuildBossesCondition::OnBossDeath));
    }
    LevelCondition::Unregister();
}

}  // namespace Corvane::Gameplay::Level
