/*
 * Declares a request record that travels as an array of three elements; it has no envelope, since
 * it does not derive from ReturnPackage.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Skills {

// Unlocks an active skill ("unlock_active_skill").
struct ActiveSkillTO {
    // When null, element 0 is written as nil and the later elements keep their positions.
    Wire::Text PlayerId;
    std::int32_t BossId = 0;
    std::int32_t ActiveSkillId = 0;

    static constexpr auto WireKeys = Wire::Keys<ActiveSkillTO>(
        Wire::Key<0>(&ActiveSkillTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&ActiveSkillTO::BossId, "BossId"),
        Wire::Key<2>(&ActiveSkillTO::ActiveSkillId, "ActiveSkillId"));
};

using ActiveSkillTOFormatter = Wire::Formatter<ActiveSkillTO>;

}  // namespace TO::Skills
