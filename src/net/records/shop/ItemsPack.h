/*
 * Describes a pack of items with one price in hard currency and one in soft currency.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/inventory/Item.h"

namespace POCO {

// A pack of items.
struct ItemsPack : Misc::ReturnPackage {
    std::int32_t Id = 0;
    std::int32_t HardCurrencyPrice = 0;
    std::int32_t SoftCurrencyPrice = 0;
    Wire::List<std::shared_ptr<Item>> Items;

    // The hard price comes before the soft one here, while StaticShopBooster puts soft first. Both
    // are 32-bit integers, so a mix-up still compiles.
    static constexpr auto WireKeys = Wire::Keys<ItemsPack>(
        Wire::Key<0>(&ItemsPack::Id, "Id"),
        Wire::Key<1>(&ItemsPack::HardCurrencyPrice, "HardCurrencyPrice"),
        Wire::Key<2>(&ItemsPack::SoftCurrencyPrice, "SoftCurrencyPrice"),
        Wire::Key<3>(&ItemsPack::Items, "Items"));
};

using ItemsPackFormatter = Wire::Formatter<ItemsPack>;

}  // namespace POCO
