/*
 * Carries one request to put a boss's race skill into a slot, as four fields keyed 0 to 3 for its
 * formatter.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Skills {

// Equips a race skill in a zero-based slot ("equip_race_skill").
struct EquipRaceSkillTO {
    Wire::Text PlayerId;
    std::int32_t BossId = 0;
    std::int32_t RaceSkillId = 0;
    // Since slots count from zero, an unset position looks the same as the first slot.
    std::int32_t RaceSkillPosition = 0;

    static constexpr auto WireKeys = Wire::Keys<EquipRaceSkillTO>(
        Wire::Key<0>(&EquipRaceSkillTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&EquipRaceSkillTO::BossId, "BossId"),
        Wire::Key<2>(&EquipRaceSkillTO::RaceSkillId, "RaceSkillId"),
        Wire::Key<3>(&EquipRaceSkillTO::RaceSkillPosition, "RaceSkillPosition"));
};

using EquipRaceSkillTOFormatter = Wire::Formatter<EquipRaceSkillTO>;

}  // namespace TO::Skills
