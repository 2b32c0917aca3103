#include "level/flow/spawn/HiredBossSpawnPoint.h"

#include "level/flow/spawn/IBossHandOver.h"
#include "platform/log/LogSink.h"

namespace Corvane::Gameplay::Level {

void HiredBossSpawnPoint::BeginSpawn() {
    SpawnedBoss.Reset();
    Join.Reset();
}

void HiredBossSpawnPoint::OnBossModelLoaded() {
    if (Join.ModelLoaded()) FinishedSpawning();
}

void HiredBossSpawnPoint::FinishSetup(Unit::Entity& boss) {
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
    SpawnedBoss.Reset();
    Join.Reset();
}

}  // namespace Corvane::Gameplay::Level
