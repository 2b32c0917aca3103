#include "level/flow/spawn/BossSpawnPoint.h"

#include "level/flow/spawn/IBossHandOver.h"
#include "platform/log/LogSink.h"

namespace Corvane::Gameplay::Level {

void BossSpawnPoint::BeginSpawn() {
    SpawnedBoss.Reset();
    Join.Reset();
}

void BossSpawnPoint::OnBossModelLoaded() {
    if (Join.ModelLoaded()) FinishedSpawning();
}

void BossSpawnPoint::FinishSetup(Unit::Entity& boss) {
    SpawnedBoss = &boss;
    if (Join.SetupFinished()) FinishedSpawning();
}

void BossSpawnPoint::FinishedSpawning() {
    Unit::Entity* boss = SpawnedBoss.Get();
    if (boss == nullptr) return;
    AddBossToController(*boss);
    OnBossSpawn.Call(boss);
}

void BossSpawnPoint::AddBossToController(Unit::Entity& boss) {
    if (IBossHandOver::Current == nullptr) {
        Platform::Debug::LogError("BossSpawnPoint: no boss controller to take the boss");
        return;
    }
    IBossHandOver::Current->AddBossEntity(boss);
}

void BossSpawnPoint::OnDestroy() {
    SpawnedBoss.Reset();
    Join.Reset();
    OnBossSpawn.Clear();
}

}  // namespace Corvane::Gameplay::Level
