#include "units/UnitContext.h"

#include "units/core/effects/IHexModelHost.h"
#include "units/core/gizmos/IBossSkillGizmoHost.h"
#include "units/core/placeables/IPlaceablePresentation.h"
#include "units/core/potions/IPotionHost.h"
#include "units/core/rules/ILevelDifficultySource.h"
#include "units/npc/encounters/IEncounterPresentation.h"

namespace Corvane::Gameplay::Unit {

namespace {
template <class T>
void SetIfGiven(Util::InstallList& installs, T*& slot, T* service) {
    if (service != nullptr) installs.Set(slot, service);
}
}  // namespace

UnitContext::UnitContext(const Services& services) : _services(services), _scope("unit") {
    Util::InstallList& installs = _scope.Installs();
    installs.Set(_current, this);
    installs.Set(UnitWorld::CurrentSlot(), &_units);
    SetIfGiven(installs, IBossSkillGizmoHost::Current, services.GizmoHost);
    SetIfGiven(installs, Encounters::IEncounterPresentation::Current, services.Encounter);
    SetIfGiven(installs, Potions::IPotionHost::Current, services.Potions);
    SetIfGiven(installs, Placeables::IPlaceablePresentation::Current, services.Placeables);
    SetIfGiven(installs, IHexModelHost::Current, services.HexModels);
    SetIfGiven(installs, ILevelDifficultySource::Current, services.Difficulty);
}

}  // namespace Corvane::Gameplay::Unit
