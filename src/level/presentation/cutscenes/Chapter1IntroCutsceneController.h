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
    Platform::ObjectRef<Platform::Transform> WallaceWaypoint;

    void WallaceGoToWaypoint() { WalkToWaypoint(WallaceUnit.Get(), WallaceWaypoint.Get()); }

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    bool OnOwnCue(const std::string& operation, const int* argument) override;
};

}  // namespace Corvane::Gameplay::Cutscenes
