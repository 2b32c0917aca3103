#pragma once

#include "level/presentation/cutscenes/CutsceneController.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "units/core/Entity.h"

namespace Corvane::Gameplay::Cutscenes {

// The second chapter's opening: the boss walks to its waypoint while the conversation plays.
class Chapter2IntroCutsceneController : public CutsceneController {
public:
    Platform::ObjectRef<Unit::Entity> BossUnit;
    // The spawn point that brings BossUnit when the level cannot name the unit itself; read when the
    // walk's cue comes.
    Platform::ObjectRef<Platform::GameObject> BossUnitSpawnPoint;
    Platform::ObjectRef<Platform::Transform> BossWaypoint;

    // The unit that walks: BossUnit, or the one its spawn point has brought.
    Unit::Entity* Walker() const { return ActorOf(BossUnit, BossUnitSpawnPoint); }
    void BossGoToWaypoint() { WalkToWaypoint(Walker(), BossWaypoint.Get()); }

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    bool OnOwnCue(const std::string& operation, const int* argument) override;
};

}  // namespace Corvane::Gameplay::Cutscenes
