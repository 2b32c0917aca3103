#pragma once

#include "ui/GenericConfirmationPopup.h"

namespace Corvane::Guild {

// The guild's skills popup, opened from the guild screen's skills button with no set-up of its own:
// its template carries what it shows, and its close button cancels it.
class GuildSkillPopup : public UI::GenericConfirmationPopup {};

}  // namespace Corvane::Guild
