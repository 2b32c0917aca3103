#pragma once

namespace Corvane::Gameplay::Unit {

// A named group of units, by their specific codes (the dialogue rules match dialogues to units by it).
enum class UnitGroup { None = 0, AllUnits = 1, BasicHeroes = 2, Healers = 3 };

}  // namespace Corvane::Gameplay::Unit
