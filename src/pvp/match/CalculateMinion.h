#pragma once

namespace Corvane::Multiplayer {

// A power curve of an attribute over a minion's level and rarity. The statistics a battle and the
// cards use are MinionUtils'; nothing there reads this curve.
class CalculateMinion {
public:
    // The smallest integer not below level^e x rarity^e, with e = statBase x statMod, in single
    // precision.
    static int CalculateAttribute(float statBase, float statMod, int level, int rarity);
};

}  // namespace Corvane::Multiplayer
