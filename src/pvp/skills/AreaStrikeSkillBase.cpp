/*
 * Carries out a strike on a circle for the skills derived from it. StrikeAround queries the
 * enemies around a centre, sends each through StrikeOne for damage and hands the survivors to the
 * derived class's ApplyEffect. GiveStatus is a ready-made step such an effect can use.
 */
#include "pvp/skills/AreaStrikeSkillBase.h"

#include "platform/engine/Transform.h"
#include "pvp/match/MultiplayerUtils.h"
#include "pvp/skills/MultiplayerSkillUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/skills/IUnitSkillComponent.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/core/skills/SkillUtil.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/npc/INpcPresentation.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;

Platform::Vector3 AreaStrikeSkillBase::InFront() const {
    // Without a caster transform the result is the zero vector. A caster at (0, 0, 0) facing (0,
    // 0, 1) with a range of 4 gives (0, 0, 4).
    if (_casterTransform == nullptr) return {};
    return _casterTransform->Position() + _casterTransform->Forward() * BasicDefinition.Attack.Range;
}

void AreaStrikeSkillBase::StrikeOne(IEntity& unit, Platform::Vector3 centre) {
    if (_combatant == nullptr || _attribute == nullptr) return;
    auto* alive = unit.GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent);
    if (alive == nullptr) return;
    CombatUtil::DoDamage(*_combatant, *alive, MultiplayerSkillUtil::HitOptions(BasicDefinition.Attack, *_attribute, centre));
}

void AreaStrikeSkillBase::GiveStatus(IEntity& unit, std::uint32_t constraintCheck, const StatusEffect& status) {
    // Every bit of the mask must be set: a mask of 6 refuses a unit with flags 4 and accepts one
    // with 7, while a mask of 0 demands nothing.
    if (!MultiplayerUtils::CanApplyDebuff(&unit) || (unit.Flags() & constraintCheck) != constraintCheck) return;
    auto* effects = unit.GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent);
    if (effects == nullptr) return;
    // Comes after the gates, so a unit that cannot take the status keeps its cast.
    if (auto* caster = unit.GetEntityComponent<Components::SkillCasterComponent>(EntityComponentIds::SkillCasterComponent)) {
        auto* current = dynamic_cast<Skills::IUnitSkillComponent*>(Skills::SkillUtil::GetCurrentSkill(*caster));
        if (current != nullptr && current->GetCanBeCancelled()) current->CancelCast();
    }
    ApplicableEffectManager::ApplyStatusEffect(Entity(), *effects, status);
}

void AreaStrikeSkillBase::StrikeAround(Platform::Vector3 centre, bool strikeWithoutDamage) {
    IEntity* owner = Entity();
    auto* result = _targetSkillDataWrapper.UnitsInAreaResult.get();
    if (owner == nullptr || result == nullptr) return;
    result->Data.Clear();
    CombatUtil::GetEnemiesInArea(*owner, centre, BasicDefinition.Attack.Radius + CombatUtil::RadiusOffset, *result);
    // With zero damage and strikeWithoutDamage false no unit is struck, yet each living one still
    // gets the effect.
    const bool strike = strikeWithoutDamage || BasicDefinition.Attack.Damage > 0.0f;
    for (int i = 0; i < result->Data.Count; ++i) {
        IEntity* unit = result->Data[i];
        if (unit == nullptr) continue;
        if (strike) StrikeOne(*unit, centre);
        // A unit the strike killed is given nothing.
        if (!AliveUtil::IsDead(*unit)) ApplyEffect(*unit);
    }
    result->Data.Clear();
}

}  // namespace Corvane::Multiplayer
