/*
 * Turns an enter or exit event of one trigger into an explosion around the unit that caused it.
 * OnTrigger records the unit and its position, then calls Explode directly or through a timer.
 * Until then OnUnitRemoved watches for the unit leaving and refreshes the recorded position.
 * Explode uses this shared record to choose between the living unit and the remembered point, then
 * plays the effect, deals the area damage and last kills the unit.
 */
#include "level/flow/spawn/TriggerExplode.h"

#include "core/pools/scene/ScenePool.h"
#include "level/flow/spawn/SpawnPointTrigger.h"
#include "level/flow/spawn/SpawnPointTriggerController.h"
#include "level/presentation/GfxUtil.h"
#include "level/presentation/PoolKinds.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "units/core/attributes/AttributeType.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/DamageInAreaWrapper.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/rules/EntityUtil.h"

namespace Corvane::Gameplay::Level {

namespace {
using TriggerAction = Callbacks::Action<SpawnPointTrigger*, Unit::IEntity*>;
using RemovedAction = Callbacks::Action<Unit::Components::IUnitComponent*>;
}  // namespace

// Copies the configuration only. The watched unit, timers, result buffer and _registered start
// fresh, so a copy does not count as registered before its own Start. A new configuration field
// must be added to this list, or copies will get its default value.
TriggerExplode::TriggerExplode(const TriggerExplode& other)
    : Platform::Component(other),
      Type(other.Type),
      TriggerToListenTo(other.TriggerToListenTo),
      ExplosionGfx(other.ExplosionGfx),
      ExplosionDelay(other.ExplosionDelay),
      ExplosionRadius(other.ExplosionRadius),
      ExplosionDamage(other.ExplosionDamage),
      DamageOptions(other.DamageOptions) {}

void TriggerExplode::Start() {
    if (Gfx::PoolableGFXHandler* gfx = ExplosionGfx.Get()) Pool::Scene::ScenePool::AddGFXToBeBaked(gfx, 1);
    // Type is read once here; changing it after Start does not move the handler to the other
    // event.
    auto& event = Type == TriggerType::TriggerEnter ? SpawnPointTriggerController::OnAreaEnter() : SpawnPointTriggerController::OnAreaExit();
    event.Register(TriggerAction(this, &TriggerExplode::OnTrigger));
    Unit::UnitRegister::OnUnitRemoved().Register(RemovedAction(this, &TriggerExplode::OnUnitRemoved));
    _registered = true;
}

void TriggerExplode::OnTrigger(SpawnPointTrigger* trigger, Unit::IEntity* entity) {
    if (trigger == nullptr || trigger != TriggerToListenTo.Get() || entity == nullptr) return;
    // One record serves all pending explosions. With a delay of 2, unit A at 0 s and unit B at 1 s
    // give explosions at 2 s and 3 s, both on B; the second finds B already dead and uses the
    // remembered point.
    _triggeringEntity = WatchedUnit(entity);
    _triggeringGone = false;
    if (auto* world = Unit::EntityUtil::GetWorld(*entity); world != nullptr && world->Transform != nullptr) {
        _lastPoint = world->Transform->Position();
    }
    // A zero or negative delay explodes inside the event call itself.
    if (ExplosionDelay > 0.0f) {
        _timers.Schedule(ExplosionDelay, [this] { Explode(); });
    } else {
        Explode();
    }
}

// Hears the removal of every unit, hence the comparison with the watched one. The position is read
// before the unit is marked as gone, and later removals are ignored until the next trigger event
// resets the flag.
void TriggerExplode::OnUnitRemoved(Unit::Components::IUnitComponent* unit) {
    if (unit == nullptr || _triggeringGone || _triggeringEntity.UnitComponent() != unit) return;
    if (Unit::IEntity* entity = _triggeringEntity.Get()) {
        if (auto* world = Unit::EntityUtil::GetWorld(*entity); world != nullptr && world->Transform != nullptr) {
            _lastPoint = world->Transform->Position();
        }
    }
    _triggeringGone = true;
}

// Does nothing when the entity no longer resolves; the remembered point serves a unit that is dead
// or removed but can still be reached.
void TriggerExplode::Explode() {
    Unit::IEntity* entity = _triggeringEntity.Get();
    if (entity == nullptr) return;
    auto* world = Unit::EntityUtil::GetWorld(*entity);
    // A unit that already died or left explodes where it was last, and is not killed again.
    const bool killable = !_triggeringGone && !Unit::AliveUtil::IsDead(*entity) && world != nullptr && world->Transform != nullptr;
    const Platform::Vector3 centre = killable ? world->Transform->Position() : _lastPoint;
    // IEntity gives no game object by itself, so the cast finds it when the entity is also a
    // component. Otherwise the effect plays at the centre position instead of on the object.
    auto* component = dynamic_cast<Platform::Component*>(entity);
    Platform::GameObject* unitObject = component != nullptr ? component->GetGameObject() : nullptr;
    if (Gfx::PoolableGFXHandler* gfx = ExplosionGfx.Get()) {
        if (killable && unitObject != nullptr) {
            Gfx::GfxUtil::PlayPooledGfxAt(gfx->UniqueId(), unitObject, Platform::Vector3::one, 1.0f);
        } else {
            Gfx::GfxUtil::PlayPooledGfxAtPosition(gfx->UniqueId(), centre, Platform::Vector3::one, 1.0f);
        }
    }
    Unit::DamageInAreaWrapper wrapper;
    wrapper.Combatant = entity->GetEntityComponent<Unit::Components::CombatantComponent>(Unit::EntityComponentIds::CombatantComponent);
    wrapper.AreaCenter = centre;
    wrapper.Radius = ExplosionRadius;
    wrapper.UnitsInAreaResult = &_unitsInAreaResult;
    wrapper.DamageOptions = DamageOptions;
    // Set after the options are copied, so ExplosionDamage and the centre replace whatever damage
    // and source DamageOptions was configured with.
    wrapper.DamageOptions.Damage = ExplosionDamage;
    wrapper.DamageOptions.DamageSource = centre;
    wrapper.WorldEntity = world;
    Unit::CombatUtil::DealDamageInRadius(wrapper);
    if (!killable) return;
    if (auto* attributes = Unit::EntityUtil::GetAttribute(*entity)) {
        // Sets health outright instead of subtracting, so the unit's remaining health does not
        // matter.
        Unit::AttributeUtil::SetAttributeCurrentValue(*attributes, Units::AttributeType::Health, -1.0f);
    }
}

void TriggerExplode::OnDestroy() {
    if (_registered) {
        // Unregisters from both events whatever Type says now, so a Type changed since Start
        // leaves no handler behind.
        SpawnPointTriggerController::OnAreaEnter().Unregister(TriggerAction(this, &TriggerExplode::OnTrigger));
        SpawnPointTriggerController::OnAreaExit().Unregister(TriggerAction(this, &TriggerExplode::OnTrigger));
        Unit::UnitRegister::StopHearingRemoved(RemovedAction(this, &TriggerExplode::OnUnitRemoved));
        _registered = false;
    }
    _timers.CancelAll();
    _triggeringEntity.Reset();
}

void TriggerExplode::RemapReferences(const Platform::CloneMap& map) {
    TriggerToListenTo = map.Map(TriggerToListenTo);
    ExplosionGfx = map.Map(ExplosionGfx);
}

}  // namespace Corvane::Gameplay::Level
