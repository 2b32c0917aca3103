#pragma once

#include <vector>

#include "units/boss/skills/BasicBossSkillSettings.h"
#include "units/boss/skills/BossSummonSpawnConfig.h"
#include "units/core/combat/AttributePercentageWrapper.h"
#include "units/core/skills/IBossSkillDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The Warrior's summons: a spawn configuration per boss race, the boss attributes the summons take a
// share of, whether they take the boss's size, and how long they live.
class BossMeleeSummonMultipleDefinition final : public Skills::IBossSkillDefinition {
public:
    BossSkills::BasicBossSkillSettings BasicBossSkillSettings;
    std::vector<SpawnPointByBossRace> SpawnPoints;
    std::vector<AttributePercentageWrapper> AttributesToScale;
    bool ScaleSize = false;
    float SummonedLifeTime = 0.0f;

    float GetCooldown() const override { return BasicBossSkillSettings.Cooldown; }
    int GetDefaultPriority() const override { return BasicBossSkillSettings.DefaultPriority; }
    bool GetIsBasicAttack() const override { return BasicBossSkillSettings.IsBasicAttack; }
    Skills::SkillCastPositionChooserType GetPositionChooserType() const override { return BasicBossSkillSettings.PositionChooserType; }
    void Release() override {
        BasicBossSkillSettings.Release();
        SpawnPoints.clear();
    }
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
