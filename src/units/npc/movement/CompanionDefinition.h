#pragma once

#include "platform/engine/ObjectRef.h"
#include "units/core/skills/IBossSkillDefinition.h"
#include "units/core/skills/SkillCastPositionChooserType.h"

namespace Corvane::Gameplay::Unit {
class Entity;
}

namespace Corvane::Gameplay::Unit::Npc {

// How far a follower may fall behind the unit it follows. EntityToFollow is a weak handle to the
// followed unit, so a follower never reaches a unit that has gone.
class CompanionDefinition : public Skills::IBossSkillDefinition {
public:
    float MaxDistance = 0.0f;
    Platform::ObjectRef<Unit::Entity> EntityToFollow;

    float GetCooldown() const override { return 0.0f; }
    int GetDefaultPriority() const override { return 0; }
    bool GetIsBasicAttack() const override { return false; }
    Skills::SkillCastPositionChooserType GetPositionChooserType() const override { return Skills::SkillCastPositionChooserType::AnyPosition; }
    void Release() override { EntityToFollow.Reset(); }
};

}  // namespace Corvane::Gameplay::Unit::Npc
