#pragma once

#include <memory>

#include <nlohmann/json.hpp>

namespace Corvane::Gameplay::Unit::BossSkills {

class BossSkillComponent;

// The Archer skills' rows of the boss skill asset kinds: each makes its component from the asset's
// "Definition" (missing fields keep their defaults; a field of the wrong type throws).
class RangedSkillAssetKinds {
public:
    static std::unique_ptr<BossSkillComponent> MakeSelfBuff(const nlohmann::json& j);
    static std::unique_ptr<BossSkillComponent> MakeHotSelfBuff(const nlohmann::json& j);
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
