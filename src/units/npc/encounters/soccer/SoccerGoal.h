#pragma once

namespace Corvane::Gameplay::Unit::Encounters {

// Which goal of a soccer level a unit entered: the heroes' own goal (the boss scores), the boss's own
// goal (the heroes score), or another trigger area.
enum class SoccerGoal { Other, HeroesOwnGoal, BossOwnGoal };

}  // namespace Corvane::Gameplay::Unit::Encounters
