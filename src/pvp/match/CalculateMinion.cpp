/*
 * Raises level and rarity to one shared exponent and rounds their product up, so an exponent of 0
 * gives 1.
 */
#include "pvp/match/CalculateMinion.h"

#include "platform/math/Mathf.h"

namespace Corvane::Multiplayer {

int CalculateMinion::CalculateAttribute(float statBase, float statMod, int level, int rarity) {
    using Platform::Mathf;
    const float e = statBase * statMod;
    return Mathf::CeilToInt(Mathf::Pow(static_cast<float>(level), e) * Mathf::Pow(static_cast<float>(rarity), e));
}

}  // namespace Corvane::Multiplayer
