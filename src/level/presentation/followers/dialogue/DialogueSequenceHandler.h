#pragma once

#include <vector>

#include "level/flow/SpawnPoint.h"
#include "level/presentation/followers/dialogue/DialogueSequenceBasic.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/ObjectRef.h"
#include "units/core/Entity.h"

namespace Corvane::Gameplay::Unit {
class IEntity;
}

namespace Corvane::Followers::Dialogue {

// A level's conversation whose speakers are the player's boss (actor 0) and the first unit each
// listed spawn point spawns (actor k + 1 for the point at k). When it is created it takes the boss if
// it is there already, and otherwise waits for the boss spawn; it waits for each listed point's first
// spawn. A caller starts it (StartSequence); its variants start it on a trigger of their own.
//
// Lifetime contract: every event it listens to (the boss spawn, the listed points' spawns) it stops
// hearing once the event has fired, and when it is destroyed, so no spawn reaches a gone conversation.
class DialogueSequenceHandler : public DialogueSequenceBasic {
public:
    static constexpr int BossActor = 0;

    std::vector<Platform::ObjectRef<Gameplay::Level::SpawnPoint>> ActorSpawnPointList;

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

    // The boss has spawned: it becomes actor 0, and the boss spawn is no longer heard.
    virtual void RegisterBoss(Gameplay::Unit::Entity* boss);
    // A listed point spawned its first unit: it becomes that point's actor, and the point is no
    // longer heard. A point not on the list changes nothing.
    virtual void ActorBorn(Gameplay::Level::SpawnPoint* spawnPoint, Gameplay::Unit::IEntity* actor);

    bool IsWaitingForBoss() const { return _waitingForBoss; }

private:
    void StopHearingBoss();

    bool _waitingForBoss = false;
};

}  // namespace Corvane::Followers::Dialogue
