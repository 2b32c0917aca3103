#pragma once

namespace Corvane::Units {

// The tier of a place in a class-skill tree: 0 for the first place, then 1 below 8, 2 up to 14,
// 3 up to 25, 4 up to 40 and 5 beyond.
class SkillTier {
public:
    static int OfPosition(int position);
};

}  // namespace Corvane::Units
