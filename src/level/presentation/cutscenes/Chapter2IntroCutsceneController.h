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
    Platform::ObjectRef<Platform::Transform> BossWaypoint;

    void BossGoToWaypoint() { WalkToWaypoint(BossUnit.Get(), BossWaypoint.Get()); }

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    bool OnOwnCue(const std::string& operation, const int* argument) override;
};

}  // namespace Corvane::Gameplay::Cutscenes
