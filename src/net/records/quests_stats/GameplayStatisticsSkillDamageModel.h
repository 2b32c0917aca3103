/*
 * Pairs a skill's name with a damage figure, as the element type of DamagePerSkill in both
 * GameplayStatisticsModel and GameplayStatisticsTO.
 */
#pragma once

#include "net/records/base/ReturnPackage.h"

namespace POCO::GameplayStatistics {

// The damage one skill dealt in a level.
struct GameplayStatisticsSkillDamageModel : Misc::ReturnPackage {
    Wire::Text SkillName;
    float Damage = 0.0f;

    // A change to these two keys therefore alters both of those records at once.
    static constexpr auto WireKeys = Wire::Keys<GameplayStatisticsSkillDamageModel>(
        Wire::Key<0>(&GameplayStatisticsSkillDamageModel::SkillName, "SkillName"),
        Wire::Key<1>(&GameplayStatisticsSkillDamageModel::Damage, "Damage"));
};

using GameplayStatisticsSkillDamageModelFormatter = Wire::Formatter<GameplayStatisticsSkillDamageModel>;

}  // namespace POCO::GameplayStatistics
