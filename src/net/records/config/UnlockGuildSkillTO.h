/*
 * Ties a guild skill's number to one boss of one player under wire keys 0 to 2; both numbers start
 * at 0, so the sender has to set them.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Skills {

// Unlocks a guild skill for a boss ("unlock_guild_skill").
struct UnlockGuildSkillTO {
    Wire::Text PlayerId;
    std::int32_t BossId = 0;
    std::int32_t SkillId = 0;

    static constexpr auto WireKeys = Wire::Keys<UnlockGuildSkillTO>(
        Wire::Key<0>(&UnlockGuildSkillTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&UnlockGuildSkillTO::BossId, "BossId"),
        Wire::Key<2>(&UnlockGuildSkillTO::SkillId, "SkillId"));
};

using UnlockGuildSkillTOFormatter = Wire::Formatter<UnlockGuildSkillTO>;

}  // namespace TO::Skills
