/*
 * Strikes around the place where the caster stands and stuns units hit. Apply passes that position
 * to the base's StrikeAround, and ApplyEffect puts the configured stun on the unit it receives.
 */
#include "pvp/skills/PrimalStunSkillComponent.h"

#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;

void PrimalStunSkillComponent::Apply() { StrikeAround(OwnPosition(), true); }

void PrimalStunSkillComponent::ApplyEffect(IEntity& unit) {
    // A unit without an effect component is skipped silently and stays unstunned.
    if (auto* effects = unit.GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent)) {
        ApplicableEffectManager::ApplyStun(*effects, StunEffect);
    }
}

void PrimalStunSkillComponent::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    DefaultSkillBase::FillActiveSkillGameData(data);
    // Appended after the base's call, so the duration joins whatever entries the base wrote.
    data.ActiveSkillAditionalInformation.push_back(ActiveSkillEffect(SkillExtraInformation::DURATION, StunEffect.Duration, POCO::Multiplayer::MinionStat::ATTACK));
}

}  // namespace Corvane::Multiplayer
