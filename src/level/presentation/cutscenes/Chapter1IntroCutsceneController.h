#pragma once

#include "level/presentation/cutscenes/CutsceneController.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "units/core/Entity.h"

namespace Corvane::Gameplay::Cutscenes {

// The first chapter's opening: Wallace walks to his waypoint while the conversation plays.
class Chapter1IntroCutsceneController : public CutsceneController {
public:
    Platform::ObjectRef<Unit::Entity> WallaceUnit;
    // The spawn point that brings WallaceUnit when the level cannot name the unit itself; read when the
    // walk's cue comes.
    Platform::ObjectRef<Platform::GameObject> WallaceUnitSpawnPoint;
    Platform::ObjectRef<Platform::Transform> WallaceWaypoint;

    // The unit that walks: WallaceUnit, or the one its spawn point has brought.
    Unit::Entity* Walker() const { return ActorOf(WallaceUnit, WallaceUnitSpawnPoint); }
    void WallaceGoToWaypoint() { WalkToWaypoint(Walker(), WallaceWaypoint.Get()); }

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    bool OnOwnCue(const std::string& operation, const int* argument) override;
};

}  // namespace Corvane::Gameplay::Cutscenes
