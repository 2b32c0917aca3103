/*
 * Describes a shop booster by the quantities it holds, its source and its price with a currency,
 * at wire keys 0 to 9. A DynamicShopEvent lists such boosters in its ShopBoosters array.
 */
#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"
#include "net/records/inventory/EquipmentSource.h"
#include "net/records/loot/CurrencyType.h"

namespace POCO {

// A shop booster given by quantities, source and price.
struct DynamicBooster : Misc::ReturnPackage {
    std::int32_t BoosterId = 0;
    std::int32_t FragmentQuantity = 0;
    std::int32_t GuaranteedEpicQuantity = 0;
    std::int32_t MineralQuantity = 0;
    std::int32_t TrinketQuantity = 0;
    // The braces value-initialise the member, so a new record does not start with an indeterminate
    // source.
    EquipmentSource Source{};
    std::int32_t MineralFragmentQuantity = 0;
    std::int32_t OriginalPrice = 0;
    std::int32_t InitialOriginalPrice = 0;
    // The type is written with its namespace because the member has the same name and hides it
    // inside the struct.
    POCO::CurrencyType CurrencyType{};

    // These keys do not line up with StaticBooster: GuaranteedEpicQuantity takes key 2 here, which
    // moves MineralQuantity to key 3 and TrinketQuantity to key 4.
    static constexpr auto WireKeys = Wire::Keys<DynamicBooster>(
        Wire::Key<0>(&DynamicBooster::BoosterId, "BoosterId"),
        Wire::Key<1>(&DynamicBooster::FragmentQuantity, "FragmentQuantity"),
        Wire::Key<2>(&DynamicBooster::GuaranteedEpicQuantity, "GuaranteedEpicQuantity"),
        Wire::Key<3>(&DynamicBooster::MineralQuantity, "MineralQuantity"),
        Wire::Key<4>(&DynamicBooster::TrinketQuantity, "TrinketQuantity"),
        Wire::Key<5>(&DynamicBooster::Source, "Source"),
        Wire::Key<6>(&DynamicBooster::MineralFragmentQuantity, "MineralFragmentQuantity"),
        Wire::Key<7>(&DynamicBooster::OriginalPrice, "OriginalPrice"),
        Wire::Key<8>(&DynamicBooster::InitialOriginalPrice, "InitialOriginalPrice"),
        Wire::Key<9>(&DynamicBooster::CurrencyType, "CurrencyType"));
};

using DynamicBoosterFormatter = Wire::Formatter<DynamicBooster>;

}  // namespace POCO
