/*
 * Numbers the six lines, gives each its name, and converts them from JSON through the shared enum
 * reader and back as plain numbers.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <array>

#include "core/collections/EnumCache.h"
#include "core/collections/EnumJson.h"

namespace Corvane::Units {

// The line of the guild-skill tree a guild skill belongs to.
enum class GuildSkillTLineType : int {
    Powerful = 0,
    Defensive = 1,
    Durable = 2,
    Swift = 3,
    Deadly = 4,
    Balanced = 5,
};

// The argument only selects this overload; its value is never read. A new line needs an entry here
// and the 6 raised with it, as seven entries under the old size do not compile.
constexpr std::array<Corvane::Utils::EnumMember<GuildSkillTLineType>, 6> EnumMembers(GuildSkillTLineType) {
    return {{{GuildSkillTLineType::Powerful, "Powerful"},
             {GuildSkillTLineType::Defensive, "Defensive"},
             {GuildSkillTLineType::Durable, "Durable"},
             {GuildSkillTLineType::Swift, "Swift"},
             {GuildSkillTLineType::Deadly, "Deadly"},
             {GuildSkillTLineType::Balanced, "Balanced"}}};
}
inline void from_json(const nlohmann::json& j, GuildSkillTLineType& value) { value = Corvane::Utils::ReadEnumValue<GuildSkillTLineType>(j, "GuildSkillTLineType"); }
inline void to_json(nlohmann::json& j, GuildSkillTLineType value) { j = static_cast<int>(value); }

}  // namespace Corvane::Units
