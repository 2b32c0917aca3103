/*
 * Carries out the archetype steps that do not depend on the bundle type, working on plain skill
 * lists. Each step asks a skill for the ability it needs and passes over those without it.
 * LendCountdowns and TakeBackCountdowns form a pair: skills hold pointers into the cells between
 * them, so the cells must neither move nor go before the second call.
 */
#include "units/npc/archetypes/NpcArchetypeSteps.h"

#include "core/pools/scene/IBakeable.h"
#include "core/pools/scene/ScenePool.h"
#include "platform/animation/Animator.h"
#include "units/core/Entity.h"
#include "units/core/skills/IUnitSkillComponent.h"
#include "units/core/skills/LendableCooldown.h"
#include "units/core/skills/SkillList.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/skills/INpcAnimatedSkill.h"

namespace Corvane::Gameplay::Unit::Npc {

namespace {

// Null for a null entry, for a component that is no unit skill, and for a skill with no cooldown
// to lend.
Skills::LendableCooldown* LendableOf(IEntityComponent* skill) {
    Skills::IUnitSkillComponent* unitSkill = skill != nullptr ? skill->AsUnitSkill() : nullptr;
    return unitSkill != nullptr ? unitSkill->CooldownToLend() : nullptr;
}

}  // namespace

void NpcArchetypeSteps::BakeTimelines(const Platform::Animator* animator, const std::vector<IEntityComponent*>& skills) {
    if (animator == nullptr) return;
    for (IEntityComponent* skill : skills) {
        if (auto* animated = dynamic_cast<INpcAnimatedSkill*>(skill)) animated->BakeAnimationEvents(*animator);
    }
}

void NpcArchetypeSteps::Bake(Entity& unit, Platform::GameObject* deathGfx, const std::vector<IEntityComponent*>& skills) {
    Pool::Scene::ScenePool::AddEntityToBeBaked(&unit, 1);
    Pool::Scene::ScenePool::AddGFXToBeBaked(deathGfx, 1);
    for (IEntityComponent* skill : skills) {
        if (auto* bakeable = dynamic_cast<Pool::Scene::IBakeable*>(skill)) bakeable->Bake();
    }
    // Without a current presentation, the unit, its death effect and its skills are still baked.
    if (INpcPresentation::Current != nullptr) INpcPresentation::Current->BakeUnitPresentation(unit);
}

void NpcArchetypeSteps::LendCountdowns(const std::vector<IEntityComponent*>& skills, std::span<float> cells, Skills::SkillList& list) {
    std::size_t next = 0;
    for (IEntityComponent* skill : skills) {
        if (next == cells.size()) break;
        // A cell is used up only by a skill that takes one: with 2 cells and skills A, B, C, D,
        // where A lends nothing, B gets cell 0, C gets cell 1 and the walk ends before D.
        if (Skills::LendableCooldown* cooldown = LendableOf(skill)) cooldown->LendTo(&cells[next++]);
    }
    list.Restamp();
}

void NpcArchetypeSteps::TakeBackCountdowns(const std::vector<IEntityComponent*>& skills, std::span<const float> cells) {
    for (IEntityComponent* skill : skills) {
        Skills::LendableCooldown* cooldown = LendableOf(skill);
        if (cooldown == nullptr) continue;
        for (const float& cell : cells) {
            // Compares addresses, not values, so a cooldown that was lent none of these cells is
            // left alone.
            if (cooldown->IsLentTo(&cell)) cooldown->TakeBack();
        }
    }
}

}  // namespace Corvane::Gameplay::Unit::Npc
