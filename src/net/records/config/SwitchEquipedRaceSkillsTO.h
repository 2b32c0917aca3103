/*
 * Carries two pairs of skill and position for one boss, under wire keys 0 to 5.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Skills {

// Swaps two equipped race skills ("switch_equiped_race_skills").
struct SwitchEquipedRaceSkillsTO {
    Wire::Text PlayerId;
    std::int32_t BossId = 0;
    // Each id is keyed right before its own position: keys 2 and 3 belong to the first skill, 4
    // and 5 to the second. Exchanging only the ids or only the positions would pair each skill
    // with the other's place.
    std::int32_t FirstSkillId = 0;
    std::int32_t FirstSkillPosition = 0;
    std::int32_t SecondSkillId = 0;
    std::int32_t SecondSkillPosition = 0;

    static constexpr auto WireKeys = Wire::Keys<SwitchEquipedRaceSkillsTO>(
        Wire::Key<0>(&SwitchEquipedRaceSkillsTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&SwitchEquipedRaceSkillsTO::BossId, "BossId"),
        Wire::Key<2>(&SwitchEquipedRaceSkillsTO::FirstSkillId, "FirstSkillId"),
        Wire::Key<3>(&SwitchEquipedRaceSkillsTO::FirstSkillPosition, "FirstSkillPosition"),
        Wire::Key<4>(&SwitchEquipedRaceSkillsTO::SecondSkillId, "SecondSkillId"),
        Wire::Key<5>(&SwitchEquipedRaceSkillsTO::SecondSkillPosition, "SecondSkillPosition"));
};

using SwitchEquipedRaceSkillsTOFormatter = Wire::Formatter<SwitchEquipedRaceSkillsTO>;

}  // namespace TO::Skills
