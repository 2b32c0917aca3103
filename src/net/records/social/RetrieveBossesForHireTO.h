/*
 * Defines the request for bosses to hire, made of the asking player's id and a numeric boss id
 * that stays 0 unless it is set.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::BossForHire {

// Asks for bosses to hire.
struct RetrieveBossesForHireTO {
    Wire::Text PlayerId;
    std::int32_t BossId = 0;

    static constexpr auto WireKeys = Wire::Keys<RetrieveBossesForHireTO>(
        Wire::Key<0>(&RetrieveBossesForHireTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&RetrieveBossesForHireTO::BossId, "BossId"));
};

using RetrieveBossesForHireTOFormatter = Wire::Formatter<RetrieveBossesForHireTO>;

}  // namespace TO::BossForHire
