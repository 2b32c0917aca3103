/*
 * Sets up a fight's unit context by writing itself, its unit world and the given services into
 * shared slots through one scope, which restores the earlier values at the end. The state store
 * used outside any fight is also made here, on first use.
 */
#include "units/UnitContext.h"

#include "units/core/effects/IHexModelHost.h"
#include "units/core/gizmos/IBossSkillGizmoHost.h"
#include "units/core/placeables/IPlaceablePresentation.h"
#include "units/core/potions/IPotionHost.h"
#include "units/core/rules/ILevelDifficultySource.h"
#include "units/npc/encounters/IEncounterPresentation.h"

namespace Corvane::Gameplay::Unit {

Util::ContextStates& UnitContext::LooseStates() {
    // Never destroyed: a state's undoing at the program's exit would reach a frame loop already gone.
    static auto* loose = new Util::ContextStates(static_cast<std::size_t>(UnitStateSlot::Count));
    return *loose;
}

UnitContext::UnitContext(const Services& services) : _services(services), _scope("unit") {
    // These two slots are replaced unconditionally, so a nested context hides the outer one's
    // units, while a service left null below leaves the outer one's in place.
    _scope.Installs().Set(_current, this);
    _scope.Installs().Set(UnitWorld::CurrentSlot(), &_units);
    _scope.SetIfGiven(IBossSkillGizmoHost::Current, services.GizmoHost);
    _scope.SetIfGiven(Encounters::IEncounterPresentation::Current, services.Encounter);
    _scope.SetIfGiven(Potions::IPotionHost::Current, services.Potions);
    _scope.SetIfGiven(Placeables::IPlaceablePresentation::Current, services.Placeables);
    _scope.SetIfGiven(IHexModelHost::Current, services.HexModels);
    _scope.SetIfGiven(ILevelDifficultySource::Current, services.Difficulty);
}

}  // namespace Corvane::Gameplay::Unit
