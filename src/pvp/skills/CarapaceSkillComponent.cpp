/*
 * Answers hits on the caster with a stun and reflected damage while a timed watch runs. Apply
 * starts the watch, which calls OnTakeDamageHandler, and the list of answered attackers keeps each
 * one from being answered twice in an activation.
 */
#include "pvp/skills/CarapaceSkillComponent.h"

#include <algorithm>

#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;

// The watch's handler is bound to this object, so it has to end before the object goes.
CarapaceSkillComponent::~CarapaceSkillComponent() { EndEffect(); }

void CarapaceSkillComponent::Apply() {
    // Checked before EndEffect, so a cast that cannot start leaves a running carapace as it is.
    if (!TimedDamageWatch::CanWatch(Entity())) return;
    // One carapace at a time: the running one ends before the new one starts.
    EndEffect();
    _watch.Start(Entity(), TimedDamageWatch::Handler(this, &CarapaceSkillComponent::OnTakeDamageHandler), Duration);
}

void CarapaceSkillComponent::OnTakeDamageHandler(Components::AliveEntityComponent*, Components::CombatantComponent* attacker, DamageResult result) {
    auto* from = attacker != nullptr ? dynamic_cast<Gameplay::Unit::Entity*>(attacker->Entity()) : nullptr;
    if (from == nullptr || AliveUtil::IsDead(*from)) return;
    const bool answered = std::any_of(EnemyStunEffectArledyAplied.begin(), EnemyStunEffectArledyAplied.end(),
                                      [from](const auto& ref) { return ref.Get() != nullptr && ref.Get()->Id() == from->Id(); });
    if (answered) return;
    // Noted before the stun and the damage, so a further hit by this attacker while they are
    // applied already counts as answered.
    EnemyStunEffectArledyAplied.emplace_back(from);
    if (auto* effects = from->GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent)) {
        ApplicableEffectManager::ApplyStun(*effects, EffectToApply);
    }
    auto* alive = from->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent);
    if (alive == nullptr) return;
    ReflectedDamage.DisableDamageMultiplier = true;
    // Overwrites the configured damage at each answer: 40 dealt with a multiplier of 0.5 gives
    // back 20. The attacker is both dealer and receiver of it.
    ReflectedDamage.Damage = result.DamageDealt * ReflectedDamageMultiplayer;
    CombatUtil::DoDamage(*attacker, *alive, ReflectedDamage);
}

void CarapaceSkillComponent::EndEffect() {
    EnemyStunEffectArledyAplied.clear();
    _watch.End();
}

void CarapaceSkillComponent::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    DefaultSkillBase::FillActiveSkillGameData(data);
    data.ActiveSkillAditionalInformation.push_back(ActiveSkillEffect(SkillExtraInformation::DURATION, Duration, POCO::Multiplayer::MinionStat::ATTACK));
}

}  // namespace Corvane::Multiplayer
