/*
 * Starts the hired boss's build and joins its two halves, the loaded model and the finished setup.
 * The half that completes the join calls FinishedSpawning, which passes the boss on through
 * IBossHandOver.
 */
#include "level/flow/spawn/HiredBossSpawnPoint.h"

#include <memory>

#include "level/flow/spawn/BossBuilder.h"
#include "level/flow/spawn/IBossHandOver.h"
#include "platform/log/LogSink.h"

namespace Corvane::Gameplay::Level {

bool HiredBossSpawnPoint::SpawnBoss() {
    IBossBuildSource* source = IBossBuildSource::Current;
    auto record = std::make_shared<BossBuildRecord>();
    if (source == nullptr || !source->HiredBoss(*record)) return false;
    // Must come before the build starts: a model template may arrive at once, and a reset after
    // that would wipe a half already reported.
    BeginSpawn();
    BossBuilder::Start(*this, std::move(record), BossBuildKind::OtherBoss, Layer);
    return true;
}

void HiredBossSpawnPoint::BeginSpawn() {
    ++_spawnGeneration;
    SpawnedBoss.Reset();
    Join.Reset();
}

void HiredBossSpawnPoint::OnBossModelLoaded() {
    if (Join.ModelLoaded()) FinishedSpawning();
}

void HiredBossSpawnPoint::FinishSetup(Unit::Entity& boss) {
    // Set before the join is asked, because FinishedSpawning may run inside this call and gives up
    // when SpawnedBoss is empty.
    SpawnedBoss = &boss;
    if (Join.SetupFinished()) FinishedSpawning();
}

void HiredBossSpawnPoint::FinishedSpawning() {
    Unit::Entity* boss = SpawnedBoss.Get();
    if (boss == nullptr) return;
    if (IBossHandOver::Current == nullptr) {
        Platform::Debug::LogError("HiredBossSpawnPoint: no boss controller to take the hired boss");
        return;
    }
    IBossHandOver::Current->SetBossForHireId(boss->Id());
    IBossHandOver::Current->AddAIBossEntity(*boss);
}

void HiredBossSpawnPoint::OnDestroy() {
    ++_spawnGeneration;
    SpawnedBoss.Reset();
    Join.Reset();
}

}  // namespace Corvane::Gameplay::Level
