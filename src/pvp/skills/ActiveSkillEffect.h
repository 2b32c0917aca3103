#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "net/records/pvp/MinionStat.h"
#include "platform/math/Color.h"
#include "platform/assets/AssetJson.h"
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

inline void from_json(const nlohmann::json& j, ActiveSkillEffect& a) {
    Platform::Json::RequireObject(j, "ActiveSkillEffect");
    Platform::Json::Read(j, "informationType", a.informationType);
    Platform::Json::Read(j, "value", a.value);
    int stat = static_cast<int>(a.StatToModify);
    Platform::Json::Read(j, "StatToModify", stat);
    if (stat < 0 || stat > 4) throw std::out_of_range("unknown MinionStat " + std::to_string(stat));
    a.StatToModify = static_cast<POCO::Multiplayer::MinionStat>(stat);
}

}  // namespace Corvane::Multiplayer
