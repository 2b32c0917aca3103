#include "units/boss/skills/mage/MageSkillAssetKinds.h"

#include "platform/assets/AssetJson.h"
#include "units/boss/skills/BossSkillAssetJson.h"
#include "units/boss/skills/mage/BossMageAoEContinuousDamageStealAttackComponent.h"
#include "units/boss/skills/mage/BossMageAoEContinuousStunAttackComponent.h"
#include "units/boss/skills/mage/BossMageArcExplosiveAttackComponent.h"
#include "units/boss/skills/mage/BossMageArcExplosiveBasicAttackComponent.h"
#include "units/boss/skills/mage/BossMageAreaDamageComponent.h"
#include "units/boss/skills/mage/BossMageAreaInfestateDotComponent.h"
#include "units/boss/skills/mage/BossMageChainLightningComponent.h"
#include "units/boss/skills/mage/BossMageChainLightningDefinition.h"
#include "units/boss/skills/mage/BossMageFollowerAttackerLineRenderComponent.h"
#include "units/boss/skills/mage/BossMageLineProjectileTeamComponent.h"
#include "units/boss/skills/mage/BossMageMoveBlinkComponent.h"
#include "units/boss/skills/mage/BossMageMultipleSeekerProjectileComponent.h"
#include "units/boss/skills/mage/BossMageOrbSummonComponent.h"
#include "units/boss/skills/mage/BossMageProjectileFromAboveAttackComponent.h"

namespace Corvane::Gameplay::Unit::BossSkills {

std::unique_ptr<BossSkillComponent> MageSkillAssetKinds::MakeLineProjectileTeam(const nlohmann::json& j) {
    auto skill = BossSkillAssetJson::MakeWithSettings<BossMageLineProjectileTeamComponent>(j, "BossMageLineProjectileTeamDefinition");
    auto& d = skill->Definition;
    Platform::Json::Read(j, "LineProjectileId", d.LineProjectileId);
    BossSkillAssetJson::ReadObject(j, "TeamEffect", d.TeamEffect);
    return skill;
}

std::unique_ptr<BossSkillComponent> MageSkillAssetKinds::MakeMultipleSeekerProjectile(const nlohmann::json& j) {
    auto skill = BossSkillAssetJson::MakeWithSettings<BossMageMultipleSeekerProjectileComponent>(j, "BossMageMultipleSeekerProjectileDefinition");
    auto& d = skill->Definition;
    Platform::Json::Read(j, "ProjectileSpeed", d.ProjectileSpeed);
    Platform::Json::Read(j, "ProjectileId", d.ProjectileId);
    Platform::Json::Read(j, "MaxProjectiles", d.MaxProjectiles);
    BossSkillAssetJson::ReadObject(j, "Slow", d.Slow);
    return skill;
}

std::unique_ptr<BossSkillComponent> MageSkillAssetKinds::MakeProjectileFromAboveAttack(const nlohmann::json& j) {
    auto skill = BossSkillAssetJson::MakeWithSettings<BossMageProjectileFromAboveAttackComponent>(j, "BossMageProjectileFromAboveAttackDefinition");
    auto& d = skill->Definition;
    Platform::Json::Read(j, "ProjectileId", d.ProjectileId);
    Platform::Json::Read(j, "Duration", d.Duration);
    Platform::Json::Read(j, "ProjectileInterval", d.ProjectileInterval);
    return skill;
}

std::unique_ptr<BossSkillComponent> MageSkillAssetKinds::MakeMoveBlink(const nlohmann::json& j) {
    auto skill = BossSkillAssetJson::MakeWithSettings<BossMageMoveBlinkComponent>(j, "BossMageMoveBlinkDefinition");
    auto& d = skill->Definition;
    Platform::Json::Read(j, "Blinks", d.Blinks);
    Platform::Json::Read(j, "AnimationToPlayOnBlink", d.AnimationToPlayOnBlink);
    Platform::Json::Read(j, "GfxToPlayOnBlink", d.GfxToPlayOnBlink);
    return skill;
}

std::unique_ptr<BossSkillComponent> MageSkillAssetKinds::MakeOrbSummon(const nlohmann::json& j) {
    auto skill = BossSkillAssetJson::MakeWithSettings<BossMageOrbSummonComponent>(j, "BossMageOrbSummonDefinition");
    auto& d = skill->Definition;
    Platform::Json::Read(j, "OrbId", d.OrbId);
    Platform::Json::Read(j, "OrbLifeTime", d.OrbLifeTime);
    return skill;
}

std::unique_ptr<BossSkillComponent> MageSkillAssetKinds::MakeAoEContinuousDamageStealAttack(const nlohmann::json& j) {
    auto skill = BossSkillAssetJson::MakeWithSettings<BossMageAoEContinuousDamageStealAttackComponent>(
        j, "BossMageAoEContinuousDamageStealAttackDefinition");
    auto& d = skill->Definition;
    Platform::Json::Read(j, "LoopGfxId", d.LoopGfxId);
    Platform::Json::Read(j, "LifeStealPercentage", d.LifeStealPercentage);
    Platform::Json::Read(j, "Duration", d.Duration);
    Platform::Json::Read(j, "DamageInterval", d.DamageInterval);
    return skill;
}

std::unique_ptr<BossSkillComponent> MageSkillAssetKinds::MakeAoEContinuousStunAttack(const nlohmann::json& j) {
    auto skill = BossSkillAssetJson::MakeWithSettings<BossMageAoEContinuousStunAttackComponent>(j, "BossMageAoEContinuousStunAttackDefinition");
    auto& d = skill->Definition;
    Platform::Json::Read(j, "LoopGfxId", d.LoopGfxId);
    Platform::Json::Read(j, "PullVelocity", d.PullVelocity);
    Platform::Json::Read(j, "Duration", d.Duration);
    Platform::Json::Read(j, "CheckCollisionInterval", d.CheckCollisionInterval);
    return skill;
}

std::unique_ptr<BossSkillComponent> MageSkillAssetKinds::MakeArcExplosiveBasicAttack(const nlohmann::json& j) {
    auto skill = BossSkillAssetJson::MakeWithSettings<BossMageArcExplosiveBasicAttackComponent>(j, "BossMageArcExplosiveBasicAttackDefinition");
    Platform::Json::Read(j, "ProjectileId", skill->Definition.ProjectileId);
    return skill;
}

std::unique_ptr<BossSkillComponent> MageSkillAssetKinds::MakeArcExplosiveAttack(const nlohmann::json& j) {
    auto skill = BossSkillAssetJson::MakeWithSettings<BossMageArcExplosiveAttackComponent>(j, "BossMageArcExplosiveAttackDefinition");
    Platform::Json::Read(j, "ProjectileId", skill->Definition.ProjectileId);
    return skill;
}

std::unique_ptr<BossSkillComponent> MageSkillAssetKinds::MakeAreaDamage(const nlohmann::json& j) {
    auto skill = BossSkillAssetJson::MakeWithSettings<BossMageAreaDamageComponent>(j, "BossMageAreaDamageDefinition");
    Platform::Json::Read(j, "ExplosionGfxId", skill->Definition.ExplosionGfxId);
    return skill;
}

std::unique_ptr<BossSkillComponent> MageSkillAssetKinds::MakeAreaInfestateDot(const nlohmann::json& j) {
    auto skill = BossSkillAssetJson::MakeWithSettings<BossMageAreaInfestateDotComponent>(j, "BossMageAreaInfestateDotDefinition");
    auto& d = skill->Definition;
    Platform::Json::Read(j, "CastRage", d.CastRage);
    Platform::Json::Read(j, "InitialInfestateRange", d.InitialInfestateRange);
    BossSkillAssetJson::ReadObject(j, "InfestateEffect", d.InfestateEffect);
    BossSkillAssetJson::ReadObject(j, "DotEffectToInfestate", d.DotEffectToInfestate);
    Platform::Json::Read(j, "ExplosionGfxId", d.ExplosionGfxId);
    return skill;
}

std::unique_ptr<BossSkillComponent> MageSkillAssetKinds::MakeChainLightning(const nlohmann::json& j) {
    auto skill = BossSkillAssetJson::MakeWithSettings<BossMageChainLightningComponent>(j, "BossMageChainLightningDefinition");
    ReadChainLightning(j, skill->Definition);
    return skill;
}

std::unique_ptr<BossSkillComponent> MageSkillAssetKinds::MakeFollowerAttacker(const nlohmann::json& j) {
    auto skill = BossSkillAssetJson::MakeWithSettings<BossMageFollowerAttackerLineRenderComponent>(j, "BossMageFollowerAttackerLineRenderDefinition");
    auto& d = skill->Definition;
    Platform::Json::Read(j, "AreaGfxId", d.AreaGfxId);
    Platform::Json::Read(j, "LineRenderId", d.LineRenderId);
    Platform::Json::Read(j, "Duration", d.Duration);
    Platform::Json::Read(j, "CheckInterval", d.CheckInterval);
    Platform::Json::Read(j, "DamageInterval", d.DamageInterval);
    Platform::Json::Read(j, "LineRadius", d.LineRadius);
    return skill;
}

void MageSkillAssetKinds::ReadChainLightning(const nlohmann::json& j, BossMageChainLightningDefinition& d) {
    Platform::Json::Read(j, "LightningId", d.LightningId);
    Platform::Json::Read(j, "StartWidth", d.StartWidth);
    Platform::Json::Read(j, "EndWidth", d.EndWidth);
    Platform::Json::Read(j, "JumpInterval", d.JumpInterval);
    Platform::Json::Read(j, "MaxInitialLightningCount", d.MaxInitialLightningCount);
    Platform::Json::Read(j, "JumpRange", d.JumpRange);
    Platform::Json::Read(j, "AlltimeMaxJumps", d.AlltimeMaxJumps);
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
