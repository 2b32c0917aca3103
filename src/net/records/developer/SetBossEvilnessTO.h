/*
 * Names a boss by player id and boss number, then gives its new value at key 2.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Hacks {

// Sets a boss's evilness.
struct SetBossEvilnessTO {
    Wire::Text PlayerId;
    std::int32_t BossId = 0;
    std::int32_t Evilness = 0;

    // BossId and Evilness share a type, so swapping their keys would still compile.
    static constexpr auto WireKeys = Wire::Keys<SetBossEvilnessTO>(
        Wire::Key<0>(&SetBossEvilnessTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&SetBossEvilnessTO::BossId, "BossId"),
        Wire::Key<2>(&SetBossEvilnessTO::Evilness, "Evilness"));
};

using SetBossEvilnessTOFormatter = Wire::Formatter<SetBossEvilnessTO>;

}  // namespace TO::Hacks
