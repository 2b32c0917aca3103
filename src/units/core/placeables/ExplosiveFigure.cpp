#include "units/core/placeables/ExplosiveFigure.h"

namespace Corvane::Gameplay::Placeables {

void ExplosiveFigure::Explode() {
    StopTriggerGfx();
    // A placer gone meanwhile is not reached: the figure then goes off without damage.
    if (Unit::Components::CombatantComponent* combatant = _combatant.Get()) DealDamage(*combatant);
    TellExploded();
    PlayExplosion();
    Finish();
    ReturnIfUnclaimed();
}

}  // namespace Corvane::Gameplay::Placeables
