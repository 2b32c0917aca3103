/*
 * Fills in the spin's part of the walking channel: the effects at its start, the AI's destination
 * and the hit of a tick. No hit set is kept, so an enemy that stays near the boss can be hurt by
 * every tick.
 */
#include "units/boss/skills/melee/BossMeleeMoveDamageIntervalComponent.h"

#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/EntityComponentIds.h"

namespace Corvane::Gameplay::Unit::BossSkills {

void BossMeleeMoveDamageIntervalComponent::OnChannelStart() {
    for (const AttributeEffect& effect : Definition.AttributeEffects) {
        ApplicableEffectManager::ApplyAttributeEffect(_boss, _boss->ApplicableEffectComponent, effect);
    }
}

bool BossMeleeMoveDamageIntervalComponent::AIDestination(Platform::Vector3& destination) {
    IEntity* target = CombatUtil::GetCurrentTarget(_boss->CombatantComponent);
    auto* world = target != nullptr ? target->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent) : nullptr;
    // On false the destination is left untouched.
    if (world == nullptr || world->Transform == nullptr) return false;
    destination = world->Transform->Position();
    // Only the ground position counts: a target at (3, 1.5, 7) gives (3, 0, 7).
    destination.y = 0.0f;
    return true;
}

void BossMeleeMoveDamageIntervalComponent::OnChannelTick() {
    DamageInAreaWrapper area = MakeArea(BossPosition(), Definition.DamageSettings);
    CombatUtil::DealDamageInRadius(area);
}

void BossMeleeMoveDamageIntervalComponent::Bake() {
    if (_boss == nullptr) return;
    IBossSkillServices::Current().BakeSkillSettings(Settings(), *_boss);
    for (const AttributeEffect& effect : Definition.AttributeEffects) IBossSkillServices::Current().AddEffectGfxToBeBaked(effect.Gfx, 1);
}

void BossMeleeMoveDamageIntervalComponent::Release() {
    // The channel goes first, since its hooks read their durations and damage from Definition.
    ReleaseChannel();
    Definition.Release();
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
