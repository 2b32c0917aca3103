#pragma once

namespace Corvane::Dialogue {

enum class DialogueAction { Attack = 0, RequestHeal = 1, Flee = 2, TakeDamage = 3, Die = 4, Kill = 5, Lag = 6 };

// The units a chat line collection applies to when it names no specific kind.
enum class UnitGroup { None = 0, AllUnits = 1, BasicHeroes = 2, Healers = 3 };

}  // namespace Corvane::Dialogue
