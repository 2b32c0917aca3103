#include "units/boss/skills/BossSkillAssetKinds.h"

#include "platform/assets/AssetJson.h"
#include "units/boss/skills/BossSkillAssetJson.h"
#include "units/boss/skills/melee/BossMeleeBasicAttackComponent.h"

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

constexpr BossSkillAssetKind Kinds[] = {
    {"BossMeleeBasicAttack", &MakeMeleeBasicAttack},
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
