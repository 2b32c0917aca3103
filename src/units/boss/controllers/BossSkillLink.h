#pragma once

#include <string>

namespace Corvane::Gameplay::Unit::Bosses {

// One skill a boss is to carry: the skill asset's name, the bundle path it is found under and the
// active skill id, filled by the boss spawn from the skill catalogue.
struct BossSkillLink {
    std::string AssetName;
    std::string BundlePath;
    int SkillId = 0;
};

}  // namespace Corvane::Gameplay::Unit::Bosses
