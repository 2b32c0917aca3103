#pragma once

namespace Corvane::Gameplay::Level {

// How a condition brings its child templates into play.
enum class LevelConditionChildOrder : int { Sequential = 0, All = 1, Random = 2 };

}  // namespace Corvane::Gameplay::Level
