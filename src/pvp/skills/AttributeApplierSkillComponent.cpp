/*
 * Puts every entry of Effects on the units the skill reaches, then ends the cast. Apply picks the
 * road: a self target hands the caster straight to ApplyEffect, while the other target types go
 * through the base's StrikeAround, which reaches units through the same override. SubBake pools
 * one visual for each entry beforehand.
 */
#include "pvp/skills/AttributeApplierSkillComponent.h"

#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;

void AttributeApplierSkillComponent::SubBake(const MultiplayerModelInfo*) {
    for (const AttributeEffect& effect : Effects) PoolGfx(effect.Gfx.Gfx.Get(), 1);
}

void AttributeApplierSkillComponent::Apply() {
    if (BasicDefinition.FindTargetType == FindTargetType::SELF) {
        if (IEntity* owner = Entity()) ApplyEffect(*owner);
    } else {
        StrikeAround(InFront(), false);
    }
    EndSkillCast();
}

void AttributeApplierSkillComponent::ApplyEffect(IEntity& unit) {
    // On the area road a unit may just have died from the strike that comes before its effects, so
    // the dead are passed over here.
    if (AliveUtil::IsDead(unit)) return;
    auto* effects = unit.GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent);
    if (effects == nullptr) return;
    for (const AttributeEffect& effect : Effects) ApplicableEffectManager::ApplyAttributeEffect(Entity(), *effects, effect);
}

void AttributeApplierSkillComponent::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    data.SkillName = Name;
    data.Cooldown = BasicDefinition.Basic.Cooldown;
    data.InitialCooldown = InitialCooldown;
    data.Multiplier = BasicDefinition.Attack.Damage;
    data.ActiveSkillAditionalInformation.clear();
    using POCO::Multiplayer::MinionStat;
    // The description reads the first two effects; a skill with fewer describes what it has.
    if (Effects.size() > 1) data.ActiveSkillAditionalInformation.push_back(ActiveSkillEffect(SkillExtraInformation::PUREVALUE, Effects[1].AdditiveModifier, MinionStat::CRITICAL));
    // Two or more effects give the order CRITICAL, DURATION, CHANCE. With a single effect CRITICAL
    // is left out and DURATION moves up to index 0; with none the list stays empty.
    if (!Effects.empty()) {
        data.ActiveSkillAditionalInformation.push_back(ActiveSkillEffect(SkillExtraInformation::DURATION, Effects[0].Duration, MinionStat::ATTACK));
        data.ActiveSkillAditionalInformation.push_back(ActiveSkillEffect(SkillExtraInformation::CHANCE, Effects[0].AdditiveModifier, MinionStat::SPEED));
    }
}

}  // namespace Corvane::Multiplayer
