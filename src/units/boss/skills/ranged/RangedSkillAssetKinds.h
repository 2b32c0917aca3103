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
    static std::unique_ptr<BossSkillComponent> MakeLineBasicAttack(const nlohmann::json& j);
    static std::unique_ptr<BossSkillComponent> MakeLineAttack(const nlohmann::json& j);
    static std::unique_ptr<BossSkillComponent> MakeLineDotAttack(const nlohmann::json& j);
    static std::unique_ptr<BossSkillComponent> MakeLineSlowAttack(const nlohmann::json& j);
    static std::unique_ptr<BossSkillComponent> MakeConeMultipleLineAttack(const nlohmann::json& j);
    static std::unique_ptr<BossSkillComponent> MakeArcExplodeOnLocationDotRootAttack(const nlohmann::json& j);
    static std::unique_ptr<BossSkillComponent> MakeAoEContinuousRootAttack(const nlohmann::json& j);
    static std::unique_ptr<BossSkillComponent> MakeMoveMultipleProjectileIntervalAttack(const nlohmann::json& j);
    static std::unique_ptr<BossSkillComponent> MakeStationaryMultipleLineProjectileAttack(const nlohmann::json& j);
    static std::unique_ptr<BossSkillComponent> MakeMovePlaceBombAttack(const nlohmann::json& j);
    static std::unique_ptr<BossSkillComponent> MakePlaceBombCircleAttack(const nlohmann::json& j);
    static std::unique_ptr<BossSkillComponent> MakeJumpExplodeAttack(const nlohmann::json& j);
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
