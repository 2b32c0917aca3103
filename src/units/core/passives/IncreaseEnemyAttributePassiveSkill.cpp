/*
 * Turns the damage of a hit into a lasting change of one unit's attribute, with an optional visual
 * on that unit. The constructor gathers the components and scaled numbers, Setup chooses which
 * hits to listen to, and both hit handlers pass the unit to change into React. React draws the
 * chance, changes the attribute and then looks for a place to show the visual. Each reaction adds
 * to the earlier ones, and nothing here takes them back.
 */
#include "units/core/passives/IncreaseEnemyAttributePassiveSkill.h"

#include "core/util/CVRandom.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/DummyUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/passives/PassiveSkillUtil.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/rules/IUnitPresentation.h"

namespace Corvane::Gameplay::Unit::Passives {

IncreaseEnemyAttributePassiveSkill::IncreaseEnemyAttributePassiveSkill(IEntity& entity, IncreaseEnemyAttributePassiveSkillHolder holder)
    : EventPassiveSkill(&entity), _holder(std::move(holder)) {
    _alive = entity.GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent);
    _attributeComponent = entity.GetEntityComponent<Components::AttributeComponent>(EntityComponentIds::AttributeComponent);
    _combatant = entity.GetEntityComponent<Components::CombatantComponent>(EntityComponentIds::CombatantComponent);
    // Read from _holder because the parameter has been moved from. The scaled value is a
    // percentage and is stored as a fraction, so 30 becomes 0.3.
    _threshold = PassiveSkillUtil::GetScaledParameterValue(_holder.Threshold, entity, _holder.SkillLevel, _holder.SkillRank) / 100.0f;
    _chance = _holder.Chance;
}

bool IncreaseEnemyAttributePassiveSkill::Setup() {
    SetHooks(None);
    if (Owner() == nullptr) return false;
    switch (_holder.Trigger) {
        case PassiveSkillTrigger::OnHit:
        // False does not mean idle here: the hook is set, so a later Register still attaches it.
        // OnKill reacts to every hit dealt, since KilledReceiver is not tested.
        case PassiveSkillTrigger::OnKill: SetHooks(HitsDealt); return false;
        case PassiveSkillTrigger::OnTakeDamage:
            SetHooks(HitsTaken);
            BakeGfx(_holder.Gfx);
            return true;
        default: return false;
    }
}

void IncreaseEnemyAttributePassiveSkill::Release() {
    // Detaches the handler before the pointers and hooks it depends on are cleared.
    DropComponents();
    SetHooks(None);
    _attributeComponent = nullptr;
}

float IncreaseEnemyAttributePassiveSkill::GetAttributeValueToAdd() {
    IEntity* owner = Owner();
    if (owner == nullptr) return 0.0f;
    return PassiveSkillUtil::GetScaledParameterValue(_holder.AttributeParameters, *owner, _holder.SkillLevel, _holder.SkillRank);
}

void IncreaseEnemyAttributePassiveSkill::React(Components::CombatantComponent* changed, const DamageResult& result) {
    if (Owner() == nullptr || changed == nullptr || changed->Entity() == nullptr) return;
    // With a chance of 0.25, a draw of 0.1 goes on and one of 0.6 stops here. A chance of 0, or of
    // 1 and above, skips the draw and always reacts.
    if (_chance > 0.0f && _chance < 1.0f && Wrappers::CVRandom::GlobalRandom().One() >= _chance) return;
    IEntity& unit = *changed->Entity();
    if (auto* attributes = EntityUtil::GetAttribute(unit)) {
        // Uses the plain Value, not GetAttributeValueToAdd: 200 damage with a Value of -5 adds -10
        // to the attribute.
        AttributeUtil::AddAttributeModifierValue(*attributes, _holder.AttributeParameters.ValueAttribute,
                                                 result.DamageDealt * _holder.AttributeParameters.Value / 100.0f);
    }
    Platform::GameObject* gfx = _holder.Gfx.Gfx.Get();
    // Tested only after the attribute change, which therefore happens with or without a visual.
    if (gfx == nullptr || IUnitPresentation::Current == nullptr) return;
    Platform::Transform* at = nullptr;
    // Prefers the reference point named by the effect and falls back to the unit's own transform;
    // with neither, no visual is played.
    if (auto* dummy = EntityUtil::GetDummy(unit)) at = DummyUtil::GetReference(*dummy, _holder.Gfx.DummyReferenceType);
    if (at == nullptr) {
        auto* world = EntityUtil::GetWorld(unit);
        at = world != nullptr ? world->Transform : nullptr;
    }
    if (at != nullptr) IUnitPresentation::Current->PlayGfxOnUnit(*gfx, *at, 1.0f);
}

void IncreaseEnemyAttributePassiveSkill::OnHitDealt(Components::CombatantComponent*, Components::AliveEntityComponent*, const DamageResult& result) {
    // The owner's own attribute grows with the hits it deals.
    React(_combatant, result);
}

void IncreaseEnemyAttributePassiveSkill::OnHitTaken(Components::AliveEntityComponent*, Components::CombatantComponent* attacker,
                                                    const DamageResult& result) {
    // A hit without an attacker arrives as null and is dropped by React before the chance is
    // drawn.
    React(attacker, result);
}

}  // namespace Corvane::Gameplay::Unit::Passives
