/*
 * Strikes around the caster and adds a stun to the struck units that may receive a debuff. The
 * area strike is started from the caster's position, and ApplyEffect handles one unit at a time,
 * using the same StunEffect that the bake pools and the skill description reads.
 */
#include "pvp/skills/RootSkillComponent.h"

#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "pvp/match/MultiplayerUtils.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;

void RootSkillComponent::SubBake(const MultiplayerModelInfo*) {
    PoolGfx(StunEffect.Gfx.Gfx.Get(), 4);
    PoolGfx(ExtraStunGfx.Gfx.Get(), 1);
}

void RootSkillComponent::ApplyEffect(IEntity& unit) {
    // A unit that refuses debuffs is passed over for the stun and its extra visual alone; the
    // strike's damage is not decided here.
    if (!MultiplayerUtils::CanApplyDebuff(&unit)) return;
    if (auto* effects = unit.GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent)) {
        ApplicableEffectManager::ApplyStun(*effects, StunEffect, ExtraStunGfx);
    }
}

void RootSkillComponent::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    DefaultSkillBase::FillActiveSkillGameData(data);
    data.ActiveSkillAditionalInformation.push_back(ActiveSkillEffect(SkillExtraInformation::DURATION, StunEffect.Duration, POCO::Multiplayer::MinionStat::ATTACK));
}

}  // namespace Corvane::Multiplayer
