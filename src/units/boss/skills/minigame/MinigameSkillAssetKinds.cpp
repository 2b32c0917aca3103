#include "units/boss/skills/minigame/MinigameSkillAssetKinds.h"

#include "platform/assets/AssetJson.h"
#include "units/boss/skills/BossSkillAssetJson.h"
#include "units/boss/skills/minigame/BossSoccerKickComponent.h"
#include "units/boss/skills/minigame/MinionGeniusComponent.h"
#include "units/boss/skills/minigame/MinionHammerTimeComponent.h"

namespace Corvane::Gameplay::Unit::BossSkills {

std::unique_ptr<BossSkillComponent> MinigameSkillAssetKinds::MakeMinionGenius(const nlohmann::json& j) {
    auto skill = BossSkillAssetJson::MakeWithSettings<MinionGeniusComponent>(j, "MinionGeniusDefinition");
    auto& d = skill->Definition;
    Platform::Json::Read(j, "LineProjectileId", d.LineProjectileId);
    Platform::Json::Read(j, "SkillRange", d.SkillRange);
    Platform::Json::Read(j, "ProjectileRadius", d.ProjectileRadius);
    return skill;
}

std::unique_ptr<BossSkillComponent> MinigameSkillAssetKinds::MakeMinionHammerTime(const nlohmann::json& j) {
    auto skill = BossSkillAssetJson::MakeWithSettings<MinionHammerTimeComponent>(j, "MinionHammerTimeDefinition");
    // The strike's reach is a setting of the component, kept beside its definition in the asset.
    Platform::Json::Read(j, "Range", skill->Range);
    return skill;
}

std::unique_ptr<BossSkillComponent> MinigameSkillAssetKinds::MakeSoccerKick(const nlohmann::json& j) {
    auto skill = BossSkillAssetJson::MakeWithSettings<BossSoccerKickComponent>(j, "BossSoccerKickDefinition");
    auto& d = skill->Definition;
    Platform::Json::Read(j, "Range", d.Range);
    Platform::Json::Read(j, "BallKickStrengh", d.BallKickStrengh);
    Platform::Json::Read(j, "KnockbackDistance", d.KnockbackDistance);
    Platform::Json::Read(j, "KnockbackHeight", d.KnockbackHeight);
    return skill;
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
