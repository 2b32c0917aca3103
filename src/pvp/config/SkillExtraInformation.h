/*
 * Ties the stored number of a description value to its enum entry and to a printable name.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace Corvane::Multiplayer {

// The kinds of value a minion skill's description shows.
enum class SkillExtraInformation {
    // from_json casts the stored number straight to an entry, so renumbering one changes what
    // existing data means.
    NONE = 0,
    DMGPERCENTAGE = 1,
    EOT = 2,
    DURATION = 3,
    EFFECT = 4,
    STATUS = 5,
    CHANCE = 6,
    TOTALATT = 7,
    TEMPBUFF = 8,
    EFFECTPERCENTAGE = 9,
    PUREVALUE = 10,
};

inline std::string_view SkillExtraInformationName(SkillExtraInformation value) {
    switch (value) {
        case SkillExtraInformation::NONE: return "NONE";
        case SkillExtraInformation::DMGPERCENTAGE: return "DMGPERCENTAGE";
        case SkillExtraInformation::EOT: return "EOT";
        case SkillExtraInformation::DURATION: return "DURATION";
        case SkillExtraInformation::EFFECT: return "EFFECT";
        case SkillExtraInformation::STATUS: return "STATUS";
        case SkillExtraInformation::CHANCE: return "CHANCE";
        case SkillExtraInformation::TOTALATT: return "TOTALATT";
        case SkillExtraInformation::TEMPBUFF: return "TEMPBUFF";
        case SkillExtraInformation::EFFECTPERCENTAGE: return "EFFECTPERCENTAGE";
        case SkillExtraInformation::PUREVALUE: return "PUREVALUE";
    }
    // Reached only by a number cast to the enum that matches no entry, which gives an empty view;
    // the names above are literals and stay valid.
    return {};
}

inline void from_json(const nlohmann::json& j, SkillExtraInformation& value) {
    const int raw = j.get<int>();
    // The bounds are the first and last entries, so a new entry needs a higher limit here. 7
    // becomes TOTALATT, while 11 or -1 throws.
    if (raw < 0 || raw > 10) throw std::out_of_range("unknown SkillExtraInformation " + std::to_string(raw));
    value = static_cast<SkillExtraInformation>(raw);
}

}  // namespace Corvane::Multiplayer
