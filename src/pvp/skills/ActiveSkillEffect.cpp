/*
 * Turns a skill effect into coloured text inside a description. The shorter FormatString picks the
 * colour table and calls the longer one, which scales the value by its kind, rounds it, adds a
 * suffix and replaces each token.
 */
#include "pvp/skills/ActiveSkillEffect.h"

#include <cstdio>
#include <sstream>

#include "core/registry/Alias.h"
#include "platform/math/Mathf.h"
#include "pvp/config/ConfigAssetRows.h"

namespace Corvane::Multiplayer {

namespace {
using Kind = SkillExtraInformation;

std::string Hex(const Platform::Color& c) {
    // Clamping keeps each channel at two hex digits, so six digits and the terminator fit the
    // buffer; 1.2 becomes 306, then 255, written FF. Alpha is left out.
    auto channel = [](float v) { return Platform::Mathf::Clamp(Platform::Mathf::RoundToInt(v * 255.0f), 0, 255); };
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", channel(c.r), channel(c.g), channel(c.b));
    return text;
}

// The general number format: a whole number without decimals, others with up to seven digits.
std::string Number(float v) {
    std::ostringstream out;
    out.precision(7);
    out << v;
    return out.str();
}
}  // namespace

std::string ActiveSkillEffect::FormatString(std::string_view description, float minionStatsToModify) const {
    static const std::unordered_map<std::string, Platform::Color> none;
    auto colors = Util::Alias::Get<Slots::ActiveSkillsColors>();
    // With no cached collection the empty table makes the value white.
    return FormatString(description, minionStatsToModify, colors != nullptr ? *colors : none);
}

std::string ActiveSkillEffect::FormatString(std::string_view description, float minionStatsToModify,
                                            const std::unordered_map<std::string, Platform::Color>& colors) const {
    const std::string token = "{" + std::string(SkillExtraInformationName(informationType)) + "}";
    if (description.find(token) == std::string_view::npos) return std::string(description);
    const float s = minionStatsToModify;
    float v = value;
    switch (informationType) {
        case Kind::DMGPERCENTAGE:
        case Kind::EOT:
        case Kind::EFFECT: v = value * s; break;
        // With value 0.5 and a stat of 200 this gives 300, where the kinds above give 100.
        case Kind::TOTALATT: v = value * s + s; break;
        // The range picks the factor: 0.25 becomes 25, 2 becomes 20, and 5 stays 5.
        case Kind::EFFECTPERCENTAGE: v = value < 1.0f ? value * 100.0f : value < 5.0f ? value * 10.0f : value; break;
        default: break;
    }
    const bool speed = StatToModify == POCO::Multiplayer::MinionStat::SPEED;
    // Values round up, so 100.5 shows as 101; speed keeps its decimals, as in "1.25x".
    if (!speed) v = static_cast<float>(Platform::Mathf::CeilToInt(v));
    // Only two colour names are looked up; kinds other than DURATION share the second.
    auto found = colors.find(informationType == Kind::DURATION ? "DURATION" : "DMGPERCENTAGE");
    // A collection without the colour shows the value in white rather than failing the description.
    const std::string color = Hex(found != colors.end() ? found->second : Platform::Color{1.0f, 1.0f, 1.0f, 1.0f});
    std::string suffix;
    // Speed is tested first, so its "x" wins over a percent kind.
    if (speed) {
        suffix = "x";
    } else if (informationType == Kind::CHANCE || informationType == Kind::EFFECTPERCENTAGE || informationType == Kind::PUREVALUE) {
        suffix = "%";
    }
    const std::string formatted = "[" + color + "]" + Number(v) + suffix + "[-]";
    std::string result(description);
    // The search resumes behind the inserted text, so that text is never scanned again.
    for (std::size_t at = result.find(token); at != std::string::npos; at = result.find(token, at + formatted.size())) {
        result.replace(at, token.size(), formatted);
    }
    return result;
}

}  // namespace Corvane::Multiplayer
