/*
 * Carries the player's state and a chest together, so one reply to a reset can deliver both.
 */
#pragma once

#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/pvp/ChestContent.h"
#include "net/records/pvp/MultiplayerData.h"

namespace POCO::Multiplayer {

// The outcome of a prestige reset.
struct ResetResult : ::POCO::Misc::ReturnPackage {
    std::shared_ptr<POCO::Multiplayer::MultiplayerData> MultiplayerData;
    std::shared_ptr<POCO::Multiplayer::ChestContent> Chest;

    // Names just the two members declared here; nothing inherited from ReturnPackage is in this
    // list.
    static constexpr auto WireKeys = Wire::Keys<ResetResult>(
        Wire::Key<0>(&ResetResult::MultiplayerData, "MultiplayerData"),
        Wire::Key<1>(&ResetResult::Chest, "Chest"));
};

using ResetResultFormatter = Wire::Formatter<ResetResult>;

}  // namespace POCO::Multiplayer
