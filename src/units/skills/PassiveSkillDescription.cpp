/*
 * Builds the screen text of a passive skill by filling one localised description up to twice,
 * first with the current level's values and then with the next level's. Texts, boss multipliers
 * and value formatting come from the caller's Sources, rank factors from the skill's own
 * parameters. Nothing is kept between calls.
 */
#include "units/skills/PassiveSkillDescription.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "platform/text/CompositeFormat.h"
#include "platform/text/FormatArgument.h"

namespace Corvane::Units {

namespace {

// The colour is argument 0, so the first parameter's value is argument 1.
std::string FormatBlock(const std::string& text, std::string_view colour, const std::vector<std::string>& values) {
    std::vector<Platform::FormatArgument> args;
    args.reserve(values.size() + 1);
    args.push_back(Platform::FormatArgument::Of(std::string(colour)));
    for (const auto& v : values) args.push_back(Platform::FormatArgument::Of(v));
    try {
        return Platform::CompositeFormat::Format(text, args);
    } catch (const std::exception&) {
        // A catalogue text that does not fit its parameters is shown as it stands.
        return text;
    }
}

}  // namespace

float PassiveSkillDescription::RankMultiplier(const PassiveSkillParameters& parameter, int rank) {
    if (rank < 0 || static_cast<std::size_t>(rank) >= parameter.MultiplierByRank.size()) return 0.0f;
    return parameter.MultiplierByRank[static_cast<std::size_t>(rank)];
}

std::string PassiveSkillDescription::Build(const PassiveSkillInfo& info, int level, int rank, const Sources& s) {
    const std::string description = s.Localize(info.Description);
    std::string text;
    std::vector<std::string> values;
    values.reserve(info.Params.size());
    if (level != 0) {
        for (const auto& p : info.Params) {
            const float m = s.Multiplier(p.ScalingAttribute);
            // With Value 2, m 1, level 3 and a rank factor of 1 this gives 6. The floor of 1 keeps
            // the amount at Value * m when the factor is 0, as for a rank outside the table.
            values.push_back(s.FormatValue(p.ValueAttribute, p.Value * m * std::max(1.0f, static_cast<float>(level) * RankMultiplier(p, rank))));
        }
        text += s.Localize(CurrentLevelKey) + "\n" + FormatBlock(description, CurrentColour, values) + "\n";
    }
    if (level < info.MaxLevel) {
        // Both blocks share this list; uncleared, the current level's values would keep the first
        // argument places.
        values.clear();
        for (const auto& p : info.Params) {
            const float m = s.Multiplier(p.ScalingAttribute);
            const float steps = static_cast<float>(std::min(info.MaxLevel - 1, level));
            // The same numbers give 2 + 2 * 3 * 1 = 8 here. At level 0 the second term is 0,
            // leaving Value * m.
            values.push_back(s.FormatValue(p.ValueAttribute, p.Value * m + p.Value * m * steps * RankMultiplier(p, rank)));
        }
        if (level != 0) text += "\n";
        text += s.Localize(NextLevelKey) + "\n" + FormatBlock(description, NextColour, values) + "\n";
    }
    if (level >= info.MaxLevel) text += s.Localize(MaxedOutKey);
    if (level == 0) text += s.Localize(NotLearnedKey);
    return text;
}

}  // namespace Corvane::Units
