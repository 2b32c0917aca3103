/*
 * Shoots at the caster's current target and poisons what the shot strikes. Apply launches the
 * shot, and OnStruck turns the configured damage fraction into an amount for the unit it is given,
 * then applies the poison. DoTEffect keeps the configured values while _doTEffect, cloned from it
 * in SubSetup, carries the computed damage, so setup has to come before the first hit.
 */
#include "pvp/skills/PoisonStrikeSkillComponent.h"

#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "pvp/match/MultiplayerUtils.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/IEntity.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;

void PoisonStrikeSkillComponent::SubSetup() {
    SeekerShotBase::SubSetup();
    _doTEffect = DoTEffect.Clone();
}

void PoisonStrikeSkillComponent::SubBake(const MultiplayerModelInfo*) { BakeShot(DoTEffect.Gfx.Gfx.Get(), 4); }

void PoisonStrikeSkillComponent::Apply() {
    IEntity* target = CurrentTarget();
    if (target == nullptr) {
        CancelCast();
        return;
    }
    Launch(Npc::NpcSkillUtil::TransformToShootAt(*target), *target);
}

void PoisonStrikeSkillComponent::OnStruck(IEntity& target) {
    // The null check on _attribute belongs here because the damage calculation below dereferences
    // it.
    if (!MultiplayerUtils::CanApplyDebuff(&target) || !target.HasFlag(EntityContraint::CanBeInfestated) || _attribute == nullptr) return;
    auto* effects = target.GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent);
    if (effects == nullptr) return;
    // Starts from the configured fraction, not from the working copy, so hits don't compound: with
    // a fraction of 0.5, the second hit is again computed from 0.5.
    _doTEffect.Damage = static_cast<float>(MultiplayerUtils::CalculateDamageAttributeComponent(*_attribute, DoTEffect.Damage));
    ApplicableEffectManager::ApplyDoT(Entity(), *effects, _doTEffect);
}

void PoisonStrikeSkillComponent::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    DefaultSkillBase::FillActiveSkillGameData(data);
    data.ActiveSkillAditionalInformation.push_back(ActiveSkillEffect(SkillExtraInformation::EOT, DoTEffect.Damage, POCO::Multiplayer::MinionStat::ATTACK));
    data.ActiveSkillAditionalInformation.push_back(ActiveSkillEffect(SkillExtraInformation::DURATION, DoTEffect.Duration, POCO::Multiplayer::MinionStat::ATTACK));
}

}  // namespace Corvane::Multiplayer
