/*
 * Sinks an entity when its unit's death callback fires. Start resolves the unit, then Attach and
 * Detach keep at most one registration on its death list, with _attached telling whether one
 * stands. An enable that comes before Start finds no unit and does nothing, which is why Start
 * attaches as well.
 */
#include "units/core/extras/HideOnDeath.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/WorldEntityComponent.h"

namespace Corvane::Gameplay::Unit {

void HideOnDeath::Start() {
    if (ToHide.Get() == nullptr) ToHide = GetGameObject()->GetComponent<Unit::Entity>();
    if (Unit::Entity* entity = ToHide.Get()) {
        _unitComponent = entity->GetEntityComponent<Components::IUnitComponent>(EntityComponentIds::UnitComponent);
    }
    Attach();
}

void HideOnDeath::Attach() {
    // Start and OnEnable can both get here; the _attached test keeps the callback from being
    // registered twice.
    if (_unitComponent == nullptr || _attached || ToHide.Get() == nullptr) return;
    _unitComponent->GetOnDeathCallback().Register({this, &HideOnDeath::OnDeath});
    _attached = true;
}

void HideOnDeath::Detach() {
    // The death list is the unit's: it is reached only while the unit is there.
    if (_attached && _unitComponent != nullptr && ToHide.Get() != nullptr) _unitComponent->GetOnDeathCallback().Unregister({this, &HideOnDeath::OnDeath});
    _attached = false;
}

void HideOnDeath::OnEnable() { Attach(); }

void HideOnDeath::OnDisable() { Detach(); }

void HideOnDeath::OnDestroy() {
    // Detach needs both the unit and ToHide to reach the death list, so they are cleared only
    // afterwards.
    Detach();
    _unitComponent = nullptr;
    ToHide = nullptr;
}

void HideOnDeath::OnDeath(Components::IUnitComponent* unit) {
    if (unit == nullptr) return;
    unit->GetOnDeathCallback().Unregister({this, &HideOnDeath::OnDeath});
    // With the flag down, a later OnEnable registers again for the next death.
    _attached = false;
    IEntity* entity = unit->Entity();
    auto* world = entity != nullptr ? entity->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent) : nullptr;
    if (world != nullptr && world->Transform != nullptr) world->Transform->Translate({0.0f, -SinkDistance, 0.0f});
}

}  // namespace Corvane::Gameplay::Unit
