#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "units/skills/SkillInfos.h"

namespace Corvane::Units {

// The screen text of a passive skill at a level and prestige rank: the current level's block, the
// next level's block, and the maxed-out or not-learned line. The caller gives the localised texts,
// the boss attribute multiplier of a scaling attribute and the formatting of a value.
class PassiveSkillDescription {
public:
    static constexpr std::string_view CurrentLevelKey = "BossSkillsMenuCurrentLevel";
    static constexpr std::string_view NextLevelKey = "BossSkillsMenuNextLevel";
    static constexpr std::string_view MaxedOutKey = "BossSkillsMenuSkillMaxedOut";
    static constexpr std::string_view NotLearnedKey = "BossSkillsMenuSkillNotLearned";
    static constexpr std::string_view CurrentColour = "[AFE800]";
    static constexpr std::string_view NextColour = "[81D5FF]";

    struct Sources {
        std::function<std::string(std::string_view key)> Localize;
        std::function<float(AttributeType scaling)> Multiplier;
        std::function<std::string(AttributeType valueAttribute, float value)> FormatValue;
    };

    static std::string Build(const PassiveSkillInfo& info, int currentSkillLevel, int rank, const Sources& sources);
    // The parameter's factor for a rank; a rank past the end of the table (or below 0) gives 0.
    static float RankMultiplier(const PassiveSkillParameters& parameter, int rank);
};

}  // namespace Corvane::Units
