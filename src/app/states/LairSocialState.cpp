/*
 * Settles the substate before the base class enters, asking about the guild only once guilds are
 * unlocked; without a tutorial progress object they count as unlocked.
 */
#include "app/states/LairSocialState.h"

#include "player/handler/PlayerHandler.h"
#include "ui/ITutorialProgress.h"

namespace Corvane::UI {

void LairSocialState::EnterState(CVUIState* parentState) {
    ITutorialProgress* tutorials = ITutorialProgress::Current;
    const bool unlocked = tutorials == nullptr || tutorials->GuildUnlocked();
    if (unlocked) {
        const Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
        // A missing handler or player counts as no guild.
        const bool inGuild = handler != nullptr && handler->Player && handler->Player->Guild() != nullptr;
        _initialSubstate = inGuild ? 0 : 2;
    } else {
        _initialSubstate = 3;
    }
    CVUIState::EnterState(parentState);
}

}  // namespace Corvane::UI
