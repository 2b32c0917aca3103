#pragma once

namespace Corvane::Level {

// One objective of the soccer event: win by at least Advantange goals (boss minus heroes) for a
// loot bonus of LootIncrease (0.5: +50 %).
struct SoccerSpecialObjective {
    int Advantange = 0;
    float LootIncrease = 0.0f;
};

}  // namespace Corvane::Level
