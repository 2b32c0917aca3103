/*
 * Runs a burn and rest cycle on one trigger and drains health from units that enter it while it
 * burns. TrapOn and TrapOff schedule each other through the timers, so the cycle started by Start
 * keeps going until OnDestroy cancels it. An enter event starts one DamageUnit coroutine for that
 * unit. The coroutines share the IsOn flag, which an exit or TrapOff clears to end them at their
 * next check.
 */
#include "level/flow/spawn/TriggerDamage.h"

#include "level/flow/spawn/SpawnPointTrigger.h"
#include "level/flow/spawn/SpawnPointTriggerController.h"
#include "platform/engine/CloneMap.h"
#include "platform/particles/ParticleSystem.h"
#include "units/core/attributes/AttributeType.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/rules/EntityUtil.h"

namespace Corvane::Gameplay::Level {

namespace {
using TriggerAction = Callbacks::Action<SpawnPointTrigger*, Unit::IEntity*>;
}

void TriggerDamage::Start() {
    if (Platform::GameObject* fire = FireGfx.Get()) {
        for (auto* system : fire->GetComponentsInChildren<Platform::ParticleSystem>(true)) _particlesSystems.emplace_back(system);
    }
    SpawnPointTriggerController::OnAreaEnter().Register(TriggerAction(this, &TriggerDamage::OnTriggerEnter));
    SpawnPointTriggerController::OnAreaExit().Register(TriggerAction(this, &TriggerDamage::OnTriggerExit));
    _registered = true;
    TrapOn();
}

void TriggerDamage::SetFireForce(float force) {
    for (const auto& ref : _particlesSystems) {
        if (auto* system = ref.Get()) system->ForceOverLifetime.z = force;
    }
}

// Leaves IsOn alone: a burning trap does no damage until an enter event sets the flag.
void TriggerDamage::TrapOn() {
    SetFireForce(FireForce);
    if (SpawnPointTrigger* trigger = TriggerToListenTo.Get()) trigger->GetGameObject()->SetActive(true);
    _timers.Schedule(TimeFiring, [this] { TrapOff(); });
}

void TriggerDamage::TrapOff() {
    SetFireForce(0.0f);
    // Cleared here directly, so ending the damage does not depend on an exit event from the
    // trigger being switched off.
    IsOn = false;
    if (SpawnPointTrigger* trigger = TriggerToListenTo.Get()) trigger->GetGameObject()->SetActive(false);
    _timers.Schedule(TimeToNextFire, [this] { TrapOn(); });
}

void TriggerDamage::OnTriggerEnter(SpawnPointTrigger* trigger, Unit::IEntity* entity) {
    // The area events are shared by all triggers, so those of other triggers must be filtered out.
    if (trigger == nullptr || trigger != TriggerToListenTo.Get() || entity == nullptr) return;
    IsOn = true;
    StartCoroutine(DamageUnit(WatchedUnit(entity)));
}

void TriggerDamage::OnTriggerExit(SpawnPointTrigger* trigger, Unit::IEntity*) {
    if (trigger == nullptr || trigger != TriggerToListenTo.Get()) return;
    IsOn = false;
}

// Takes the watched unit by value, so the coroutine keeps its own copy across the waits.
Platform::Task TriggerDamage::DamageUnit(WatchedUnit unit) {
    while (IsOn) {
        // Looked up again on each pass, because the unit may have gone during the one second wait.
        Unit::IEntity* entity = unit.Get();
        if (entity == nullptr) break;
        Unit::Entity* trap = ThisEntity.Get();
        Unit::Components::IUnitComponent* trapUnit = trap != nullptr ? Unit::EntityUtil::GetUnit(*trap) : nullptr;
        const int level = trapUnit != nullptr ? trapUnit->GetLevel() : 1;
        if (auto* attributes = Unit::EntityUtil::GetAttribute(*entity)) {
            // The amount is negative because the call adds to health: DefaultDamage 5 with a level
            // 3 trap adds -15. Without a trap unit the level counts as 1.
            Unit::AttributeUtil::AddAttributeCurrentValue(*attributes, Units::AttributeType::Health, -DefaultDamage * static_cast<float>(level));
        }
        co_yield Platform::WaitForSeconds{1.0f};
    }
    co_yield nullptr;
}

void TriggerDamage::OnDestroy() {
    if (_registered) {
        SpawnPointTriggerController::OnAreaEnter().Unregister(TriggerAction(this, &TriggerDamage::OnTriggerEnter));
        SpawnPointTriggerController::OnAreaExit().Unregister(TriggerAction(this, &TriggerDamage::OnTriggerExit));
        _registered = false;
    }
    // The scheduled callbacks capture this, so none may stay pending once the component is gone.
    _timers.CancelAll();
    _particlesSystems.clear();
}

void TriggerDamage::RemapReferences(const Platform::CloneMap& map) {
    ThisEntity = map.Map(ThisEntity);
    TriggerToListenTo = map.Map(TriggerToListenTo);
    FireGfx = map.Map(FireGfx);
}

}  // namespace Corvane::Gameplay::Level
