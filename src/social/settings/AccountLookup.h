#pragma once

#include "net/records/account/AccountLinkType.h"

namespace Corvane::Social {

// What follows the look-up of the player an outside account or a device code belongs to.
struct AccountLookup {
    enum class Outcome {
        NotFound,    // the "player not found" popup
        Inspect,     // the inspection popup of the found player, whose import moves it here
        LinkAtOnce,  // the account or code is linked to the current player without asking
        Warning,     // the warning: link anyway, look at the found player, or cancel
    };

    static Outcome Of(bool newPlayer, bool foundPlayer, POCO::AccountLinkType type) {
        if (newPlayer) return foundPlayer ? Outcome::Inspect : Outcome::NotFound;
        if (!foundPlayer) return Outcome::LinkAtOnce;
        return type == POCO::AccountLinkType::Device ? Outcome::Inspect : Outcome::Warning;
    }
};

}  // namespace Corvane::Social
