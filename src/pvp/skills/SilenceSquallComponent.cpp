/*
 * Pools the status visual and adds the status duration to the figures the base skill reports; the
 * strike and its effect are one-line overrides in the class itself.
 */
#include "pvp/skills/SilenceSquallComponent.h"

#include "pvp/config/MultiplayerActiveSkillGameData.h"

namespace Corvane::Multiplayer {

void SilenceSquallComponent::SubBake(const MultiplayerModelInfo*) {
    PoolGfx(StatusEffect.Gfx.Gfx.Get(), 1);
}

void SilenceSquallComponent::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    DefaultSkillBase::FillActiveSkillGameData(data);
    data.ActiveSkillAditionalInformation.push_back(ActiveSkillEffect(SkillExtraInformation::DURATION, StatusEffect.Duration, POCO::Multiplayer::MinionStat::ATTACK));
}

}  // namespace Corvane::Multiplayer
