/*
 * Adds a gauge and a damage step to the shared life of an exploding placeable. ActivateBomb shows
 * the gauge and starts the warm-up, whose timer calls Explode, and that ends in Finish.
 */
#include "units/core/placeables/Bomb.h"

#include "core/registry/Alias.h"
#include "core/registry/IPlayerIdentity.h"
#include "core/util/ILog.h"

namespace Corvane::Gameplay::Placeables {

namespace {

const Util::Logging::ILog Log;

bool IsAdministrator() {
    auto* identity = Corvane::Util::Alias::Manager<Corvane::Util::IPlayerIdentity>().Get();
    return identity != nullptr && identity->IsAdministrator();
}

}  // namespace

void Bomb::ActivateBomb() {
    if (IPlaceablePresentation* presentation = IPlaceablePresentation::Current) {
        // The gauge gets the same duration as the warm-up timer and the same radius as the damage.
        // Its id is kept so that Finish can cancel it.
        _fillingGizmoInstance = presentation->CreateFillingGaugeGizmo(_team, GetTransform()->Position(), _warmupDuration, _radius);
    }
    StartWarmup();
}

void Bomb::Explode() {
    StopTriggerGfx();
    Unit::Components::CombatantComponent* combatant = _combatant.Get();
    if (combatant != nullptr && _damager.Get() != nullptr) {
        DealDamage(*combatant);
        // The damage may have cost the callback its skill (a boss killed by a reflected hit, say).
        TellExploded();
    } else if (IsAdministrator()) {
        Log.Error(LostReferenceError);
    }
    PlayExplosion();
    Finish();
    ReturnIfUnclaimed();
}

void Bomb::Finish() {
    // Must come first: the base unregisters from the placer's death through _unitPlacer, which is
    // reset below.
    ExplodingPlaceable::Finish();
    _damager.Reset();
    _combatant.Reset();
    _unitPlacer.Reset();
    _triggeringGfxInstance = 0;
    // The placer's death during the warm-up also leads here, with the gauge still filling. An id
    // of 0 means there is none.
    if (_fillingGizmoInstance != 0 && IPlaceablePresentation::Current != nullptr) IPlaceablePresentation::Current->CancelGizmo(_fillingGizmoInstance);
    _fillingGizmoInstance = 0;
}

}  // namespace Corvane::Gameplay::Placeables
