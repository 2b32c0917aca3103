/*
 * Carries a refill request as three keyed values: the player, the boss and the way of paying.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"
#include "net/records/vip_offers/LuckyCharmRefillMode.h"

namespace TO::VIP {

// Refills the lucky charms of one of the player's bosses.
struct RefillLuckyCharmTO {
    Wire::Text PlayerId;
    std::int32_t BossId = 0;
    // {} is HardCurrency (0), so a request whose mode is not set asks to pay with hard currency.
    POCO::VIP::LuckyCharmRefillMode Mode{};

    static constexpr auto WireKeys = Wire::Keys<RefillLuckyCharmTO>(
        Wire::Key<0>(&RefillLuckyCharmTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&RefillLuckyCharmTO::BossId, "BossId"),
        Wire::Key<2>(&RefillLuckyCharmTO::Mode, "Mode"));
};

using RefillLuckyCharmTOFormatter = Wire::Formatter<RefillLuckyCharmTO>;

}  // namespace TO::VIP
