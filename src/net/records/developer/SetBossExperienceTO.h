/*
 * Has the same key layout and member types as SetBossEvilnessTO; the record type alone says which
 * value of the boss is meant.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Hacks {

// Sets a boss's experience.
struct SetBossExperienceTO {
    Wire::Text PlayerId;
    std::int32_t BossId = 0;
    // Signed 32-bit, starting at 0.
    std::int32_t Experience = 0;

    static constexpr auto WireKeys = Wire::Keys<SetBossExperienceTO>(
        Wire::Key<0>(&SetBossExperienceTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&SetBossExperienceTO::BossId, "BossId"),
        Wire::Key<2>(&SetBossExperienceTO::Experience, "Experience"));
};

using SetBossExperienceTOFormatter = Wire::Formatter<SetBossExperienceTO>;

}  // namespace TO::Hacks
