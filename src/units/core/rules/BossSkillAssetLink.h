#pragma once

#include <string>

namespace Corvane::Gameplay::Unit {

// One skill of a boss record: the skill asset's name, the bundle path it lives under (without the
// name) and the active skill id the boss's copy of the skill gets.
struct BossSkillAssetLink {
    std::string Path;
    std::string AssetBundlePath;
    int Id = 0;
};

}  // namespace Corvane::Gameplay::Unit
