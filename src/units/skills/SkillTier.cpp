/*
 * Picks the tier by testing rising bounds in order, so a negative position yields tier 1.
 */
#include "units/skills/SkillTier.h"

namespace Corvane::Units {

int SkillTier::OfPosition(int position) {
    if (position == 0) return 0;
    if (position < 8) return 1;
    if (position <= 14) return 2;
    if (position <= 25) return 3;
    if (position <= 40) return 4;
    return 5;
}

}  // namespace Corvane::Units
