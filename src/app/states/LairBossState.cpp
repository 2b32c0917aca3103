/*
 * Chooses the substate before the base class enters; with no tutorial progress object, the
 * inventory counts as unlocked.
 */
#include "app/states/LairBossState.h"

#include "ui/ITutorialProgress.h"

namespace Corvane::UI {

void LairBossState::EnterState(CVUIState* parentState) {
    ITutorialProgress* tutorials = ITutorialProgress::Current;
    const bool unlocked = tutorials == nullptr || tutorials->InventoryUnlocked();
    _initialSubstate = unlocked ? 0 : 1;
    CVUIState::EnterState(parentState);
}

}  // namespace Corvane::UI
