#pragma once

#include <memory>

#include "units/core/passives/PassiveSkillInfo.h"

namespace Corvane::Gameplay::Unit::Passives {

// A passive skill as a boss has learned it: the catalogue record with the learned level and rank.
// The record is writable: the area kind leaves its radius non-negative in it.
struct PassiveSkillInstance {
    std::shared_ptr<PassiveSkillInfo> SkillInfo;
    int SkillLevel = 1;
    int SkillRank = 0;
};

}  // namespace Corvane::Gameplay::Unit::Passives
