#pragma once

namespace Corvane::Gameplay::Unit::Npc {

// The timed loop of a channelled or repeating skill: the wait before the first tick (0 or less: at
// once), the number of ticks and the wait between them, in seconds.
struct TicksSkillDefinitionWrapper {
    float InitialDelay = 0.0f;
    int Quantity = 0;
    float Interval = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit::Npc
