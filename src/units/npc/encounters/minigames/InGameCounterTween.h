#pragma once

namespace Corvane::Gameplay::Unit::Encounters {

// How the minigame counter and timer panels show a new value.
enum class InGameCounterTween { NONE = 0, POP = 1, SHAKE = 2 };

// The widgets of the in-level default panel a minigame hides.
enum class InGameDefaultWidget { HealthBar, Consumable, LevelCondition, AutoFight, SkillBar };

}  // namespace Corvane::Gameplay::Unit::Encounters
