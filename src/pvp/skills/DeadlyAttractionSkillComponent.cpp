/*
 * Gathers the enemies around the caster, puts a status on those that can be moved and stunned, and
 * starts sliding them in. Damage to the circle follows in the same call, without waiting for the
 * slides to finish. Both passes use one centre, read at the start, and one shared result list.
 */
#include "pvp/skills/DeadlyAttractionSkillComponent.h"

#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "pvp/skills/MultiplayerSkillUtil.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/DamageInAreaWrapper.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/WorldEntityComponent.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;

void DeadlyAttractionSkillComponent::Apply() {
    IEntity* owner = Entity();
    auto* found = _targetSkillDataWrapper.UnitsInAreaResult.get();
    if (owner == nullptr || found == nullptr || _casterTransform == nullptr || _attribute == nullptr || _combatant == nullptr) return;
    const Platform::Vector3 centre = _casterTransform->Position();
    found->Data.Clear();
    CombatUtil::GetEnemiesInArea(*owner, centre, BasicDefinition.Attack.Radius, *found);
    for (int i = 0; i < found->Data.Count; ++i) {
        IEntity* unit = found->Data[i];
        // Both flags are needed for the status and the pull; this check does not hold back the
        // damage pass below.
        if (!unit->HasFlag(EntityContraint::CanTakeKnockback) || !unit->HasFlag(EntityContraint::CanBeStunned)) continue;
        // A unit without effects ends the whole pass: nobody after it is pulled and nobody is struck.
        auto* effects = unit->GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent);
        if (effects == nullptr) {
            found->Data.Clear();
            return;
        }
        ApplicableEffectManager::ApplyStatusEffect(owner, *effects, EffectToApply);
        auto* world = unit->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
        // Comes after the status, so a unit that is dead or has no transform may carry the status
        // but is not moved.
        if (world == nullptr || world->Transform == nullptr || AliveUtil::IsDead(*unit)) continue;
        Platform::Vector3 away = world->Transform->Position() - centre;
        // With the caster at the origin, a unit at (3, 0, 4) ends at (0.75, 0, 1). One closer than
        // PulledDistance is pushed out to it, and one exactly on the centre stays there, having no
        // direction. The end point is fixed now and does not follow the caster.
        const Platform::Vector3 end = centre + (away.sqrMagnitude() > 0.0f ? away.normalized() : Platform::Vector3{}) * PulledDistance;
        Platform::Tweening::TransformTweens::Move(world->Transform, end, PullTimeToGoToTarget);
    }
    // Emptied here because the damage pass takes the same list for its own results.
    found->Data.Clear();
    // With no damage configured the skill is a pull and a status only.
    if (BasicDefinition.Attack.Damage > 0.0f) {
        DamageInAreaWrapper area;
        area.Combatant = _combatant;
        area.AreaCenter = centre;
        area.Radius = BasicDefinition.Attack.Radius;
        area.UnitsInAreaResult = found;
        area.DamageOptions = MultiplayerSkillUtil::HitOptions(BasicDefinition.Attack, *_attribute, centre);
        area.WorldEntity = _basicSkillDataWrapper.WorldEntity;
        CombatUtil::DealDamageInRadius(area);
    }
    found->Data.Clear();
}

void DeadlyAttractionSkillComponent::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    DefaultSkillBase::FillActiveSkillGameData(data);
    // The duration shown is that of the status, not the time the pull takes.
    data.ActiveSkillAditionalInformation.push_back(ActiveSkillEffect(SkillExtraInformation::DURATION, EffectToApply.Duration, POCO::Multiplayer::MinionStat::ATTACK));
}

}  // namespace Corvane::Multiplayer
