/*
 * Makes one skill decision for a unit: gates on its state, refreshes the priorities, asks the
 * chooser, then casts.
 */
#include "units/core/rules/DefaultUpdateRoutine.h"

#include "units/core/entities/IUnitComponent.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/skills/ISkillChooser.h"
#include "units/core/skills/SkillCasterComponent.h"

namespace Corvane::Gameplay::Unit {

void DefaultUpdateRoutine::ChooseAndCast(Components::IUnitComponent& unit, Components::SkillCasterComponent& caster,
                                         Components::StatusComponent& status, Components::MovementComponent* movement,
                                         Skills::ISkillChooser& chooser) {
    if (!EntityUtil::CanEntityDoAnything(status, movement)) return;
    if (caster.Casting && caster.CurrentSkill != nullptr && !caster.CurrentSkill->GetCanBeCancelled()) return;
    // The chooser reads these priorities, so they are refreshed first.
    Skills::SkillUtil::UpdateSkillCasterPriorities(caster);
    IEntity* entity = unit.Entity();
    if (entity == nullptr) return;
    const Skills::SkillChoosen choice = chooser.ChooseSkill(*entity, caster.Priorities);
    if (!choice.HasValue) return;
    if (caster.Casting) {
        // Choosing the skill already being cast lets it run on; cancelling and casting it again
        // would restart it at every decision and it might never finish.
        if (choice.Skill == caster.CurrentSkill) return;
        if (caster.CurrentSkill != nullptr) caster.CurrentSkill->CancelCast();
    }
    choice.Skill->Cast();
}

}  // namespace Corvane::Gameplay::Unit
