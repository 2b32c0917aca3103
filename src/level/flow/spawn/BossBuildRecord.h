#pragma once

#include <memory>
#include <string>
#include <vector>

#include "units/core/attributes/Attribute.h"
#include "units/core/entities/BossType.h"
#include "units/skills/SkillInfos.h"

namespace Corvane::Gameplay::Level {

// What a boss spawn builds a boss from: the part of a boss record (the player's boss, a hired boss or
// a guild boss) that the level needs, filled by the layer that owns the records, with the record's
// attributes already recomputed. Catalogue entries are shared with the skill catalogue.
struct BossBuildRecord {
    // The unit type's text and its parts; MinionBasic marks a minion that plays the boss.
    std::string UnitTypeName;
    bool MinionBasic = false;
    Unit::Bosses::BossType Type;
    std::string RaceName;
    std::string ClassName;
    std::string Name;
    int ExperienceLevel = 1;
    // The item level of everything the boss wears (the relative difficulty reads it).
    int TotalItemLevel = 0;
    float Scale = 1.0f;
    float BaseSpeed = 1.0f;
    // The player's boss: its skill bar in slot order (empty slots are null). Hired and guild bosses:
    // every unlocked skill.
    std::vector<const Units::ActiveSkillInfo*> ActiveSkills;
    std::vector<const Units::ActiveSkillInfo*> BasicAttacks;
    std::vector<Units::PassiveSkillInstance> UnlockedPassiveSkills;
    // The trinket ids of the items the model shows; the build rebuilds EquippedTrinketSkills from them.
    std::vector<int> DisplayedTrinketIds;
    std::vector<const Units::TrinketSkillInfo*> EquippedTrinketSkills;
    // The record's attribute list as the catalogue holds it; the boss takes the ones it has.
    std::vector<Units::Attributes::Attribute> Attributes;
    // What the record was filled from, kept alive for the layer that dresses the model; the level
    // never reads it (a record without one is dressed without equipment).
    std::shared_ptr<const void> Origin;
};

}  // namespace Corvane::Gameplay::Level
