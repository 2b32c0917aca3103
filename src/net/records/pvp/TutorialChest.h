/*
 * Describes what a tutorial step's chest gives: an amount of coins plus lists of minions and
 * formations, each kept in its own tutorial record type.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/Record.h"
#include "net/records/pvp/Tutorial.h"
#include "net/records/pvp/TutorialFormation.h"
#include "net/records/pvp/TutorialMinion.h"

namespace POCO::Multiplayer {

// The chest of one tutorial step; not read by the client. Configuration only.
struct TutorialChest {
    // Empty braces give 0, which is Tutorial::None, so an unfilled chest belongs to no real step.
    POCO::Multiplayer::Tutorial Tutorial{};
    std::int32_t Coins = 0;
    Wire::List<std::shared_ptr<POCO::Multiplayer::TutorialMinion>> Minions;
    Wire::List<std::shared_ptr<POCO::Multiplayer::TutorialFormation>> Formations;

    static constexpr auto WireKeys = Wire::Keys<TutorialChest>(
        Wire::Key<0>(&TutorialChest::Tutorial, "Tutorial"),
        Wire::Key<1>(&TutorialChest::Coins, "Coins"),
        Wire::Key<2>(&TutorialChest::Minions, "Minions"),
        Wire::Key<3>(&TutorialChest::Formations, "Formations"));
};

}  // namespace POCO::Multiplayer
