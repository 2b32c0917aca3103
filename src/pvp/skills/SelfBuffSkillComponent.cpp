/*
 * Puts a list of attribute effects on the caster, which is both their source and their receiver.
 * The bake pools a visual for each effect, Apply hands them over in list order, and the skill
 * description is drawn from the first one alone.
 */
#include "pvp/skills/SelfBuffSkillComponent.h"

#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;

void SelfBuffSkillComponent::SubBake(const MultiplayerModelInfo*) {
    for (const AttributeEffect& effect : AttributeEffects) PoolGfx(effect.Gfx.Gfx.Get(), 1);
}

void SelfBuffSkillComponent::Apply() {
    IEntity* owner = Entity();
    auto* effects = owner != nullptr ? owner->GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent) : nullptr;
    // A caster that is gone or cannot hold effects gets no buff, and the cast is not cancelled
    // here.
    if (effects == nullptr) return;
    for (const AttributeEffect& effect : AttributeEffects) ApplicableEffectManager::ApplyAttributeEffect(owner, *effects, effect);
}

void SelfBuffSkillComponent::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    data.SkillName = Name;
    data.Cooldown = BasicDefinition.Basic.Cooldown;
    data.InitialCooldown = InitialCooldown;
    // Cleared before the early return, so a buff without effects does not keep entries left in the
    // data by an earlier fill.
    data.ActiveSkillAditionalInformation.clear();
    // The description reads the first effect; a buff without one describes nothing.
    if (AttributeEffects.empty()) return;
    const AttributeEffect& first = AttributeEffects.front();
    // With a first effect of modifier 1.5 and duration 6, the multiplier is 1.5 and the entries
    // read 1.5 and 6; a second effect is applied but not described.
    data.Multiplier = first.MultiplicativeModifier;
    data.ActiveSkillAditionalInformation = {ActiveSkillEffect(SkillExtraInformation::TOTALATT, first.MultiplicativeModifier, POCO::Multiplayer::MinionStat::ATTACK),
                                            ActiveSkillEffect(SkillExtraInformation::DURATION, first.Duration, POCO::Multiplayer::MinionStat::ATTACK)};
}

}  // namespace Corvane::Multiplayer
