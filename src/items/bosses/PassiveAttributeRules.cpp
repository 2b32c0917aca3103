/*
 * Turns constant passive skills into one additive value per attribute. Contributions picks the
 * skills that apply and the sign of their parameters, Amount computes the size, and the caller's
 * positionOf decides where each value lands.
 */
#include "items/bosses/PassiveAttributeRules.h"

#include <algorithm>
#include <string>

#include "units/core/combat/AttributeUtil.h"
#include "items/formulas/ValuesUtil.h"
#include "platform/log/LogSink.h"

namespace Corvane::Units::Items {

float PassiveAttributeRules::Amount(const PassiveSkillInstance& skill, const PassiveSkillParameters& parameter, int rank,
                                    const std::vector<Attributes::Attribute>& attributes) {
    // Stays 0 when the rank has no entry; the floor of 1 below then reduces the result to scaling
    // times value, after the error is logged.
    float rankMultiplier = 0.0f;
    if (rank >= 0 && static_cast<std::size_t>(rank) < parameter.MultiplierByRank.size()) {
        rankMultiplier = parameter.MultiplierByRank[static_cast<std::size_t>(rank)];
    } else {
        Platform::Debug::LogError("A passive skill parameter has no multiplier for rank " + std::to_string(rank));
    }
    // The floor keeps low levels from weakening a skill: with a multiplier of 0.5, level 3 gives a
    // factor of 1.5, while levels 0 to 2 all give 1.
    return ValuesUtil::GetMultiplierByAttributeIndex(parameter.ScalingAttribute, attributes) * parameter.Value *
           std::max(1.0f, static_cast<float>(skill.SkillLevel) * rankMultiplier);
}

std::vector<float> PassiveAttributeRules::Contributions(const std::vector<PassiveSkillInstance>& skills, int rank,
                                                        const std::vector<Attributes::Attribute>& attributes,
                                                        const std::function<int(Attributes::AttributeIndex)>& positionOf,
                                                        PassiveSkillAction addAction) {
    std::vector<float> values(attributes.size(), 0.0f);
    // Adds to the slot, so several skills on one attribute stack. An attribute the boss does not
    // have is dropped.
    auto apply = [&](const PassiveSkillParameters& p, float value) {
        const int position = positionOf(Gameplay::Unit::AttributeUtil::GetAttributeIndexFromAttributeType(p.ValueAttribute));
        if (position >= 0 && static_cast<std::size_t>(position) < values.size()) values[static_cast<std::size_t>(position)] += value;
    };
    for (const PassiveSkillInstance& skill : skills) {
        const PassiveSkillInfo* info = skill.SkillInfo;
        // Skills with another trigger add nothing here, and a skill without parameters is skipped
        // because the first one is read next.
        if (info == nullptr || info->Trigger != PassiveSkillTrigger::Constant || info->Params.empty()) continue;
        const auto& first = info->Params[0];
        if (info->Action == addAction) {
            apply(first, Amount(skill, first, rank, attributes));
        } else if (info->Action == PassiveSkillAction::DecreaseAttribute) {
            // Amount is computed as for an increase and negated here, so a decrease is authored as
            // a positive value.
            apply(first, -Amount(skill, first, rank, attributes));
        } else if (info->Action == PassiveSkillAction::IncreaseAndDecreaseAttributes) {
            apply(first, Amount(skill, first, rank, attributes));
            // The first parameter is the gain and the second the cost; with only one parameter the
            // skill just increases.
            if (info->Params.size() > 1) apply(info->Params[1], -Amount(skill, info->Params[1], rank, attributes));
        }
    }
    return values;
}

}  // namespace Corvane::Units::Items
