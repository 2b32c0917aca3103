#pragma once

namespace Corvane::Level {

// The kinds of power-ups a player can take into a level.
enum class LevelPowerUpType { Health = 0, AttackPower = 1, Loot = 2, Xp = 3 };

}  // namespace Corvane::Level
