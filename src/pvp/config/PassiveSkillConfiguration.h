#pragma once

#include <string>

#include "net/records/pvp/PassiveSkillConfig.h"

namespace Corvane::Multiplayer {

// A passive skill of the server's list with the name the content tools show it by.
struct PassiveSkillConfiguration : POCO::Multiplayer::PassiveSkillConfig {
    std::string Name;
};

}  // namespace Corvane::Multiplayer
