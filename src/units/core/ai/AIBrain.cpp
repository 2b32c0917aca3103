#include "units/core/ai/AIBrain.h"

namespace Corvane::Gameplay::Unit::AI {

void AIBrain::Update(const AIContext& context) {
    for (const Group& group : context.AllGroups) {
        for (const Actor& actor : context.AllActors) {
            // Where a script's step would run for the actor within its group.
            (void)group;
            (void)actor;
        }
    }
}

}  // namespace Corvane::Gameplay::Unit::AI
