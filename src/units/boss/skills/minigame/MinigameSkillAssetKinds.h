#pragma once

#include <span>

#include "units/boss/skills/BossSkillAssetKinds.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The minigame and ball skills' rows of the boss skill asset kinds: each makes its component from the
// asset's "Definition" by the field table of its kind (missing fields keep their defaults; a field of
// the wrong type throws).
class MinigameSkillAssetKinds {
public:
    static std::span<const BossSkillAssetKind> Kinds();
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
