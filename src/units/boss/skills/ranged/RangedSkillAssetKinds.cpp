#include "units/boss/skills/ranged/RangedSkillAssetKinds.h"

#include "platform/assets/AssetJson.h"
#include "units/boss/skills/BossSkillAssetJson.h"
#include "units/boss/skills/ranged/BossRangedSelfBuffAttackComponent.h"

namespace Corvane::Gameplay::Unit::BossSkills {

std::unique_ptr<BossSkillComponent> RangedSkillAssetKinds::MakeSelfBuff(const nlohmann::json& j) {
    auto skill = BossSkillAssetJson::MakeWithSettings<BossRangedSelfBuffAttackComponent>(j, "BossRangedSelfBuffAttackDefinition");
    BossSkillAssetJson::ReadArray(j, "AttributeEffects", skill->Definition.AttributeEffects);
    return skill;
}

std::unique_ptr<BossSkillComponent> RangedSkillAssetKinds::MakeHotSelfBuff(const nlohmann::json& j) {
    auto skill = BossSkillAssetJson::MakeWithSettings<BossRangedHotSelfBuffAttackComponent>(j, "BossRangedHotSelfBuffAttackDefinition");
    auto& d = skill->Definition;
    BossSkillAssetJson::ReadArray(j, "AttributeEffects", d.AttributeEffects);
    auto it = j.find("HotEffect");
    if (it != j.end() && !it->is_null()) {
        Platform::Json::RequireObject(*it, "HotEffect");
        Platform::Json::Read(*it, "Chance", d.HotEffect.Chance);
        Platform::Json::Read(*it, "Heal", d.HotEffect.Heal);
        Platform::Json::Read(*it, "Duration", d.HotEffect.Duration);
        Platform::Json::Read(*it, "HealInterval", d.HotEffect.HealInterval);
    }
    return skill;
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
