#pragma once

#include <vector>

#include "net/records/pvp/ActiveSkillConfig.h"

namespace Corvane::Multiplayer {

// The server's list of the mode's active skills, as the content tools author it; the game reads none of it (the
// skills a minion carries come with its record).
struct ActiveSkillsAsset {
    std::vector<POCO::Multiplayer::ActiveSkillConfig> ActiveSkills;
};

}  // namespace Corvane::Multiplayer
