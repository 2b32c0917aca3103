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
using Gameplay::Tasks::WaitForSecondsManager;

CarapaceSkillComponent::~CarapaceSkillComponent() { EndEffect(); }

void CarapaceSkillComponent::Apply() {
    IEntity* owner = Entity();
    auto* alive = owner != nullptr ? owner->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent) : nullptr;
    if (alive == nullptr) return;
    // One carapace at a time: the running one ends before the new one starts.
    EndEffect();
    _onTakeDamage = decltype(_onTakeDamage)(this, &CarapaceSkillComponent::OnTakeDamageHandler);
    alive->OnTakeDamage.Register(_onTakeDamage);
    _registeredOn = alive;
    const int generation = ++_generation;
    _currentWaitForSeconds = WaitForSecondsManager::WaitForSeconds(Duration, [this, generation] {
        if (generation == _generation) EndEffect();
    });
}

void CarapaceSkillComponent::OnTakeDamageHandler(Components::AliveEntityComponent*, Components::CombatantComponent* attacker, DamageResult result) {
    auto* from = attacker != nullptr ? dynamic_cast<Gameplay::Unit::Entity*>(attacker->Entity()) : nullptr;
    if (from == nullptr || from == Entity() || AliveUtil::IsDead(*from)) return;
    const bool answered = std::any_of(EnemyStunEffectArledyAplied.begin(), EnemyStunEffectArledyAplied.end(),
                                      [from](const auto& ref) { return ref.Get() != nullptr && ref.Get()->Id() == from->Id(); });
    if (answered) return;
    EnemyStunEffectArledyAplied.emplace_back(from);
    if (auto* effects = from->GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent)) {
        ApplicableEffectManager::ApplyStun(*effects, EffectToApply);
    }
    auto* alive = from->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent);
    if (alive == nullptr) return;
    ReflectedDamage.DisableDamageMultiplier = true;
    ReflectedDamage.Damage = result.DamageDealt * ReflectedDamageMultiplayer;
    CombatUtil::DoDamage(*attacker, *alive, ReflectedDamage);
}

void CarapaceSkillComponent::EndEffect() {
    EnemyStunEffectArledyAplied.clear();
    if (_registeredOn == nullptr) return;
    WaitForSecondsManager::CancelInstance(_currentWaitForSeconds);
    _currentWaitForSeconds = {};
    _registeredOn->OnTakeDamage.Unregister(_onTakeDamage);
    _registeredOn = nullptr;
    ++_generation;
}

void CarapaceSkillComponent::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    DefaultSkillBase::FillActiveSkillGameData(data);
    data.ActiveSkillAditionalInformation.push_back(ActiveSkillEffect(SkillExtraInformation::DURATION, Duration, POCO::Multiplayer::MinionStat::ATTACK));
}

}  // namespace Corvane::Multiplayer
