/*
 * Deals area damage through the target wrapper's unit buffer, then turns a share of the same
 * damage figure back on the caster as a separate hit. The base runs Apply from the animation's
 * apply event, so both hits fall in the same call.
 */
#include "pvp/skills/DoubleEdgeSkillComponent.h"

#include "platform/engine/Transform.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "pvp/skills/MultiplayerSkillUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/DamageInAreaWrapper.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;

void DoubleEdgeSkillComponent::Apply() {
    IEntity* owner = Entity();
    auto* alive = owner != nullptr ? owner->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent) : nullptr;
    if (alive == nullptr || _casterTransform == nullptr || _combatant == nullptr || _attribute == nullptr) return;
    const Platform::Vector3 own = _casterTransform->Position();
    DamageInAreaWrapper area;
    area.Combatant = _combatant;
    // With Radius 2 and a caster at 0 facing along z, the centre lies at z 2 and the circle
    // reaches from 0 to 4.
    area.AreaCenter = own + _casterTransform->Forward() * BasicDefinition.Attack.Radius;
    area.Radius = BasicDefinition.Attack.Radius;
    area.UnitsInAreaResult = _targetSkillDataWrapper.UnitsInAreaResult.get();
    area.DamageOptions = MultiplayerSkillUtil::HitOptions(BasicDefinition.Attack, *_attribute, own);
    // A strike that hits nobody costs the caster nothing.
    if (!CombatUtil::DealDamageInRadius(area)) return;
    // Once, however many it hit; every option off, so it cannot be blocked, reflected or critical, nor kill.
    DamageOptions self{};
    // A strike of 200 with a SelfDamageMultiplier of 0.25 gives a hit of 50, whether one unit was
    // struck or five.
    self.Damage = area.DamageOptions.Damage * SelfDamageMultiplier;
    self.DamageSource = own;
    self.DisableDamageMultiplier = true;
    CombatUtil::DoDamage(*_combatant, *alive, self);
}

void DoubleEdgeSkillComponent::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    DefaultSkillBase::FillActiveSkillGameData(data);
    data.ActiveSkillAditionalInformation.push_back(ActiveSkillEffect(SkillExtraInformation::EFFECT, SelfDamageMultiplier, POCO::Multiplayer::MinionStat::ATTACK));
}

}  // namespace Corvane::Multiplayer
