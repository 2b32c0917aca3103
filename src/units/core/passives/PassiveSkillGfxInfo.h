#pragma once

#include <vector>

#include "units/core/passives/PassiveSkillGfxItem.h"

namespace Corvane::Gameplay::Unit::Passives {

// The visuals of one passive skill, by the skill's id.
struct PassiveSkillGfxInfo {
    int PassiveSkillId = 0;
    std::vector<PassiveSkillGfxItem> GfxList;
};

}  // namespace Corvane::Gameplay::Unit::Passives
