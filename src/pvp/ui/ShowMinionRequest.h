#pragma once

#include <memory>
#include <vector>

#include "net/records/pvp/BuffAttribute.h"
#include "net/records/pvp/Formation.h"

namespace Corvane::Multiplayer {

// What a caller wants of a minion's card: whether its statistics show raised by its formation and
// its buffs from the team.
struct ShowMinionRequest {
    bool ShowBuffedValues = false;
    std::shared_ptr<POCO::Multiplayer::Formation> Formation;
    std::vector<POCO::Multiplayer::BuffAttribute> MinionBuffs;
};

}  // namespace Corvane::Multiplayer
