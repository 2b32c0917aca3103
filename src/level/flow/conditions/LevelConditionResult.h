#pragma once

namespace Corvane::Gameplay::Level {

// Where a condition stands. Registration sets OnGoing; Complete sets one of the two ends.
enum class LevelConditionResult : int { Completed = 0, OnGoing = 1, Failed = 2 };

}  // namespace Corvane::Gameplay::Level
