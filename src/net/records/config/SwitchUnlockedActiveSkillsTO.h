/*
 * Carries the old and the new active skill of one boss as two plain integers, under wire keys 2
 * and 3.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Skills {

// Swaps an unlocked active skill for another; the one given up comes first.
struct SwitchUnlockedActiveSkillsTO {
    Wire::Text PlayerId;
    std::int32_t BossId = 0;
    // Both ids have the same type, so exchanging them still compiles but turns the request around;
    // the order here matches the order of the keys.
    std::int32_t OldActiveSkillId = 0;
    std::int32_t NewActiveSkillId = 0;

    static constexpr auto WireKeys = Wire::Keys<SwitchUnlockedActiveSkillsTO>(
        Wire::Key<0>(&SwitchUnlockedActiveSkillsTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&SwitchUnlockedActiveSkillsTO::BossId, "BossId"),
        Wire::Key<2>(&SwitchUnlockedActiveSkillsTO::OldActiveSkillId, "OldActiveSkillId"),
        Wire::Key<3>(&SwitchUnlockedActiveSkillsTO::NewActiveSkillId, "NewActiveSkillId"));
};

using SwitchUnlockedActiveSkillsTOFormatter = Wire::Formatter<SwitchUnlockedActiveSkillsTO>;

}  // namespace TO::Skills
