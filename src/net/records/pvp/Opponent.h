/*
 * Joins a player's id and name to that player's whole MultiplayerData; OpponentList holds these
 * records by shared pointer.
 */
#pragma once

#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/pvp/MultiplayerData.h"

namespace POCO::Multiplayer {

// One opponent player of the mode.
struct Opponent : ::POCO::Misc::ReturnPackage {
    Wire::Text PlayerId;
    Wire::Text Name;
    // The type is written in full because the member has the same name and hides the struct inside
    // this class.
    std::shared_ptr<POCO::Multiplayer::MultiplayerData> MultiplayerData;

    static constexpr auto WireKeys = Wire::Keys<Opponent>(
        Wire::Key<0>(&Opponent::PlayerId, "PlayerId"),
        Wire::Key<1>(&Opponent::Name, "Name"),
        Wire::Key<2>(&Opponent::MultiplayerData, "MultiplayerData"));
};

using OpponentFormatter = Wire::Formatter<Opponent>;

}  // namespace POCO::Multiplayer
