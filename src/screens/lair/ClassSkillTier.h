#pragma once

namespace Corvane::Lair {

// One tier row of a class skill tree, as authored; TierRequirement is baked when the tree is built.
struct ClassSkillTier {
    int TierIndex = 0;
    int TierMaxPoints = 0;
    int TierRequirement = 0;
    bool IsNextTierPassive = false;
};

}  // namespace Corvane::Lair
