/*
 * Chooses one receiver for a constraint effect and applies the effect to it, with no damage dealt.
 * CustomFindTarget settles the current target and Apply reads it later, so the search has to come
 * before Apply unless the skill is set to SELF.
 */
#include "pvp/skills/RepelSkillComponent.h"

#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/skills/SkillUtil.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;

void RepelSkillComponent::SubBake(const MultiplayerModelInfo*) {
    PoolGfx(EffectToApply.Gfx.Gfx.Get(), 1);
}

bool RepelSkillComponent::CustomFindTarget() {
    IEntity* owner = Entity();
    if (owner == nullptr || _combatant == nullptr) return false;
    // When no ally is found within the radius, the caster becomes the target. With an entity and a
    // combatant present the method therefore returns true either way, and a lack of allies does
    // not hold the cast back.
    if (!Skills::SkillUtil::FindNearestAlly(*owner, *_combatant, OwnPosition(), BasicDefinition.Attack.Radius)) {
        CombatUtil::SetCurrentTarget(*_combatant, owner);
    }
    return true;
}

void RepelSkillComponent::Apply() {
    // A ward authored for its caster alone: the framework's search for SELF succeeds without naming
    // anyone, so the caster is its own receiver rather than the cast ending on no target.
    IEntity* target = BasicDefinition.FindTargetType == FindTargetType::SELF ? Entity() : CurrentTarget();
    if (target == nullptr) {
        CancelCast();
        return;
    }
    // A receiver without this component gets no ward, but the cast is not cancelled for it as it
    // is for a missing target.
    auto* effects = target->GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent);
    if (effects != nullptr) ApplicableEffectManager::ApplyConstraintEffect(Entity(), *effects, EffectToApply);
}

void RepelSkillComponent::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    DefaultSkillBase::FillActiveSkillGameData(data);
    data.ActiveSkillAditionalInformation.push_back(ActiveSkillEffect(SkillExtraInformation::DURATION, EffectToApply.Duration, POCO::Multiplayer::MinionStat::ATTACK));
}

}  // namespace Corvane::Multiplayer
