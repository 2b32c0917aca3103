#pragma once

#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/pvp/Opponent.h"

namespace POCO::Multiplayer {

// The quick-play opponents lined up for the player.
struct OpponentList : ::POCO::Misc::ReturnPackage {
    Wire::List<std::shared_ptr<POCO::Multiplayer::Opponent>> Opponents;

    static constexpr auto WireKeys = Wire::Keys<OpponentList>(
        Wire::Key<0>(&OpponentList::Opponents, "Opponents"));
};

using OpponentListFormatter = Wire::Formatter<OpponentList>;

}  // namespace POCO::Multiplayer
