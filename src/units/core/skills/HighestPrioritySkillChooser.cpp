/*
 * Picks the available skill with the highest priority in one pass, and reports none when no entry
 * qualifies.
 */
#include "units/core/skills/HighestPrioritySkillChooser.h"

#include "units/core/skills/ISkillComponent.h"

namespace Corvane::Gameplay::Unit::Skills {

SkillChoosen HighestPrioritySkillChooser::ChooseSkill(IEntity&, const std::vector<SkillPriority>& priorities) {
    float best = SkillPriority::MinPriority;
    ISkillComponent* chosen = nullptr;
    for (const SkillPriority& entry : priorities) {
        if (entry.Skill == nullptr) continue;
        const bool available = entry.Skill->IsAvailable();
        // The comparison is strict, so the earlier entry wins a tie: with available skills at 5, 7
        // and 7, the first 7 is chosen. An entry at exactly MinPriority is never chosen.
        if (available && entry.Priority > best) {
            chosen = entry.Skill;
            best = entry.Priority;
        }
    }
    return SkillChoosen{chosen != nullptr, chosen};
}

}  // namespace Corvane::Gameplay::Unit::Skills
