/*
 * Describes the outcome of a raid as a set of changes, one energy cost and several gains, beside
 * the player, boss and level they belong to.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/Record.h"
#include "net/records/inventory/Fragment.h"
#include "net/records/inventory/Mineral.h"

namespace TO::Raid {

// No sender.
struct RaidWithoutItemsTO {
    Wire::Text PlayerId;
    std::int32_t BossId = 0;
    std::int32_t LevelId = 0;
    // By its name the one amount to take away; the members after it are named as amounts to add,
    // not as new totals.
    std::int32_t EnergyToDecrement = 0;
    // This list and the next hold pointers to inventory records, so the list itself or an element
    // may be null.
    Wire::List<std::shared_ptr<POCO::Mineral>> MineralsToAdd;
    Wire::List<std::shared_ptr<POCO::Fragment>> FragmentsToAdd;
    std::int32_t SoftCurrencyToIncrement = 0;
    std::int32_t HardCurrencyToIncrement = 0;
    std::int32_t ExperienceToIncrement = 0;
    std::int32_t EvilnessToIncrement = 0;

    // The last four gains and the energy cost are all std::int32_t, so a wrong member pointer in a
    // row would still compile; check pointer and name together when editing.
    static constexpr auto WireKeys = Wire::Keys<RaidWithoutItemsTO>(
        Wire::Key<0>(&RaidWithoutItemsTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&RaidWithoutItemsTO::BossId, "BossId"),
        Wire::Key<2>(&RaidWithoutItemsTO::LevelId, "LevelId"),
        Wire::Key<3>(&RaidWithoutItemsTO::EnergyToDecrement, "EnergyToDecrement"),
        Wire::Key<4>(&RaidWithoutItemsTO::MineralsToAdd, "MineralsToAdd"),
        Wire::Key<5>(&RaidWithoutItemsTO::FragmentsToAdd, "FragmentsToAdd"),
        Wire::Key<6>(&RaidWithoutItemsTO::SoftCurrencyToIncrement, "SoftCurrencyToIncrement"),
        Wire::Key<7>(&RaidWithoutItemsTO::HardCurrencyToIncrement, "HardCurrencyToIncrement"),
        Wire::Key<8>(&RaidWithoutItemsTO::ExperienceToIncrement, "ExperienceToIncrement"),
        Wire::Key<9>(&RaidWithoutItemsTO::EvilnessToIncrement, "EvilnessToIncrement"));
};

using RaidWithoutItemsTOFormatter = Wire::Formatter<RaidWithoutItemsTO>;

}  // namespace TO::Raid
