/*
 * Heals the caster by a share of the damage it deals while it has the life-stealing status. Apply
 * only puts StatusEffect on the caster; the healing happens in DoDamage, a handler on the
 * combatant's damage event that tests for the status at each hit. The handler therefore stays
 * registered between casts and does nothing then.
 */
#include "pvp/skills/LifeStealSkillComponent.h"

#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "units/core/attributes/AttributeType.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/StatusComponent.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;

void LifeStealSkillComponent::SubBake(const MultiplayerModelInfo*) {
    PoolGfx(StatusEffect.Gfx.Gfx.Get(), 1);
}

// The registered action points at this object, so it must be taken off the event even if no
// release came first.
LifeStealSkillComponent::~LifeStealSkillComponent() { Unsubscribe(); }

void LifeStealSkillComponent::Unsubscribe() {
    // Uses the combatant recorded at registration, since _combatant may have changed by now.
    if (_subscribedTo != nullptr) _subscribedTo->OnDoDamage.Unregister(_onDoDamage);
    _subscribedTo = nullptr;
}

void LifeStealSkillComponent::SubSetup() {
    // A repeated setup on the same combatant stops here; a second registration would make each hit
    // heal twice.
    if (_combatant == nullptr || _combatant == _subscribedTo) return;
    Unsubscribe();
    _onDoDamage = decltype(_onDoDamage)(this, &LifeStealSkillComponent::DoDamage);
    _combatant->OnDoDamage.Register(_onDoDamage);
    _subscribedTo = _combatant;
}

void LifeStealSkillComponent::SubRelease() { Unsubscribe(); }

void LifeStealSkillComponent::Apply() {
    IEntity* owner = Entity();
    auto* effects = owner != nullptr ? owner->GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent) : nullptr;
    if (effects != nullptr) ApplicableEffectManager::ApplyStatusEffect(owner, *effects, StatusEffect);
}

void LifeStealSkillComponent::DoDamage(Components::CombatantComponent*, Components::AliveEntityComponent*, DamageResult result) {
    // StatusEffect has to carry LifeStealing for a cast to have any effect here, and the same
    // status from another source enables the healing too.
    if (_status == nullptr || _attribute == nullptr || !StatusUtil::HasStatus(*_status, EntityStatus::LifeStealing)) return;
    // With a HealingRatio of 0.25, a hit that dealt 200 adds 50 health.
    AttributeUtil::AddAttributeCurrentValue(*_attribute, Units::AttributeType::Health, result.DamageDealt * HealingRatio);
}

void LifeStealSkillComponent::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    DefaultSkillBase::FillActiveSkillGameData(data);
    data.ActiveSkillAditionalInformation.push_back(ActiveSkillEffect(SkillExtraInformation::DURATION, StatusEffect.Duration, POCO::Multiplayer::MinionStat::ATTACK));
    data.ActiveSkillAditionalInformation.push_back(ActiveSkillEffect(SkillExtraInformation::EFFECTPERCENTAGE, HealingRatio, POCO::Multiplayer::MinionStat::ATTACK));
}

}  // namespace Corvane::Multiplayer
