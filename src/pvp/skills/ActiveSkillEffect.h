#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "net/records/pvp/MinionStat.h"
#include "platform/math/Color.h"
#include "pvp/config/SkillExtraInformation.h"

namespace Corvane::Multiplayer {

// One value a minion skill's description shows: its kind (also its token, the kind's name in
// braces), its number and the minion stat that scales it.
class ActiveSkillEffect {
public:
    SkillExtraInformation informationType = SkillExtraInformation::NONE;
    float value = 0.0f;
    POCO::Multiplayer::MinionStat StatToModify = POCO::Multiplayer::MinionStat::HEALTH;

    ActiveSkillEffect() = default;
    ActiveSkillEffect(SkillExtraInformation kind, float v, POCO::Multiplayer::MinionStat stat) : informationType(kind), value(v), StatToModify(stat) {}

    // The description with every token of this effect's kind replaced by its coloured value, with the
    // colours of the cached skill collection.
    std::string FormatString(std::string_view description, float minionStatsToModify) const;
    // The same with the colours given, by kind name; a kind without a colour is shown in white.
    std::string FormatString(std::string_view description, float minionStatsToModify,
                             const std::unordered_map<std::string, Platform::Color>& colors) const;
};

}  // namespace Corvane::Multiplayer
