/*
 * Draws enemies onto the caster in defence of a wounded ally. The availability check finds the
 * ally's attacker and caches it, the cast forces the caster's target onto that attacker, and the
 * apply step taunts the enemies around the caster and lifts the forcing. Setup has to come first:
 * it makes the query list and registers the death handler that ends the taunts.
 */
#include "pvp/skills/TauntSkillComponent.h"

#include "core/pools/scene/ScenePool.h"
#include "platform/engine/Transform.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "pvp/skills/TankUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/IUnitComponent.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;

TauntSkillComponent::~TauntSkillComponent() { Unsubscribe(); }

void TauntSkillComponent::Unsubscribe() {
    if (_unit != nullptr && _onDeath) _unit->GetOnDeathCallback().Unregister(_onDeath);
    // Forgetting the unit makes a repeated call do nothing, so release and the destructor can both
    // come through here.
    _unit = nullptr;
}

void TauntSkillComponent::SubSetup() {
    if (_enemies == nullptr) _enemies = std::make_unique<Queries::QueryResult<IEntity*>>(QueryCapacity);
    IEntity* owner = Entity();
    auto* unit = owner != nullptr ? owner->GetEntityComponent<Components::IUnitComponent>(EntityComponentIds::UnitComponent) : nullptr;
    // Setup may run again for the same unit, and leaving here keeps the handler registered once. A
    // different unit first has the old registration removed.
    if (unit == nullptr || unit == _unit) return;
    Unsubscribe();
    _unit = unit;
    _onDeath = Gameplay::Callbacks::Action<Components::IUnitComponent*>(this, &TauntSkillComponent::OnDeath);
    _unit->GetOnDeathCallback().Register(_onDeath);
}

void TauntSkillComponent::SubRelease() {
    Unsubscribe();
    _cachedTarget.Reset();
    if (_baked) {
        _baked = false;
        Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(EffectToApply.Gfx.Gfx.Get(), 1);
    }
}

void TauntSkillComponent::SubBake(const MultiplayerModelInfo*) {
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(EffectToApply.Gfx.Gfx.Get(), 1);
    _baked = true;
}

bool TauntSkillComponent::IsAvailable() {
    if (!DefaultSkillBase::IsAvailable() || _unit == nullptr) return false;
    IEntity* wounded = TankUtil::GetMostDamagedEntity(_unit->GetTeam());
    IEntity* attacker = wounded != nullptr ? TankUtil::GetAttackerOf(*wounded) : nullptr;
    auto* entity = dynamic_cast<Gameplay::Unit::Entity*>(attacker);
    if (entity == nullptr) return false;
    // The check has a lasting effect: SubCast aims at the attacker stored here, so a cast relies
    // on a successful check before it. The reference holds an Entity, hence the cast above.
    _cachedTarget = entity;
    return true;
}

void TauntSkillComponent::SubCast() {
    if (_combatant != nullptr) CombatUtil::SetForcedTarget(*_combatant, _cachedTarget.Get());
}

void TauntSkillComponent::Apply() {
    IEntity* owner = Entity();
    if (owner == nullptr || _enemies == nullptr || _casterTransform == nullptr) return;
    // The list is reused, so it is emptied before the query, and again after the loop so that no
    // unit pointers linger between applies.
    _enemies->Data.Clear();
    CombatUtil::GetEnemiesInArea(*owner, _casterTransform->Position(), BasicDefinition.Attack.Radius + CombatUtil::RadiusOffset, *_enemies);
    for (int i = 0; i < _enemies->Data.Count; ++i) {
        IEntity* enemy = _enemies->Data[i];
        auto* effects = enemy != nullptr ? enemy->GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent) : nullptr;
        if (effects != nullptr) ApplicableEffectManager::ApplyTaunt(*effects, owner, EffectToApply);
    }
    _enemies->Data.Clear();
    // Ends the forcing set by SubCast.
    if (_combatant != nullptr) _combatant->IsCurrentTargetForced = false;
}

void TauntSkillComponent::OnDeath(Components::IUnitComponent*) {
    // The handler stays: a revived caster taunts again, and its next death must free those it taunted.
    if (IEntity* owner = Entity()) ApplicableEffectManager::StopTaunt(*owner);
}

void TauntSkillComponent::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    DefaultSkillBase::FillActiveSkillGameData(data);
    // Appended once the base has filled in its own data, so the taunt's duration adds to that
    // list.
    data.ActiveSkillAditionalInformation.push_back(
        ActiveSkillEffect(SkillExtraInformation::DURATION, EffectToApply.Duration, POCO::Multiplayer::MinionStat::ATTACK));
}

}  // namespace Corvane::Multiplayer
