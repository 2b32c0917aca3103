/*
 * Ties a damage handler to one melee unit's combatant. Awake builds the handler and picks the
 * unit, so it has to run before OnEnable registers the handler; _watched then names the unit that
 * carries it until OnDisable.
 */
#include "units/npc/archetypes/MeleeBasicSuicideAttack.h"

#include "platform/engine/CloneMap.h"
#include "units/core/extras/ExpiringEntitiesManager.h"

namespace Corvane::Gameplay::Unit::Npc {

void MeleeBasicSuicideAttack::RemapReferences(const Platform::CloneMap& map) { MyMeeleBasicUnit = map.Map(MyMeeleBasicUnit); }

void MeleeBasicSuicideAttack::Awake() {
    _onDoDamage = {this, &MeleeBasicSuicideAttack::OnDoDamage};
    // Beside the unit on its template: the unit on this object is the one it serves.
    if (auto* own = GetGameObject()->GetComponent<MeleeBasicUnit>()) MyMeeleBasicUnit = Platform::ObjectRef<MeleeBasicUnit>(own);
    MeleeBasicUnit* unit = MyMeeleBasicUnit.Get();
    _basicComponents = unit != nullptr ? &unit->BasicComponents : nullptr;
}

void MeleeBasicSuicideAttack::OnEnable() {
    MeleeBasicUnit* unit = MyMeeleBasicUnit.Get();
    // A second enable without a disable between stops here, so the handler is not registered
    // twice.
    if (unit == nullptr || _watched.Get() != nullptr) return;
    _basicComponents = &unit->BasicComponents;
    _basicComponents->Combatant.OnDoDamage.Register(_onDoDamage);
    _watched = MyMeeleBasicUnit;
}

// Goes by _watched, so the handler leaves the unit it was put on even if MyMeeleBasicUnit has
// changed since; clearing it lets the next OnEnable register again.
void MeleeBasicSuicideAttack::OnDisable() {
    // A unit already gone took its event list with it.
    if (MeleeBasicUnit* unit = _watched.Get()) unit->BasicComponents.Combatant.OnDoDamage.Unregister(_onDoDamage);
    _watched = {};
}

void MeleeBasicSuicideAttack::OnDoDamage(Components::CombatantComponent*, Components::AliveEntityComponent*, DamageResult damageResult) {
    MeleeBasicUnit* unit = _watched.Get();
    if (unit == nullptr || damageResult.KilledReceiver) return;
    ExpiringEntitiesManager::KillUnitEarly(unit->Id());
}

}  // namespace Corvane::Gameplay::Unit::Npc
