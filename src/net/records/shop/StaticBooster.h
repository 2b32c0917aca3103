/*
 * Describes a booster by four quantities and an optional extra class configuration, at wire keys 0
 * to 5.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/loot/ExtraClassConfig.h"

namespace POCO {

// The quantities of a booster.
struct StaticBooster : Misc::ReturnPackage {
    std::int32_t BoosterId = 0;
    std::int32_t FragmentQuantity = 0;
    std::int32_t MineralQuantity = 0;
    std::int32_t TrinketQuantity = 0;
    // Null until it is set or read, so check it before use. The type carries its namespace because
    // the member has the same name.
    std::shared_ptr<POCO::ExtraClassConfig> ExtraClassConfig;
    std::int32_t MineralFragmentQuantity = 0;

    // StaticShopBooster declares these six keys again by itself, so a change here has to be made
    // there too.
    static constexpr auto WireKeys = Wire::Keys<StaticBooster>(
        Wire::Key<0>(&StaticBooster::BoosterId, "BoosterId"),
        Wire::Key<1>(&StaticBooster::FragmentQuantity, "FragmentQuantity"),
        Wire::Key<2>(&StaticBooster::MineralQuantity, "MineralQuantity"),
        Wire::Key<3>(&StaticBooster::TrinketQuantity, "TrinketQuantity"),
        Wire::Key<4>(&StaticBooster::ExtraClassConfig, "ExtraClassConfig"),
        Wire::Key<5>(&StaticBooster::MineralFragmentQuantity, "MineralFragmentQuantity"));
};

using StaticBoosterFormatter = Wire::Formatter<StaticBooster>;

}  // namespace POCO
