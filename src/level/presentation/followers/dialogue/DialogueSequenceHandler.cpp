/*
 * Fills the actor list of a conversation from spawn events, so that its lines can name speakers
 * who do not exist yet. Awake makes one empty slot per speaker and registers for the spawns, and
 * each callback fills its slot and unregisters itself. The run in the base class polls those
 * slots, so it may be started before the units are there.
 */
#include "level/presentation/followers/dialogue/DialogueSequenceHandler.h"

#include "level/flow/spawn/BossSpawnPoint.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"

namespace Corvane::Followers::Dialogue {

namespace {
using Gameplay::Level::SpawnPoint;
using SpawnAction = Gameplay::Callbacks::Action<SpawnPoint*, Gameplay::Unit::IEntity*>;
using BossAction = Gameplay::Callbacks::Action<Gameplay::Unit::Entity*>;

// A point listed twice is heard once: two registrations would let the second outlive the first's
// removal during the spawn call, and a later unit would then replace the point's first unit.
bool ListedBefore(const std::vector<Platform::ObjectRef<SpawnPoint>>& points, std::size_t index) {
    // For points A, B, A only index 2 gives true, so A is registered at index 0 alone.
    for (std::size_t i = 0; i < index; ++i) {
        if (points[i].Get() == points[index].Get()) return true;
    }
    return false;
}
}  // namespace

void DialogueSequenceHandler::Awake() {
    // A copy of a live conversation (a spawner the scene copied) starts from nothing of its original's.
    _waitingForBoss = false;
    // One slot more than there are points, since slot 0 is the boss: three points give actors 0 to
    // 3.
    ActorUnits.assign(ActorSpawnPointList.size() + 1, Platform::ObjectRef<Gameplay::Unit::Entity>());
    for (std::size_t i = 0; i < ActorSpawnPointList.size(); ++i) {
        SpawnPoint* p = ActorSpawnPointList[i].Get();
        if (p != nullptr && !ListedBefore(ActorSpawnPointList, i)) p->OnSpawn.Register(SpawnAction(this, &DialogueSequenceHandler::ActorBorn));
    }
    // With a boss already present RegisterBoss is not called, so a subclass that acts in it gets
    // no call from here.
    if (Gameplay::Unit::Entity* boss = Gameplay::Unit::Controllers::BossController::PlayerControlledBoss()) {
        ActorUnits[BossActor] = boss;
        return;
    }
    _waitingForBoss = true;
    Gameplay::Level::BossSpawnPoint::OnBossSpawn().Register(BossAction(this, &DialogueSequenceHandler::RegisterBoss));
}

void DialogueSequenceHandler::OnDestroy() {
    StopHearingBoss();
    for (std::size_t i = 0; i < ActorSpawnPointList.size(); ++i) {
        SpawnPoint* p = ActorSpawnPointList[i].Get();
        if (p != nullptr && !ListedBefore(ActorSpawnPointList, i)) p->OnSpawn.Unregister(SpawnAction(this, &DialogueSequenceHandler::ActorBorn));
    }
    DialogueSequenceBasic::OnDestroy();
}

// Has to come before Awake: registrations made on the old points would be missed by OnDestroy,
// which unregisters from the points listed then.
void DialogueSequenceHandler::RemapReferences(const Platform::CloneMap& map) {
    DialogueSequenceBasic::RemapReferences(map);
    for (auto& point : ActorSpawnPointList) point = map.Map(point);
}

void DialogueSequenceHandler::RegisterBoss(Gameplay::Unit::Entity* boss) {
    if (ActorUnits.empty()) ActorUnits.resize(1);
    ActorUnits[BossActor] = boss;
    StopHearingBoss();
}

void DialogueSequenceHandler::ActorBorn(SpawnPoint* spawnPoint, Gameplay::Unit::IEntity* actor) {
    // The first match wins, so a point listed twice fills only the slot of its first listing.
    for (std::size_t k = 0; k < ActorSpawnPointList.size(); ++k) {
        if (ActorSpawnPointList[k].Get() != spawnPoint || spawnPoint == nullptr) continue;
        spawnPoint->OnSpawn.Unregister(SpawnAction(this, &DialogueSequenceHandler::ActorBorn));
        if (ActorUnits.size() < ActorSpawnPointList.size() + 1) ActorUnits.resize(ActorSpawnPointList.size() + 1);
        // An actor that is not an Entity casts to null; the slot then stays empty, and the run
        // keeps waiting for it.
        ActorUnits[k + 1] = dynamic_cast<Gameplay::Unit::Entity*>(actor);
        return;
    }
}

void DialogueSequenceHandler::StopHearingBoss() {
    // Reached from both RegisterBoss and OnDestroy; the flag lets only the first call unregister.
    if (!_waitingForBoss) return;
    _waitingForBoss = false;
    Gameplay::Level::BossSpawnPoint::OnBossSpawn().Unregister(BossAction(this, &DialogueSequenceHandler::RegisterBoss));
}

}  // namespace Corvane::Followers::Dialogue
