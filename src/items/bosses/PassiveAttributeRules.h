#pragma once

#include <functional>
#include <vector>

#include "units/core/attributes/Attribute.h"
#include "units/skills/SkillInfos.h"

namespace Corvane::Units::Items {

// The contribution of constant passive skills to a boss's attributes, shared by the player's boss and
// hired bosses. The two differ only in which action adds its first parameter.
class PassiveAttributeRules {
public:
    // The value per attribute position; `positionOf` gives an attribute's position, -1 for none.
    static std::vector<float> Contributions(const std::vector<PassiveSkillInstance>& skills, int rank,
                                            const std::vector<Attributes::Attribute>& attributes,
                                            const std::function<int(Attributes::AttributeIndex)>& positionOf, PassiveSkillAction addAction);
    // scaling x value x max(1, level x the parameter's multiplier at the rank).
    static float Amount(const PassiveSkillInstance& skill, const PassiveSkillParameters& parameter, int rank,
                        const std::vector<Attributes::Attribute>& attributes);
};

}  // namespace Corvane::Units::Items
