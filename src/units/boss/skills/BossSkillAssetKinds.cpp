#include "units/boss/skills/BossSkillAssetKinds.h"

#include "platform/assets/AssetJson.h"
#include "units/boss/skills/BossSkillAssetJson.h"
#include "units/boss/skills/melee/BossMeleeAreaStrikeComponent.h"
#include "units/boss/skills/melee/BossMeleeBasicAttackComponent.h"
#include "units/boss/skills/melee/BossMeleeBlinkAttackComponent.h"
#include "units/boss/skills/melee/BossMeleeBlinkMultipleAttackComponent.h"
#include "units/boss/skills/melee/BossMeleeLineRangeComponent.h"
#include "units/boss/skills/melee/BossMeleeMoveDamageIntervalComponent.h"
#include "units/boss/skills/melee/BossMeleeMoveLineComponent.h"
#include "units/boss/skills/melee/BossMeleeMultipleLineDamageSlowComponent.h"
#include "units/boss/skills/melee/BossMeleePullNearbyEnemiesComponent.h"
#include "units/boss/skills/melee/BossMeleeSummonMultipleComponent.h"
#include "units/boss/skills/melee/BossMeleeTotemProtectionComponent.h"
#include "units/boss/skills/shared/BossCarryComponent.h"
#include "units/boss/skills/shared/BossConvertTeamComponent.h"
#include "units/boss/skills/shared/BossSummonAttackComponent.h"
#include "units/boss/skills/shared/BossThrowComponent.h"
#include "units/boss/skills/mage/MageSkillAssetKinds.h"
#include "units/boss/skills/minigame/MinigameSkillAssetKinds.h"
#include "units/boss/skills/ranged/RangedSkillAssetKinds.h"
#include "units/boss/skills/trinkets/TrinketSkillAssetKinds.h"

namespace Corvane::Gameplay::Unit::BossSkills {

namespace {

std::unique_ptr<BossSkillComponent> MakeMeleeBasicAttack(const nlohmann::json& j) {
    Platform::Json::RequireObject(j, "BossBasicAttackDefinition");
    auto skill = std::make_unique<BossMeleeBasicAttackComponent>();
    auto& d = skill->Definition;
    BossSkillAssetJson::ReadObject(j, "BasicBossSkillSettings", d.BasicBossSkillSettings);
    BossSkillAssetJson::ReadObject(j, "DamageSettings", d.DamageSettings);
    Platform::Json::Read(j, "DamagePositionForwardMultiplier", d.DamagePositionForwardMultiplier);
    if (auto it = j.find("Dots"); it != j.end() && it->is_array()) {
        for (const auto& e : *it) {
            DoTEffect dot;
            BossSkillAssetJson::Read(e, dot);
            d.Dots.push_back(dot);
        }
    }
    return skill;
}

template <BossMeleeAreaStrikeComponent::Shape S>
std::unique_ptr<BossSkillComponent> MakeAreaStrike(const nlohmann::json& j) {
    Platform::Json::RequireObject(j, "BossMeleeAreaDefinition");
    auto skill = std::make_unique<BossMeleeAreaStrikeComponent>(S);
    BossSkillAssetJson::ReadObject(j, "BasicBossSkillSettings", skill->Definition.BasicBossSkillSettings);
    BossSkillAssetJson::ReadObject(j, "DamageSettings", skill->Definition.DamageSettings);
    return skill;
}

std::unique_ptr<BossSkillComponent> MakeSummonMultiple(const nlohmann::json& j) {
    Platform::Json::RequireObject(j, "BossMeleeSummonMultipleDefinition");
    auto skill = std::make_unique<BossMeleeSummonMultipleComponent>();
    auto& d = skill->Definition;
    BossSkillAssetJson::ReadObject(j, "BasicBossSkillSettings", d.BasicBossSkillSettings);
    if (auto it = j.find("SpawnPoints"); it != j.end() && it->is_array()) {
        for (const auto& e : *it) {
            Platform::Json::RequireObject(e, "SpawnPointByBossRace");
            SpawnPointByBossRace entry;
            int race = static_cast<int>(entry.Race);
            Platform::Json::Read(e, "Race", race);
            entry.Race = static_cast<Bosses::BossRace>(race);
            if (auto p = e.find("Prefab"); p != e.end() && p->is_object()) {
                Platform::Json::Read(*p, "ToSpawn", entry.Prefab.ToSpawn);
                Platform::Json::Read(*p, "Delay", entry.Prefab.Delay);
            }
            d.SpawnPoints.push_back(std::move(entry));
        }
    }
    BossSkillAssetJson::ReadArray(j, "AttributesToScale", d.AttributesToScale);
    Platform::Json::Read(j, "ScaleSize", d.ScaleSize);
    Platform::Json::Read(j, "SummonedLifeTime", d.SummonedLifeTime);
    return skill;
}

std::unique_ptr<BossSkillComponent> MakeCarry(const nlohmann::json& j) {
    Platform::Json::RequireObject(j, "BossCarryDefinition");
    auto skill = std::make_unique<BossCarryComponent>();
    BossSkillAssetJson::ReadObject(j, "BasicBossSkillSettings", skill->Definition.BasicBossSkillSettings);
    return skill;
}

std::unique_ptr<BossSkillComponent> MakeThrow(const nlohmann::json& j) {
    Platform::Json::RequireObject(j, "BossThrowDefinition");
    auto skill = std::make_unique<BossThrowComponent>();
    auto& d = skill->Definition;
    BossSkillAssetJson::ReadObject(j, "BasicBossSkillSettings", d.BasicBossSkillSettings);
    Platform::Json::Read(j, "ThrowRange", d.ThrowRange);
    Platform::Json::Read(j, "BallRange", d.BallRange);
    return skill;
}

std::unique_ptr<BossSkillComponent> MakeConvertTeam(const nlohmann::json& j) {
    Platform::Json::RequireObject(j, "BossConvertTeamDefinition");
    auto skill = std::make_unique<BossConvertTeamComponent>();
    auto& d = skill->Definition;
    BossSkillAssetJson::ReadObject(j, "BasicBossSkillSettings", d.BasicBossSkillSettings);
    Platform::Json::Read(j, "CastRadius", d.CastRadius);
    Platform::Json::Read(j, "EffectRadius", d.EffectRadius);
    Platform::Json::Read(j, "AreaGfxId", d.AreaGfxId);
    BossSkillAssetJson::ReadObject(j, "TeamEffect", d.TeamEffect);
    return skill;
}

// The common settings (and damage settings, when the skill has them) of a new component of kind C.
template <class C>
std::unique_ptr<C> MakeWithSettings(const nlohmann::json& j, const char* definitionName) {
    Platform::Json::RequireObject(j, definitionName);
    auto skill = std::make_unique<C>();
    BossSkillAssetJson::ReadObject(j, "BasicBossSkillSettings", skill->Definition.BasicBossSkillSettings);
    if constexpr (requires { skill->Definition.DamageSettings; }) {
        BossSkillAssetJson::ReadObject(j, "DamageSettings", skill->Definition.DamageSettings);
    }
    return skill;
}

std::unique_ptr<BossSkillComponent> MakeTotemProtection(const nlohmann::json& j) {
    auto skill = MakeWithSettings<BossMeleeTotemProtectionComponent>(j, "BossMeleeTotemProtectionDefinition");
    auto& d = skill->Definition;
    Platform::Json::Read(j, "TotemId", d.TotemId);
    Platform::Json::Read(j, "TotemLifetime", d.TotemLifetime);
    Platform::Json::Read(j, "Range", d.Range);
    Platform::Json::Read(j, "ProtectionRange", d.ProtectionRange);
    return skill;
}

std::unique_ptr<BossSkillComponent> MakePullNearbyEnemies(const nlohmann::json& j) {
    auto skill = MakeWithSettings<BossMeleePullNearbyEnemiesComponent>(j, "BossMeleePullNearbyEnemiesDefinition");
    auto& d = skill->Definition;
    Platform::Json::Read(j, "PullRange", d.PullRange);
    Platform::Json::Read(j, "PullVelocity", d.PullVelocity);
    Platform::Json::Read(j, "CheckCollisionInterval", d.CheckCollisionInterval);
    BossSkillAssetJson::ReadObject(j, "Slow", d.Slow);
    return skill;
}

std::unique_ptr<BossSkillComponent> MakeSummonAttack(const nlohmann::json& j) {
    auto skill = MakeWithSettings<BossSummonAttackComponent>(j, "BossSummonAttackDefinition");
    auto& d = skill->Definition;
    BossSkillAssetJson::ReadObject(j, "SpawnPoint", d.SpawnPoint);
    Platform::Json::Read(j, "SpawnGfxId", d.SpawnGfxId);
    Platform::Json::Read(j, "ScaleSize", d.ScaleSize);
    Platform::Json::Read(j, "QuantityToSpawn", d.QuantityToSpawn);
    Platform::Json::Read(j, "SummonedLifeTime", d.SummonedLifeTime);
    BossSkillAssetJson::ReadArray(j, "AttributesToScale", d.AttributesToScale);
    return skill;
}

std::unique_ptr<BossSkillComponent> MakeBlinkAttack(const nlohmann::json& j) {
    auto skill = MakeWithSettings<BossMeleeBlinkAttackComponent>(j, "BossMeleeBlinkAttackDefinition");
    Platform::Json::Read(j, "DamageWarmupTime", skill->Definition.DamageWarmupTime);
    Platform::Json::Read(j, "AttackGfxId", skill->Definition.AttackGfxId);
    return skill;
}

std::unique_ptr<BossSkillComponent> MakeBlinkMultipleAttack(const nlohmann::json& j) {
    auto skill = MakeWithSettings<BossMeleeBlinkMultipleAttackComponent>(j, "BossMeleeBlinkMultipleAttackDefinition");
    auto& d = skill->Definition;
    Platform::Json::Read(j, "DamageWarmupTime", d.DamageWarmupTime);
    BossSkillAssetJson::ReadArray(j, "AttacksGfx", d.AttacksGfx);
    BossSkillAssetJson::ReadArray(j, "AttackAnimations", d.AttackAnimations);
    return skill;
}

std::unique_ptr<BossSkillComponent> MakeMultipleLineDamageSlow(const nlohmann::json& j) {
    auto skill = MakeWithSettings<BossMeleeMultipleLineDamageSlowComponent>(j, "BossMeleeMultipleLineDamageSlowDefinition");
    auto& d = skill->Definition;
    BossSkillAssetJson::ReadObject(j, "LastDamageSettings", d.LastDamageSettings);
    Platform::Json::Read(j, "ApplySlow", d.ApplySlow);
    BossSkillAssetJson::ReadObject(j, "SlowToApplyOnLastDamage", d.SlowToApplyOnLastDamage);
    return skill;
}

std::unique_ptr<BossSkillComponent> MakeLineRange(const nlohmann::json& j) {
    auto skill = MakeWithSettings<BossMeleeLineRangeComponent>(j, "BossMeleeLineRangeDefinition");
    Platform::Json::Read(j, "Duration", skill->Definition.Duration);
    Platform::Json::Read(j, "CheckCollisionInterval", skill->Definition.CheckCollisionInterval);
    return skill;
}

std::unique_ptr<BossSkillComponent> MakeMoveLine(const nlohmann::json& j) {
    auto skill = MakeWithSettings<BossMeleeMoveLineComponent>(j, "BossMeleeMoveLineDefinition");
    Platform::Json::Read(j, "DamageInterval", skill->Definition.DamageInterval);
    return skill;
}

std::unique_ptr<BossSkillComponent> MakeMoveDamageInterval(const nlohmann::json& j) {
    auto skill = MakeWithSettings<BossMeleeMoveDamageIntervalComponent>(j, "BossMeleeMoveDamageIntervalDefinition");
    auto& d = skill->Definition;
    BossSkillAssetJson::ReadArray(j, "AttributeEffects", d.AttributeEffects);
    Platform::Json::Read(j, "Duration", d.Duration);
    Platform::Json::Read(j, "DamageInterval", d.DamageInterval);
    return skill;
}

constexpr BossSkillAssetKind Kinds[] = {
    {"BossMeleeBasicAttack", &MakeMeleeBasicAttack},
    {"BossMeleeDamageAround", &MakeAreaStrike<BossMeleeAreaStrikeComponent::Shape::Around>},
    {"BossMeleeLineDamage", &MakeAreaStrike<BossMeleeAreaStrikeComponent::Shape::Forward>},
    {"BossMeleeSummonMultiple", &MakeSummonMultiple},
    {"BossMeleeTotemProtection", &MakeTotemProtection},
    {"BossMeleePullNearbyEnemies", &MakePullNearbyEnemies},
    {"BossMeleeBlinkAttack", &MakeBlinkAttack},
    {"BossMeleeBlinkMultipleAttack", &MakeBlinkMultipleAttack},
    {"BossMeleeMultipleLineDamageSlow", &MakeMultipleLineDamageSlow},
    {"BossMeleeLineRange", &MakeLineRange},
    {"BossMeleeMoveLine", &MakeMoveLine},
    {"BossMeleeMoveDamageInterval", &MakeMoveDamageInterval},
    {"BossSummonAttack", &MakeSummonAttack},
    {"BossCarry", &MakeCarry},
    {"BossThrow", &MakeThrow},
    {"BossConvertTeam", &MakeConvertTeam},
    {"BossMageLineProjectileTeam", &MageSkillAssetKinds::MakeLineProjectileTeam},
    {"BossMageMultipleSeekerProjectile", &MageSkillAssetKinds::MakeMultipleSeekerProjectile},
    {"BossMageProjectileFromAboveAttack", &MageSkillAssetKinds::MakeProjectileFromAboveAttack},
    {"BossMageMoveBlink", &MageSkillAssetKinds::MakeMoveBlink},
    {"BossMageOrbSummon", &MageSkillAssetKinds::MakeOrbSummon},
    {"BossMageAoEContinuousDamageStealAttack", &MageSkillAssetKinds::MakeAoEContinuousDamageStealAttack},
    {"BossMageAoEContinuousStunAttack", &MageSkillAssetKinds::MakeAoEContinuousStunAttack},
    {"BossMageArcExplosiveBasicAttack", &MageSkillAssetKinds::MakeArcExplosiveBasicAttack},
    {"BossMageArcExplosiveAttack", &MageSkillAssetKinds::MakeArcExplosiveAttack},
    {"BossMageAreaDamage", &MageSkillAssetKinds::MakeAreaDamage},
    {"BossMageAreaInfestateDot", &MageSkillAssetKinds::MakeAreaInfestateDot},
    {"BossMageChainLightning", &MageSkillAssetKinds::MakeChainLightning},
    {"BossMageFollowerAttackerLineRender", &MageSkillAssetKinds::MakeFollowerAttacker},
    {"BossRangedSelfBuffAttack", &RangedSkillAssetKinds::MakeSelfBuff},
    {"BossRangedHotSelfBuffAttack", &RangedSkillAssetKinds::MakeHotSelfBuff},
    {"BossRangedLineBasicAttack", &RangedSkillAssetKinds::MakeLineBasicAttack},
    {"BossRangedLineAttack", &RangedSkillAssetKinds::MakeLineAttack},
    {"BossRangedLineDotAttack", &RangedSkillAssetKinds::MakeLineDotAttack},
    {"BossRangedLineSlowAttack", &RangedSkillAssetKinds::MakeLineSlowAttack},
    {"BossRangedConeMultipleLineAttack", &RangedSkillAssetKinds::MakeConeMultipleLineAttack},
    {"BossRangedArcExplodeOnLocationDotRootAttack", &RangedSkillAssetKinds::MakeArcExplodeOnLocationDotRootAttack},
    {"BossRangedAoEContinuousRootAttack", &RangedSkillAssetKinds::MakeAoEContinuousRootAttack},
    {"BossRangedMoveMultipleProjectileIntervalAttack", &RangedSkillAssetKinds::MakeMoveMultipleProjectileIntervalAttack},
    {"BossRangedStationaryMultipleLineProjectileAttack", &RangedSkillAssetKinds::MakeStationaryMultipleLineProjectileAttack},
    {"BossRangedMovePlaceBombAttack", &RangedSkillAssetKinds::MakeMovePlaceBombAttack},
    {"BossRangedPlaceBombCircleAttack", &RangedSkillAssetKinds::MakePlaceBombCircleAttack},
    {"BossRangedJumpExplodeAttack", &RangedSkillAssetKinds::MakeJumpExplodeAttack},
    {"MinionGenius", &MinigameSkillAssetKinds::MakeMinionGenius},
    {"MinionHammerTime", &MinigameSkillAssetKinds::MakeMinionHammerTime},
    {"BossSoccerKick", &MinigameSkillAssetKinds::MakeSoccerKick},
    {"TrinketBossBuff", &TrinketSkillAssetKinds::MakeBuff},
    {"TrinketBossShield", &TrinketSkillAssetKinds::MakeShield},
    {"TrinketChainLightning", &TrinketSkillAssetKinds::MakeChainLightning},
    {"TrinketProjectileFromAboveAttack", &TrinketSkillAssetKinds::MakeProjectileFromAboveAttack},
};

}  // namespace

std::span<const BossSkillAssetKind> BossSkillAssetKinds::All() { return Kinds; }

const BossSkillAssetKind* BossSkillAssetKinds::Find(std::string_view kind) {
    for (const auto& k : Kinds) {
        if (k.Kind == kind) return &k;
    }
    return nullptr;
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
