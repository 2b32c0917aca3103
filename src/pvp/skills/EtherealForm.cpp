/*
 * Hands a configured constraint effect to the effect manager, with the caster as both source and
 * bearer, when the animation's apply event arrives.
 */
#include "pvp/skills/EtherealForm.h"

#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;

void EtherealForm::SubBake(const MultiplayerModelInfo*) {
    // PoolGfx records the visual, so the base's Release gives it back and no SubRelease is needed
    // here.
    PoolGfx(ConstraintEffect.Gfx.Gfx.Get(), 1);
}

void EtherealForm::Apply() {
    IEntity* owner = Entity();
    auto* effects = owner != nullptr ? owner->GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent) : nullptr;
    if (effects != nullptr) ApplicableEffectManager::ApplyConstraintEffect(owner, *effects, ConstraintEffect);
}

void EtherealForm::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    DefaultSkillBase::FillActiveSkillGameData(data);
    // Added behind the damage entry that the base has just written.
    data.ActiveSkillAditionalInformation.push_back(
        ActiveSkillEffect(SkillExtraInformation::DURATION, ConstraintEffect.Duration, POCO::Multiplayer::MinionStat::ATTACK));
}

}  // namespace Corvane::Multiplayer
