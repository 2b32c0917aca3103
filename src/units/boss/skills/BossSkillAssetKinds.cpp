#include "units/boss/skills/BossSkillAssetKinds.h"

#include "platform/assets/AssetJson.h"
#include "units/boss/skills/BossSkillAssetJson.h"
#include "units/boss/skills/melee/BossMeleeAreaStrikeComponent.h"
#include "units/boss/skills/melee/BossMeleeBasicAttackComponent.h"
#include "units/boss/skills/melee/BossMeleeSummonMultipleComponent.h"
#include "units/boss/skills/shared/BossCarryComponent.h"
#include "units/boss/skills/shared/BossConvertTeamComponent.h"
#include "units/boss/skills/shared/BossThrowComponent.h"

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
    if (auto it = j.find("AttributesToScale"); it != j.end() && it->is_array()) {
        for (const auto& e : *it) {
            Platform::Json::RequireObject(e, "AttributePercentageWrapper");
            AttributePercentageWrapper w;
            Platform::Json::Read(e, "AttributeType", w.Type);
            Platform::Json::Read(e, "Percentage", w.Percentage);
            d.AttributesToScale.push_back(w);
        }
    }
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

constexpr BossSkillAssetKind Kinds[] = {
    {"BossMeleeBasicAttack", &MakeMeleeBasicAttack},
    {"BossMeleeDamageAround", &MakeAreaStrike<BossMeleeAreaStrikeComponent::Shape::Around>},
    {"BossMeleeLineDamage", &MakeAreaStrike<BossMeleeAreaStrikeComponent::Shape::Forward>},
    {"BossMeleeSummonMultiple", &MakeSummonMultiple},
    {"BossCarry", &MakeCarry},
    {"BossThrow", &MakeThrow},
    {"BossConvertTeam", &MakeConvertTeam},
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
