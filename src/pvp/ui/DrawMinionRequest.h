#pragma once

#include <functional>
#include <string>
#include <vector>

#include "level/presentation/followers/tooltip/TooltipShowRequest.h"
#include "pvp/ui/MultiplayerUIUtils.h"

namespace Corvane::Multiplayer {

// What a minion's info block shows: its names in its rarity's colours, its statistics in the order
// of the shown statistics, its buffs and its skills, and what a long press on a skill icon calls.
// Every request owns its lists, so a kept request never changes under its holder.
struct DrawMinionRequest {
    using TooltipShowRequest = Followers::Tooltip::TooltipShowRequest;
    using LongClick = std::function<void(const TooltipShowRequest&)>;

    // Which of the configuration's statistic looks a value takes.
    enum class StatStyle { Default, Merge, Buff };
    struct Stat {
        float Value = 0.0f;
        std::string FormattedValue;
        StatStyle Style = StatStyle::Default;
    };
    struct Buff {
        std::string Value;
        std::string AttributeSpriteName;
        std::string ArchetypeSpriteName;
    };
    struct Skill {
        int Id = 0;
        std::string Name;
        std::string SpriteName;
        std::vector<TooltipShowRequest::PassiveSkillParameter> PassiveSkillParameters;
    };

    std::string MinionName;
    std::string ArchetypeName;
    MultiplayerUIUtils::RarityColor RarityColor;
    std::vector<Stat> Stats;
    std::vector<Buff> Buffs;
    std::vector<Skill> PassiveSkills;
    std::vector<Skill> ActiveSkills;
    LongClick OnLongClickStart;
    LongClick OnLongClickEnd;
    bool WillCopyList = false;
};

}  // namespace Corvane::Multiplayer
