#include "level/flow/spawn/BossSpawnPoint.h"

#include <memory>

#include "core/registry/ContextStates.h"
#include "level/LevelContext.h"
#include "level/LevelStateSlot.h"
#include "level/flow/spawn/BossBuilder.h"
#include "level/flow/spawn/IBossHandOver.h"
#include "platform/log/LogSink.h"

namespace Corvane::Gameplay::Level {

namespace {
// Goes with the level: a conversation of the last level still waiting for its boss hears no other.
struct SpawnEvents final : Util::ContextStates::State {
    static constexpr ::Corvane::Level::LevelStateSlot Slot = ::Corvane::Level::LevelStateSlot::BossSpawnEvents;
    Callback<Unit::Entity*> BossSpawned{1};
};
}  // namespace

Callback<Unit::Entity*>& BossSpawnPoint::OnBossSpawn() { return ::Corvane::Level::LevelContext::StateOf<SpawnEvents>().BossSpawned; }

void BossSpawnPoint::Start() {
    if (SpawnOnStart) SpawnBoss();
}

void BossSpawnPoint::SpawnBoss() {
    BeginSpawn();
    IBossBuildSource* source = IBossBuildSource::Current;
    if (source == nullptr) {
        Platform::Debug::LogError("BossSpawnPoint: no boss source to build the boss from");
        return;
    }
    auto record = std::make_shared<BossBuildRecord>();
    if (MockBoss) {
        if (!MockBossInformation) {
            Platform::Debug::LogError("BossSpawnPoint: a mock boss without its record");
            return;
        }
        *record = *MockBossInformation;
    } else if (!source->CurrentBoss(*record)) {
        Platform::Debug::LogError("BossSpawnPoint: no current boss to spawn");
        return;
    }
    // A mock minion takes the race of the player's boss for its model.
    if (record->MinionBasic) {
        BossBuildRecord current;
        if (source->CurrentBoss(current)) record->RaceName = current.RaceName;
    }
    const BossBuildKind kind = record->MinionBasic ? BossBuildKind::MinionBoss : BossBuildKind::PlayerBoss;
    BossBuilder::Start(*this, std::move(record), kind, Layer);
}

void BossSpawnPoint::BeginSpawn() {
    ++_spawnGeneration;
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
    const Corvane::Util::ContextStates::CallScope calling;
    OnBossSpawn().Call(boss);
}

void BossSpawnPoint::AddBossToController(Unit::Entity& boss) {
    if (IBossHandOver::Current == nullptr) {
        Platform::Debug::LogError("BossSpawnPoint: no boss controller to take the boss");
        return;
    }
    IBossHandOver::Current->AddBossEntity(boss);
}

void BossSpawnPoint::OnDestroy() {
    ++_spawnGeneration;
    SpawnedBoss.Reset();
    Join.Reset();
    // The spawn event is shared by every point and its listeners take themselves off it: a point that
    // goes (the loaded original of a spawner the scene copied) must not silence the copy's listeners.
}

}  // namespace Corvane::Gameplay::Level
