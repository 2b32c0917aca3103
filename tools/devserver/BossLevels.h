#pragma once

#include <cstddef>
#include <string>
#include "ContentConfiguration.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "items/formulas/ValuesUtil.h"
#include "net/records/config/BossModel.h"

namespace DevServer {

// A stored boss's level and skill points as the client works them out from its experience.
class BossLevels {
public:
    // Its experience level over every rank by the content's experience table; the first level for an
    // experience the table does not hold.
    static int ExperienceLevel(const POCO::BossModel& boss, const Corvane::Configuration::PlayerAndBossConfigurationAsset& config);
    // The skill points its level gives: (its level within the rank − 1) + 3. 0 without a configuration.
    static int SkillPoints(const POCO::BossModel& boss, const std::string& contentDir);
    // The points it has used: the class's initial skill, which every boss owns and the record leaves
    // out (the tree's routes refuse it), an unlocked active skill and a passive skill's level each.
    static int UsedSkillPoints(const POCO::BossModel& boss);
    // The skill points it has left: (its level within the rank − 1) + 3, less the points it has used,
    // as the lair's tree counts them. 0 without a configuration.
    static int SkillPointsLeft(const POCO::BossModel& boss, const std::string& contentDir);
};

inline int BossLevels::ExperienceLevel(const POCO::BossModel& boss, const Corvane::Configuration::PlayerAndBossConfigurationAsset& config) {
    const auto& table = config.ExperienceLevels;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].MinAccumulatedExperience <= boss.Experience && boss.Experience < table[i].MaxAccumulatedExperience) {
            return static_cast<int>(i) + 1;
        }
    }
    return 1;
}

inline int BossLevels::SkillPoints(const POCO::BossModel& boss, const std::string& contentDir) {
    const auto bosses = ContentConfiguration::Bosses(contentDir);
    if (!bosses) return 0;
    constexpr int perRank = Corvane::Units::Items::ValuesUtil::LevelsPerRank;
    return (ExperienceLevel(boss, *bosses) - 1) % perRank + 3;
}

inline int BossLevels::UsedSkillPoints(const POCO::BossModel& boss) {
    int used = 1 + (boss.UnlockedActiveSkills ? static_cast<int>(boss.UnlockedActiveSkills->size()) : 0);
    if (boss.PassiveSkills) {
        for (const auto& passive : *boss.PassiveSkills) {
            if (passive) used += passive->Level;
        }
    }
    return used;
}

inline int BossLevels::SkillPointsLeft(const POCO::BossModel& boss, const std::string& contentDir) {
    if (!ContentConfiguration::Bosses(contentDir)) return 0;
    return SkillPoints(boss, contentDir) - UsedSkillPoints(boss);
}

}  // namespace DevServer
