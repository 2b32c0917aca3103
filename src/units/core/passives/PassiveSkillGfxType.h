#pragma once

namespace Corvane::Gameplay::Unit::Passives {

// Which of a passive's visuals an item is: the skill's own, or the one shown on each unit it touches.
enum class PassiveSkillGfxType {
    Default = 0,
    Target = 1,
};

}  // namespace Corvane::Gameplay::Unit::Passives
