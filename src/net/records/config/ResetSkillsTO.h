/*
 * Names a player and a boss under wire keys 0 and 1; no skill is listed, so the request speaks of
 * the boss alone.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Skills {

// Resets a boss's skills ("reset_skills").
struct ResetSkillsTO {
    Wire::Text PlayerId;
    std::int32_t BossId = 0;

    static constexpr auto WireKeys = Wire::Keys<ResetSkillsTO>(
        Wire::Key<0>(&ResetSkillsTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&ResetSkillsTO::BossId, "BossId"));
};

using ResetSkillsTOFormatter = Wire::Formatter<ResetSkillsTO>;

}  // namespace TO::Skills
