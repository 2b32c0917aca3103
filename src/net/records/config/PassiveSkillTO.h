/*
 * Pairs one boss with one passive skill under wire keys 0 to 2. Unlocking and upgrading share this
 * shape and no field tells them apart, so the command name has to.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Skills {

// Unlocks or upgrades a passive skill ("unlock_passive_skill", "upgrade_passive_skill").
struct PassiveSkillTO {
    Wire::Text PlayerId;
    std::int32_t BossId = 0;
    std::int32_t PassiveSkillId = 0;

    static constexpr auto WireKeys = Wire::Keys<PassiveSkillTO>(
        Wire::Key<0>(&PassiveSkillTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&PassiveSkillTO::BossId, "BossId"),
        Wire::Key<2>(&PassiveSkillTO::PassiveSkillId, "PassiveSkillId"));
};

using PassiveSkillTOFormatter = Wire::Formatter<PassiveSkillTO>;

}  // namespace TO::Skills
