#pragma once

#include <memory>

#include <nlohmann/json.hpp>

namespace Corvane::Gameplay::Unit::BossSkills {

class BossSkillComponent;

// The trinket skills' rows of the boss skill asset kinds: each makes its component from the asset's
// "Definition" (missing fields keep their defaults; a field of the wrong type throws).
class TrinketSkillAssetKinds {
public:
    static std::unique_ptr<BossSkillComponent> MakeBuff(const nlohmann::json& j);
    static std::unique_ptr<BossSkillComponent> MakeShield(const nlohmann::json& j);
    static std::unique_ptr<BossSkillComponent> MakeChainLightning(const nlohmann::json& j);
    static std::unique_ptr<BossSkillComponent> MakeProjectileFromAboveAttack(const nlohmann::json& j);
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
