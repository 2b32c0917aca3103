#pragma once

namespace Corvane::Multiplayer {

// The ticks of one cast of a tick-driven skill: how many, how far apart, and whether the first one
// waits one interval (any InitialDelay above 0 only switches that wait on).
struct TickDefinition {
    float InitialDelay = 0.0f;
    float Interval = 0.0f;
    int Quantity = 1;
};

}  // namespace Corvane::Multiplayer
