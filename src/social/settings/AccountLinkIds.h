#pragma once

#include <string>

#include "net/records/account/AccountLinkType.h"

namespace Corvane::Social {

// The current player's id and linked outside ids, as the account-link popups read and write them.
// Without a loaded player (first start) every id is empty.
struct AccountLinkIds {
    std::string PlayerId;
    std::string Facebook;
    std::string Google;
    std::string GameCenter;

    static AccountLinkIds OfCurrentPlayer();
    // Stores a linked id (empty: unlinked) on the current player by its type; a device link
    // stores nothing, and nothing is stored without a player.
    static void Store(POCO::AccountLinkType type, const std::string& id);
};

}  // namespace Corvane::Social
