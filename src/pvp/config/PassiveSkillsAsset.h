#pragma once

#include <vector>

#include "pvp/config/PassiveSkillConfiguration.h"

namespace Corvane::Multiplayer {

// The server's list of the mode's passive skills, as the content tools author it; the game reads none of it (a
// minion's passives come with its record, their rules from the passive skill collection).
struct PassiveSkillsAsset {
    std::vector<PassiveSkillConfiguration> PassiveSkills;
};

}  // namespace Corvane::Multiplayer
