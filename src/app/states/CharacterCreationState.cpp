/*
 * Chooses the opening substate from the player's boss list before the base class enters; a missing
 * handler or player counts as having no boss.
 */
#include "app/states/CharacterCreationState.h"

#include "player/handler/PlayerHandler.h"

namespace Corvane::UI {

void CharacterCreationState::EnterState(CVUIState* parentState) {
    const Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    const bool noBoss = handler == nullptr || !handler->Player || handler->Player->Bosses.empty();
    _initialSubstate = noBoss ? 1 : 0;
    CVUIState::EnterState(parentState);
}

}  // namespace Corvane::UI
