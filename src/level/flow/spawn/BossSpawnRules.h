#pragma once

namespace Corvane::Gameplay::Level {

// The numbers of a boss spawn.
class BossSpawnRules {
public:
    // The player's boss walks faster as it grows: base speed x ((scale - 1) x 0.4 + 1). Hired and
    // guild bosses keep their base speed.
    static float PlayerBossSpeedMultiplier(float baseSpeed, float localScaleX) { return baseSpeed * ((localScaleX - 1.0f) * 0.4f + 1.0f); }
};

}  // namespace Corvane::Gameplay::Level
