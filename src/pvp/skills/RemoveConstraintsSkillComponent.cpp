/*
 * Applies one constraint effect to the caster or to the units reached by a strike in front of it.
 * Both branches of Apply lead to ApplyEffect, which decides for each unit whether the effect may
 * land, so the team and debuff checks sit in one place.
 */
#include "pvp/skills/RemoveConstraintsSkillComponent.h"

#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "pvp/match/MultiplayerUtils.h"
#include "units/core/combat/TeamUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/IUnitComponent.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;

void RemoveConstraintsSkillComponent::SubBake(const MultiplayerModelInfo*) {
    PoolGfx(ConstraintEffect.Gfx.Gfx.Get(), 1);
}

void RemoveConstraintsSkillComponent::Apply() {
    if (BasicDefinition.FindTargetType == FindTargetType::SELF) {
        if (IEntity* owner = Entity()) ApplyEffect(*owner);
        return;
    }
    StrikeAround(InFront(), false);
}

void RemoveConstraintsSkillComponent::ApplyEffect(IEntity& unit) {
    IEntity* owner = Entity();
    auto* own = owner != nullptr ? owner->GetEntityComponent<Components::IUnitComponent>(EntityComponentIds::UnitComponent) : nullptr;
    auto* theirs = unit.GetEntityComponent<Components::IUnitComponent>(EntityComponentIds::UnitComponent);
    // For a self cast both lookups give the same component, so the caster counts as its own ally
    // and skips the debuff check below. If either unit component is missing, the unit is treated
    // as no ally and has to pass that check.
    const bool ally = own != nullptr && theirs != nullptr && TeamUtil::IsInTeam(theirs->GetTeam(), own->GetTeam());
    if (!ally && !MultiplayerUtils::CanApplyDebuff(&unit)) return;
    auto* effects = unit.GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent);
    if (effects == nullptr) return;
    // Clearing comes first, so it cannot touch the constraint applied right after it.
    if (ConstraintEffect.WillRemoveAllDebuffs) ApplicableEffectManager::RemoveDebuffs(*effects);
    ApplicableEffectManager::ApplyConstraintEffect(owner, *effects, ConstraintEffect);
}

void RemoveConstraintsSkillComponent::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    DefaultSkillBase::FillActiveSkillGameData(data);
    data.ActiveSkillAditionalInformation.push_back(
        ActiveSkillEffect(SkillExtraInformation::DURATION, ConstraintEffect.Duration, POCO::Multiplayer::MinionStat::ATTACK));
}

}  // namespace Corvane::Multiplayer
