/*
 * Describes the reward tied to a league as plain data, together with the key table that binds each
 * member to its wire number and name.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/Record.h"
#include "net/records/pvp/ChestLootByRarity.h"

namespace POCO::Multiplayer {

// The reward for reaching a league: a passive skill, an active skill or a cage.
struct ChampionshipChest {
    // ChestUtil::ChampionshipChestFor picks an entry by its place in the list and does not read
    // this field, so the list has to be kept in league order.
    std::int32_t League = 0;
    // Null in a new record; ChestUtil::TotalQuantity takes a reference, so test the pointer before
    // passing the table on.
    std::shared_ptr<POCO::Multiplayer::ChestLootByRarity> ChestConfig;
    std::int32_t ArchetypeId = 0;
    Wire::Text ActiveSkill;
    std::int32_t PassiveSkill = 0;

    static constexpr auto WireKeys = Wire::Keys<ChampionshipChest>(
        Wire::Key<0>(&ChampionshipChest::League, "League"),
        Wire::Key<1>(&ChampionshipChest::ChestConfig, "ChestConfig"),
        Wire::Key<2>(&ChampionshipChest::ArchetypeId, "ArchetypeId"),
        Wire::Key<3>(&ChampionshipChest::ActiveSkill, "ActiveSkill"),
        Wire::Key<4>(&ChampionshipChest::PassiveSkill, "PassiveSkill"));
};

using ChampionshipChestFormatter = Wire::Formatter<ChampionshipChest>;

}  // namespace POCO::Multiplayer
