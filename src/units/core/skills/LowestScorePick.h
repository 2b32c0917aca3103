#pragma once

#include "units/core/skills/SkillPriority.h"
#include "units/core/skills/TargetPriority.h"

namespace Corvane::Gameplay::Unit::Skills {

// Keeps the candidate with the strictly lowest score offered so far (the first of equal ones) in the
// answer entry; scores at the maximum priority are never taken.
struct LowestScorePick {
    TargetPriority* Answer = nullptr;
    float Best = SkillPriority::MaxPriority;
    bool Taken = false;

    void Offer(IEntity* candidate, float score) {
        if (score < Best) {
            *Answer = TargetPriority{candidate, score};
            Best = score;
            Taken = true;
        }
    }
};

}  // namespace Corvane::Gameplay::Unit::Skills
