/*
 * Spawn starts a build and the builder answers with two reports, model loaded and set-up finished,
 * which the join collects in either order. The later report runs FinishedSpawning, which watches
 * the boss's death, tells the listeners and hands the boss over. The spawn generation ties the
 * reports to the latest spawn.
 */
#include "level/flow/spawn/GuildBossSpawnPoint.h"

#include <memory>

#include "level/flow/spawn/BossBuilder.h"
#include "level/flow/spawn/IBossHandOver.h"
#include "platform/log/LogSink.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityStatus.h"

namespace Corvane::Gameplay::Level {

namespace {
using DeathAction = Callbacks::Action<Unit::Components::IUnitComponent*>;
}

bool GuildBossSpawnPoint::Spawn(const BossBuildRecord& hiredBossInformation) {
    if (IBossBuildSource::Current == nullptr) {
        Platform::Debug::LogError("GuildBossSpawnPoint: no boss source to build the boss from");
        return false;
    }
    // A new generation makes the builder drop answers still under way for the last spawn. The
    // resets come before Start, as a later reset could wipe a report already made.
    ++_spawnGeneration;
    StopWatching();
    SpawnedBoss.Reset();
    Join.Reset();
    BossBuilder::Start(*this, std::make_shared<BossBuildRecord>(hiredBossInformation), BossBuildKind::OtherBoss, DEFAULT_LAYER);
    return true;
}

void GuildBossSpawnPoint::OnBossModelLoaded() {
    if (Join.ModelLoaded()) FinishedSpawning();
}

void GuildBossSpawnPoint::FinishSetup(Unit::Entity& boss) {
    if (auto* built = dynamic_cast<Unit::Bosses::Boss*>(&boss)) {
        Unit::StatusUtil::AddStatus(built->StatusComponent, Unit::EntityStatus::Paused);
        built->UnitComponent.Team = Team;
    }
    boss.SetFlags(Constraints);
    EntityKilled = false;
    // Set before the join is asked: if the model reported first, SetupFinished returns true and
    // FinishedSpawning reads this reference at once.
    SpawnedBoss = &boss;
    if (Join.SetupFinished()) FinishedSpawning();
}

void GuildBossSpawnPoint::FinishedSpawning() {
    Unit::Entity* boss = SpawnedBoss.Get();
    if (boss == nullptr) return;
    if (auto* unit = dynamic_cast<Unit::Bosses::Boss*>(boss)) {
        // Remembered apart from SpawnedBoss, so StopWatching can still find the boss that holds
        // the listener.
        _watched = boss;
        unit->UnitComponent.GetOnDeathCallback().Register(DeathAction(this, &GuildBossSpawnPoint::OnSpawnedEntityDeath));
    }
    OnSpawn.Call(this, boss);
    // A listener may have destroyed the boss.
    boss = SpawnedBoss.Get();
    if (boss == nullptr) return;
    if (IBossHandOver::Current == nullptr) {
        Platform::Debug::LogError("GuildBossSpawnPoint: no boss controller to take the guild boss");
        return;
    }
    IBossHandOver::Current->AddAIBossEntity(*boss);
}

void GuildBossSpawnPoint::OnSpawnedEntityDeath(Unit::Components::IUnitComponent* unit) {
    if (unit != nullptr) unit->GetOnDeathCallback().Unregister(DeathAction(this, &GuildBossSpawnPoint::OnSpawnedEntityDeath));
    // The listener is already off, so a later StopWatching finds nothing left to do.
    _watched.Reset();
    EntityKilled = true;
}

void GuildBossSpawnPoint::StopWatching() {
    if (auto* boss = dynamic_cast<Unit::Bosses::Boss*>(_watched.Get())) {
        boss->UnitComponent.GetOnDeathCallback().Unregister(DeathAction(this, &GuildBossSpawnPoint::OnSpawnedEntityDeath));
    }
    _watched.Reset();
}

void GuildBossSpawnPoint::OnDestroy() {
    // Moves on the generation so that a build still loading cannot report to this point any more.
    ++_spawnGeneration;
    StopWatching();
    OnSpawn.Clear();
    Join.Reset();
    SpawnedBoss.Reset();
}

}  // namespace Corvane::Gameplay::Level
