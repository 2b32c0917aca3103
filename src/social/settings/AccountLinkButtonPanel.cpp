/*
 * Passes a button press on to the current name panel; without one, nothing happens.
 */
#include "social/settings/AccountLinkButtonPanel.h"

#include "player/handler/IPlayerNamePanel.h"

namespace Corvane::Social {

void AccountLinkButtonPanel::AccountLinkButtonClick() {
    if (Players::IPlayerNamePanel* panel = Players::IPlayerNamePanel::Current) panel->LinkAccount();
}

}  // namespace Corvane::Social
