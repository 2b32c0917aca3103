/*
 * Picks the attacker of its side's most hurt unit as forced target, then taunts the enemies within
 * a radius of the caster. Cast makes the choice through TankUtil before the base skill starts, and
 * OnApply puts the effect on each enemy found around the caster. Setup ties OnDeath to the unit's
 * death callback and Release unties it, with _unit remembering which unit holds the registration.
 */
#include "units/npc/skills/TauntSkillComponent.h"

#include "platform/engine/Transform.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/queries/QueryResult.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/skills/NpcSkillUtil.h"
#include "units/npc/skills/TankUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

using Skills::SkillUtil;

bool TauntSkillComponent::Setup() {
    const bool ready = NpcAttackSkill::Setup();
    IEntity* owner = Entity();
    auto* unit = owner != nullptr ? owner->GetEntityComponent<Components::IUnitComponent>(EntityComponentIds::UnitComponent) : nullptr;
    // Repeated setup on the same unit registers nothing new, so OnDeath is not added twice. If the
    // unit has changed, the registration moves from the old one to the new one.
    if (unit != nullptr && unit != _unit) {
        if (_unit != nullptr) _unit->GetOnDeathCallback().Unregister({this, &TauntSkillComponent::OnDeath});
        unit->GetOnDeathCallback().Register({this, &TauntSkillComponent::OnDeath});
        _unit = unit;
    }
    return ready;
}

void TauntSkillComponent::Release() {
    if (_unit != nullptr) _unit->GetOnDeathCallback().Unregister({this, &TauntSkillComponent::OnDeath});
    // Clearing the pointer keeps a second release from unregistering again and makes a later Setup
    // register afresh.
    _unit = nullptr;
    NpcAttackSkill::Release();
}

void TauntSkillComponent::OnDeath(Components::IUnitComponent*) {
    if (IEntity* owner = Entity()) ApplicableEffectManager::StopTaunt(*owner);
}

void TauntSkillComponent::Cast() {
    auto* combatant = _basicSkillDataWrapper.Combatant;
    auto* caster = _basicSkillDataWrapper.SkillCaster;
    if (_unit == nullptr || combatant == nullptr || caster == nullptr) return;
    IEntity* hurt = TankUtil::GetMostDamagedEntity(_unit->GetTeam());
    IEntity* attacker = hurt != nullptr ? TankUtil::GetAttackerOf(*hurt) : nullptr;
    // With nobody hurt or nobody attacking them, the base cast is not started and any earlier
    // forced target is left as it was.
    if (attacker == nullptr) return;
    CombatUtil::SetForcedTarget(*combatant, attacker);
    // The forced target is the one the template's search keeps.
    NpcAttackSkill::Cast();
}

void TauntSkillComponent::OnApply() {
    IEntity* owner = Entity();
    if (owner == nullptr || _casterTransform == nullptr) return;
    // A fresh list for each application: the taunt is rare and its reach unbounded.
    Queries::QueryResult<IEntity*> enemies(16);
    // The area is centred on the caster at the apply event, not on the forced target, so that
    // target is taunted only if it stands inside the radius.
    CombatUtil::GetEnemiesInArea(*owner, _casterTransform->Position(), Definition.Attack.Radius, enemies);
    for (int i = 0; i < enemies.Data.Count; ++i) {
        IEntity* enemy = enemies.Data[i];
        if (enemy->GetEntityComponent<IEntityComponent>(EntityComponentIds::SinglePlayerTauntSkillComponent) != nullptr) continue;
        // Enemies that cannot carry effects are passed over, and the rest are taunted with the
        // caster as source.
        if (Components::ApplicableEffectComponent* effects = EntityUtil::GetApplicableEffect(*enemy)) {
            ApplicableEffectManager::ApplyTaunt(*effects, owner, Definition.EffectToApply);
        }
    }
}

}  // namespace Corvane::Gameplay::Unit::Npc
