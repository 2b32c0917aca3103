#pragma once

#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/player/PlayerModel.h"

namespace POCO {

// A list of player profiles, in the server's order.
struct PlayerModelList : ::POCO::Misc::ReturnPackage {
    Wire::List<std::shared_ptr<POCO::PlayerModel>> Players;

    static constexpr auto WireKeys = Wire::Keys<PlayerModelList>(
        Wire::Key<0>(&PlayerModelList::Players, "Players"));
};

using PlayerModelListFormatter = Wire::Formatter<PlayerModelList>;

}  // namespace POCO
