#pragma once

#include "core/util/CVRandom.h"
#include "platform/math/Vector3.h"
#include "units/core/skills/ISkillDefinition.h"
#include "units/core/skills/SkillCastPositionChooserType.h"

namespace Corvane::Gameplay::Unit::Npc {

// A stroll around SourcePosition. Every cooldown read draws a new factor between 0.5 and 1.5 from the
// global generator, so wanderers do not set off in step.
class WanderDefinition : public Skills::ISkillDefinition {
public:
    float PriorityRefreshRate = 0.0f;
    float MaxWanderRange = 0.0f;
    float Cooldown = 0.0f;
    int DefaultPriority = 0;
    Platform::Vector3 SourcePosition;

    WanderDefinition Clone() const { return *this; }

    float GetCooldown() const override { return Cooldown * Wrappers::CVRandom::GlobalRandom().RangeF(0.5f, 1.5f); }
    int GetDefaultPriority() const override { return DefaultPriority; }
    bool GetIsBasicAttack() const override { return false; }
    Skills::SkillCastPositionChooserType GetPositionChooserType() const override { return Skills::SkillCastPositionChooserType::AnyPosition; }
};

}  // namespace Corvane::Gameplay::Unit::Npc
