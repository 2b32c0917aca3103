#pragma once

namespace Corvane::Sound {

// The slot of a skill's automatic sounds.
enum class MultiplayerSoundType : int { ON_CAST = 0, ON_SKILL_CAST = 1, ON_APPLY = 2, ON_END_CAST = 3, ON_TICK_START = 4 };

}  // namespace Corvane::Sound
