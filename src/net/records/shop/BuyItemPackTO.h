/*
 * Asks to buy an item pack, named by PackId at key 1; the request carries neither the pack's
 * contents nor its price.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::ItemPack {

// A shop purchase.
struct BuyItemPackTO {
    Wire::Text PlayerId;
    std::int32_t PackId = 0;

    static constexpr auto WireKeys = Wire::Keys<BuyItemPackTO>(
        Wire::Key<0>(&BuyItemPackTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&BuyItemPackTO::PackId, "PackId"));
};

using BuyItemPackTOFormatter = Wire::Formatter<BuyItemPackTO>;

}  // namespace TO::ItemPack
