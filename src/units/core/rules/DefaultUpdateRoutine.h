#pragma once

#include "platform/engine/Time.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/skills/SkillUtil.h"

namespace Corvane::Gameplay::Unit::Components {
class AttributeComponent;
class IUnitComponent;
class MovementComponent;
class SkillCasterComponent;
class StatusComponent;
}

namespace Corvane::Gameplay::Unit::Skills {
class ISkillChooser;
}

namespace Corvane::Gameplay::Unit {

// A unit's frame outside the arena: its numbers, its regeneration, its cooldowns, and a skill choice
// at its decision slot. Inline, because a crowd's walk runs it for every unit every frame and a call
// that only handed its parts on to these steps was a twentieth of that frame's instructions;
// EntityUtil::RunDefaultUpdateRoutine is the same for every other caller.
class DefaultUpdateRoutine {
public:
    static void Run(Components::IUnitComponent& unit, Components::SkillCasterComponent& caster, Components::AttributeComponent& attribute,
                    Components::StatusComponent& status, Components::MovementComponent* movement, Skills::ISkillChooser& chooser,
                    bool frameSkipPassed) {
        Run([&unit]() -> Components::IUnitComponent& { return unit; }, [&caster]() -> Components::SkillCasterComponent& { return caster; },
            [&attribute]() -> Components::AttributeComponent& { return attribute; }, attribute.Marks(),
            [&status]() -> Components::StatusComponent& { return status; }, [movement] { return movement; }, chooser, frameSkipPassed,
            [&caster](float factor) { Skills::SkillUtil::UpdateSkillCasterCooldowns(caster, factor); });
    }
    // The same with the skills' countdown given (the factor of the unit's cooldown reduction), and the
    // unit and its caster handed over only by the steps that read them: a crowd's walk counts its
    // units' skills down from what it keeps of them, and reads neither part in the frames between a
    // unit's choices.
    // The status and the movement are handed over the same way: between its choices a unit reads its
    // status only when its regeneration changes its health. So is the attribute handle, whose walk
    // marks (`marks`, the handle's Marks()) tell first whether any record is walked: a crowd's walk
    // keeps them lent beside the rest of what it reads of a unit, and a quiet unit's frame reads no
    // line of the handle.
    template <class UnitOf, class CasterOf, class AttributeOf, class StatusOf, class MovementOf, class CountDown>
    static void Run(UnitOf&& unitOf, CasterOf&& casterOf, AttributeOf&& attributeOf, const Components::AttributeWalkMarks& marks,
                    StatusOf&& statusOf, MovementOf&& movementOf, Skills::ISkillChooser& chooser, bool frameSkipPassed,
                    CountDown&& countDown) {
        if (marks.WalksVitalsAt(Platform::Time::time())) AttributeUtil::UpdateAttributes(attributeOf());
        // A unit whose regeneration rested at the walk just made, with nothing written since, gains
        // nothing from a step forward in time: its alive component is not read.
        const float deltaTime = Platform::Time::deltaTime();
        if ((marks.VitalsMoved || !(deltaTime >= 0.0f)) && AttributeUtil::RegenerationActs(attributeOf(), deltaTime)) {
            AttributeUtil::UpdateLifeRegen(attributeOf(), statusOf());
        }
        // Without a reduction the factor is 1 at every level (SkillUtil::GetCooldownReductionValue).
        countDown(marks.CooldownUnreduced ? 1.0f : Skills::SkillUtil::GetCooldownReductionValue(attributeOf(), unitOf()));
        // A choice waits for its frame: the frames between a unit's choices (29 of 30 under the basic
        // controller) make no call.
        if (frameSkipPassed) ChooseAndCast(unitOf(), casterOf(), statusOf(), movementOf(), chooser);
    }

    // The skill choice of a unit whose decision frame has come: none while it cannot act or while its
    // cast may not be cancelled; a different choice cancels the cast under way.
    static void ChooseAndCast(Components::IUnitComponent& unit, Components::SkillCasterComponent& caster, Components::StatusComponent& status,
                              Components::MovementComponent* movement, Skills::ISkillChooser& chooser);
};

}  // namespace Corvane::Gameplay::Unit
