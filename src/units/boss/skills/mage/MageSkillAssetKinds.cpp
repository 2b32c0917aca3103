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

namespace {

template <class D, class M>
constexpr BossSkillAssetJson::Field<D, M> F(const char* key, M D::*member) {
    return BossSkillAssetJson::F(key, member);
}

}  // namespace

std::unique_ptr<BossSkillComponent> MageSkillAssetKinds::MakeLineProjectileTeam(const nlohmann::json& j) {
    using D = decltype(BossMageLineProjectileTeamComponent::Definition);
    return BossSkillAssetJson::MakeRow<BossMageLineProjectileTeamComponent>(j, "BossMageLineProjectileTeamDefinition",
        F("LineProjectileId", &D::LineProjectileId), F("TeamEffect", &D::TeamEffect));
}

std::unique_ptr<BossSkillComponent> MageSkillAssetKinds::MakeMultipleSeekerProjectile(const nlohmann::json& j) {
    using D = decltype(BossMageMultipleSeekerProjectileComponent::Definition);
    return BossSkillAssetJson::MakeRow<BossMageMultipleSeekerProjectileComponent>(j, "BossMageMultipleSeekerProjectileDefinition",
        F("ProjectileSpeed", &D::ProjectileSpeed), F("ProjectileId", &D::ProjectileId), F("MaxProjectiles", &D::MaxProjectiles),
        F("Slow", &D::Slow));
}

std::unique_ptr<BossSkillComponent> MageSkillAssetKinds::MakeProjectileFromAboveAttack(const nlohmann::json& j) {
    using D = decltype(BossMageProjectileFromAboveAttackComponent::Definition);
    return BossSkillAssetJson::MakeRow<BossMageProjectileFromAboveAttackComponent>(j, "BossMageProjectileFromAboveAttackDefinition",
        F("ProjectileId", &D::ProjectileId), F("Duration", &D::Duration), F("ProjectileInterval", &D::ProjectileInterval));
}

std::unique_ptr<BossSkillComponent> MageSkillAssetKinds::MakeMoveBlink(const nlohmann::json& j) {
    using D = decltype(BossMageMoveBlinkComponent::Definition);
    return BossSkillAssetJson::MakeRow<BossMageMoveBlinkComponent>(j, "BossMageMoveBlinkDefinition",
        F("Blinks", &D::Blinks), F("AnimationToPlayOnBlink", &D::AnimationToPlayOnBlink), F("GfxToPlayOnBlink", &D::GfxToPlayOnBlink));
}

std::unique_ptr<BossSkillComponent> MageSkillAssetKinds::MakeOrbSummon(const nlohmann::json& j) {
    using D = decltype(BossMageOrbSummonComponent::Definition);
    return BossSkillAssetJson::MakeRow<BossMageOrbSummonComponent>(j, "BossMageOrbSummonDefinition",
        F("OrbId", &D::OrbId), F("OrbLifeTime", &D::OrbLifeTime));
}

std::unique_ptr<BossSkillComponent> MageSkillAssetKinds::MakeAoEContinuousDamageStealAttack(const nlohmann::json& j) {
    using D = decltype(BossMageAoEContinuousDamageStealAttackComponent::Definition);
    return BossSkillAssetJson::MakeRow<BossMageAoEContinuousDamageStealAttackComponent>(
        j, "BossMageAoEContinuousDamageStealAttackDefinition",
        F("LoopGfxId", &D::LoopGfxId), F("LifeStealPercentage", &D::LifeStealPercentage), F("Duration", &D::Duration),
        F("DamageInterval", &D::DamageInterval));
}

std::unique_ptr<BossSkillComponent> MageSkillAssetKinds::MakeAoEContinuousStunAttack(const nlohmann::json& j) {
    using D = decltype(BossMageAoEContinuousStunAttackComponent::Definition);
    return BossSkillAssetJson::MakeRow<BossMageAoEContinuousStunAttackComponent>(j, "BossMageAoEContinuousStunAttackDefinition",
        F("LoopGfxId", &D::LoopGfxId), F("PullVelocity", &D::PullVelocity), F("Duration", &D::Duration),
        F("CheckCollisionInterval", &D::CheckCollisionInterval));
}

std::unique_ptr<BossSkillComponent> MageSkillAssetKinds::MakeArcExplosiveBasicAttack(const nlohmann::json& j) {
    using D = decltype(BossMageArcExplosiveBasicAttackComponent::Definition);
    return BossSkillAssetJson::MakeRow<BossMageArcExplosiveBasicAttackComponent>(j, "BossMageArcExplosiveBasicAttackDefinition",
        F("ProjectileId", &D::ProjectileId));
}

std::unique_ptr<BossSkillComponent> MageSkillAssetKinds::MakeArcExplosiveAttack(const nlohmann::json& j) {
    using D = decltype(BossMageArcExplosiveAttackComponent::Definition);
    return BossSkillAssetJson::MakeRow<BossMageArcExplosiveAttackComponent>(j, "BossMageArcExplosiveAttackDefinition",
        F("ProjectileId", &D::ProjectileId));
}

std::unique_ptr<BossSkillComponent> MageSkillAssetKinds::MakeAreaDamage(const nlohmann::json& j) {
    using D = decltype(BossMageAreaDamageComponent::Definition);
    return BossSkillAssetJson::MakeRow<BossMageAreaDamageComponent>(j, "BossMageAreaDamageDefinition",
        F("ExplosionGfxId", &D::ExplosionGfxId));
}

std::unique_ptr<BossSkillComponent> MageSkillAssetKinds::MakeAreaInfestateDot(const nlohmann::json& j) {
    using D = decltype(BossMageAreaInfestateDotComponent::Definition);
    return BossSkillAssetJson::MakeRow<BossMageAreaInfestateDotComponent>(j, "BossMageAreaInfestateDotDefinition",
        F("CastRage", &D::CastRage), F("InitialInfestateRange", &D::InitialInfestateRange), F("InfestateEffect", &D::InfestateEffect),
        F("DotEffectToInfestate", &D::DotEffectToInfestate), F("ExplosionGfxId", &D::ExplosionGfxId));
}

std::unique_ptr<BossSkillComponent> MageSkillAssetKinds::MakeChainLightning(const nlohmann::json& j) {
    auto skill = BossSkillAssetJson::MakeWithSettings<BossMageChainLightningComponent>(j, "BossMageChainLightningDefinition");
    ReadChainLightning(j, skill->Definition);
    return skill;
}

std::unique_ptr<BossSkillComponent> MageSkillAssetKinds::MakeFollowerAttacker(const nlohmann::json& j) {
    using D = decltype(BossMageFollowerAttackerLineRenderComponent::Definition);
    return BossSkillAssetJson::MakeRow<BossMageFollowerAttackerLineRenderComponent>(j, "BossMageFollowerAttackerLineRenderDefinition",
        F("AreaGfxId", &D::AreaGfxId), F("LineRenderId", &D::LineRenderId), F("Duration", &D::Duration),
        F("CheckInterval", &D::CheckInterval), F("DamageInterval", &D::DamageInterval), F("LineRadius", &D::LineRadius));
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
