#pragma once

#include <memory>

#include <nlohmann/json.hpp>

namespace Corvane::Gameplay::Unit::BossSkills {

class BossSkillComponent;
class BossMageChainLightningDefinition;

// The Mage skills' rows of the boss skill asset kinds: each makes its component from the asset's
// "Definition" (missing fields keep their defaults; a field of the wrong type throws).
class MageSkillAssetKinds {
public:
    static std::unique_ptr<BossSkillComponent> MakeLineProjectileTeam(const nlohmann::json& j);
    static std::unique_ptr<BossSkillComponent> MakeMultipleSeekerProjectile(const nlohmann::json& j);
    static std::unique_ptr<BossSkillComponent> MakeProjectileFromAboveAttack(const nlohmann::json& j);
    static std::unique_ptr<BossSkillComponent> MakeMoveBlink(const nlohmann::json& j);
    static std::unique_ptr<BossSkillComponent> MakeOrbSummon(const nlohmann::json& j);
    static std::unique_ptr<BossSkillComponent> MakeAoEContinuousDamageStealAttack(const nlohmann::json& j);
    static std::unique_ptr<BossSkillComponent> MakeAoEContinuousStunAttack(const nlohmann::json& j);
    static std::unique_ptr<BossSkillComponent> MakeArcExplosiveBasicAttack(const nlohmann::json& j);
    static std::unique_ptr<BossSkillComponent> MakeArcExplosiveAttack(const nlohmann::json& j);
    static std::unique_ptr<BossSkillComponent> MakeAreaDamage(const nlohmann::json& j);
    static std::unique_ptr<BossSkillComponent> MakeAreaInfestateDot(const nlohmann::json& j);
    static std::unique_ptr<BossSkillComponent> MakeChainLightning(const nlohmann::json& j);
    static std::unique_ptr<BossSkillComponent> MakeFollowerAttacker(const nlohmann::json& j);
    // The chain lightning's own fields (the Mage's skill and the trinket share them).
    static void ReadChainLightning(const nlohmann::json& j, BossMageChainLightningDefinition& d);
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
