#pragma once

#include "units/core/passives/PassiveSkillInstance.h"
#include "units/skills/SkillInfos.h"

namespace Corvane::Units {

// The unit rules' copy of a catalogue passive skill at a level and rank (the catalogue entry is shared
// and never changed).
class PassiveSkillRuntime {
public:
    static Gameplay::Unit::Passives::PassiveSkillInstance InstanceOf(const PassiveSkillInfo* info, int skillLevel, int skillRank);
};

}  // namespace Corvane::Units
