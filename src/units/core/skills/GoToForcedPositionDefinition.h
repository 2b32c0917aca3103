#pragma once

#include <limits>

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector3.h"
#include "units/core/skills/ISkillDefinition.h"

namespace Corvane::Gameplay::Unit::Skills {

// Where a spawned unit must walk first: Position, or the position of PositionHolder when set. Its
// priority is the largest there is, so the unit does it before anything else.
class GoToForcedPositionDefinition final : public ISkillDefinition {
public:
    bool RemoveFromEntityAfterFinish = true;
    int Priority = std::numeric_limits<int>::max();
    Platform::Vector3 Position;
    Platform::ObjectRef<Platform::Transform> PositionHolder;

    float GetCooldown() const override { return 0.0f; }
    int GetDefaultPriority() const override { return Priority; }
    bool GetIsBasicAttack() const override { return false; }
    SkillCastPositionChooserType GetPositionChooserType() const override { return SkillCastPositionChooserType::AnyPosition; }
    void Release() override {}
    GoToForcedPositionDefinition Clone() const { return *this; }
};

}  // namespace Corvane::Gameplay::Unit::Skills
