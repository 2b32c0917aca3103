/*
 * Carries what an opened chest gave: lists of owned items, two currency amounts and a rarity, on
 * top of what ReturnPackage holds. The item lists hold shared pointers, so copying the record
 * shares the items instead of duplicating them.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/pvp/Formation.h"
#include "net/records/pvp/Minion.h"
#include "net/records/pvp/MinionSkin.h"
#include "net/records/pvp/Rarity.h"
#include "net/records/pvp/UpgradeBox.h"

namespace POCO::Multiplayer {

// The contents of one opened chest. A new record holds four empty lists; a decoded one holds none
// where its element was nil or missing.
struct ChestContent : ::POCO::Misc::ReturnPackage {
    // The type is spelled with its namespace because the member of the same name hides it inside
    // the struct.
    POCO::Multiplayer::Rarity Rarity{};
    // std::in_place makes the list exist from the start, so items can be appended to a new record
    // at once; after decoding, test the list first.
    Wire::List<std::shared_ptr<POCO::Multiplayer::Formation>> Formations{std::in_place};
    Wire::List<std::shared_ptr<POCO::Multiplayer::Minion>> Minions{std::in_place};
    std::int32_t Coins = 0;
    Wire::List<std::shared_ptr<POCO::Multiplayer::MinionSkin>> MinionSkins{std::in_place};
    Wire::List<std::shared_ptr<POCO::Multiplayer::UpgradeBox>> UpgradeBoxes{std::in_place};
    std::int32_t HardCurrency = 0;

    // Only the members declared here are listed, numbered from 0; those of ReturnPackage are not
    // part of this table.
    static constexpr auto WireKeys = Wire::Keys<ChestContent>(
        Wire::Key<0>(&ChestContent::Rarity, "Rarity"),
        Wire::Key<1>(&ChestContent::Formations, "Formations"),
        Wire::Key<2>(&ChestContent::Minions, "Minions"),
        Wire::Key<3>(&ChestContent::Coins, "Coins"),
        Wire::Key<4>(&ChestContent::MinionSkins, "MinionSkins"),
        Wire::Key<5>(&ChestContent::UpgradeBoxes, "UpgradeBoxes"),
        Wire::Key<6>(&ChestContent::HardCurrency, "HardCurrency"));
};

using ChestContentFormatter = Wire::Formatter<ChestContent>;

}  // namespace POCO::Multiplayer
