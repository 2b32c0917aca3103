#pragma once

#include "items/bosses/BossInformation.h"
#include "net/service/RequestCallback.h"

namespace Corvane::Lair {

// The rank-up of a boss at its level cap: rank + 1 (never above the rank cap), the first level of
// the new rank with no experience, the class's initial skill only, and the request to the server.
// The model is changed before the request (the server applies the same rules). A new rank whose
// first level lies past the experience table is refused: nothing changes and nothing is sent.
class BossRankUp {
public:
    // False when refused (no configuration, no boss, or the table is too short).
    static bool Apply(Units::Items::BossInformation& boss, Network::Service::RequestCallback<> answered);
};

}  // namespace Corvane::Lair
