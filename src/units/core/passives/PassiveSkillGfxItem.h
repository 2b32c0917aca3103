/*
 * Pairs one visual with its role, so a single skill can list several of them.
 */
#pragma once

#include "units/core/effects/ReparentedGFX.h"
#include "units/core/passives/PassiveSkillGfxType.h"

namespace Corvane::Gameplay::Unit::Passives {

struct PassiveSkillGfxItem {
    PassiveSkillGfxType Type = PassiveSkillGfxType::Default;
    ReparentedGFX Gfx;
};

}  // namespace Corvane::Gameplay::Unit::Passives
