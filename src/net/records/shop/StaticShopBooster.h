/*
 * Describes a shop booster by its quantities, two prices and four lists of integers, at wire keys
 * 0 to 11. It does not derive from StaticBooster, so nothing in the type system keeps the shared
 * part of the two in step.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/loot/ExtraClassConfig.h"

namespace POCO {

// A shop booster with prices and content lists; it repeats the members of StaticBooster at the same keys.
struct StaticShopBooster : Misc::ReturnPackage {
    std::int32_t BoosterId = 0;
    std::int32_t FragmentQuantity = 0;
    std::int32_t MineralQuantity = 0;
    std::int32_t TrinketQuantity = 0;
    std::shared_ptr<POCO::ExtraClassConfig> ExtraClassConfig;
    std::int32_t MineralFragmentQuantity = 0;
    std::int32_t SoftCurrencyPrice = 0;
    std::int32_t HardCurrencyPrice = 0;
    // The four lists have the same type, so assigning one to another compiles without complaint.
    Wire::List<std::int32_t> Fragments;
    Wire::List<std::int32_t> Minerals;
    Wire::List<std::int32_t> MineralFragments;
    Wire::List<std::int32_t> Trinkets;

    // Keys 0 to 5 must stay equal to those of StaticBooster; the shop's own members start at key
    // 6. The lists follow another order than the quantities: mineral fragments come before
    // trinkets at keys 10 and 11, but after them at keys 5 and 3.
    static constexpr auto WireKeys = Wire::Keys<StaticShopBooster>(
        Wire::Key<0>(&StaticShopBooster::BoosterId, "BoosterId"),
        Wire::Key<1>(&StaticShopBooster::FragmentQuantity, "FragmentQuantity"),
        Wire::Key<2>(&StaticShopBooster::MineralQuantity, "MineralQuantity"),
        Wire::Key<3>(&StaticShopBooster::TrinketQuantity, "TrinketQuantity"),
        Wire::Key<4>(&StaticShopBooster::ExtraClassConfig, "ExtraClassConfig"),
        Wire::Key<5>(&StaticShopBooster::MineralFragmentQuantity, "MineralFragmentQuantity"),
        Wire::Key<6>(&StaticShopBooster::SoftCurrencyPrice, "SoftCurrencyPrice"),
        Wire::Key<7>(&StaticShopBooster::HardCurrencyPrice, "HardCurrencyPrice"),
        Wire::Key<8>(&StaticShopBooster::Fragments, "Fragments"),
        Wire::Key<9>(&StaticShopBooster::Minerals, "Minerals"),
        Wire::Key<10>(&StaticShopBooster::MineralFragments, "MineralFragments"),
        Wire::Key<11>(&StaticShopBooster::Trinkets, "Trinkets"));
};

using StaticShopBoosterFormatter = Wire::Formatter<StaticShopBooster>;

}  // namespace POCO
