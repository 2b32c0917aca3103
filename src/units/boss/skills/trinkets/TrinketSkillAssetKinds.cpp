#include "units/boss/skills/trinkets/TrinketSkillAssetKinds.h"

#include "platform/assets/AssetJson.h"
#include "units/boss/skills/BossSkillAssetJson.h"
#include "units/boss/skills/mage/MageSkillAssetKinds.h"
#include "units/boss/skills/trinkets/TrinketBossBuffComponent.h"
#include "units/boss/skills/trinkets/TrinketBossShieldComponent.h"
#include "units/boss/skills/trinkets/TrinketChainLightningComponent.h"
#include "units/boss/skills/trinkets/TrinketProjectileFromAboveAttackComponent.h"

namespace Corvane::Gameplay::Unit::BossSkills {

std::unique_ptr<BossSkillComponent> TrinketSkillAssetKinds::MakeBuff(const nlohmann::json& j) {
    auto skill = BossSkillAssetJson::MakeWithSettings<TrinketBossBuffComponent>(j, "BossRangedSelfBuffAttackDefinition");
    BossSkillAssetJson::ReadArray(j, "AttributeEffects", skill->Definition.AttributeEffects);
    return skill;
}

std::unique_ptr<BossSkillComponent> TrinketSkillAssetKinds::MakeShield(const nlohmann::json& j) {
    auto skill = BossSkillAssetJson::MakeWithSettings<TrinketBossShieldComponent>(j, "TrinketBossShieldDefinition");
    auto it = j.find("ShieldEffect");
    if (it != j.end() && !it->is_null()) {
        Platform::Json::RequireObject(*it, "ShieldEffect");
        ShieldEffect& s = skill->Definition.ShieldEffect;
        Platform::Json::Read(*it, "PercentageHealth", s.PercentageHealth);
        Platform::Json::Read(*it, "Duration", s.Duration);
        Platform::Json::Read(*it, "SoundToPlay", s.SoundToPlay);
        Platform::Json::Read(*it, "Range", s.Range);
        Platform::Json::Read(*it, "BaseDamage", s.BaseDamage);
        BossSkillAssetJson::ReadObject(*it, "Options", s.Options);
    }
    return skill;
}

std::unique_ptr<BossSkillComponent> TrinketSkillAssetKinds::MakeChainLightning(const nlohmann::json& j) {
    auto skill = BossSkillAssetJson::MakeWithSettings<TrinketChainLightningComponent>(j, "BossMageChainLightningDefinition");
    MageSkillAssetKinds::ReadChainLightning(j, skill->Definition);
    return skill;
}

std::unique_ptr<BossSkillComponent> TrinketSkillAssetKinds::MakeProjectileFromAboveAttack(const nlohmann::json& j) {
    auto skill = BossSkillAssetJson::MakeWithSettings<TrinketProjectileFromAboveAttackComponent>(j, "BossMageProjectileFromAboveAttackDefinition");
    Platform::Json::Read(j, "ProjectileId", skill->Definition.ProjectileId);
    return skill;
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
