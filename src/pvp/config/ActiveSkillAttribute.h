#pragma once

namespace Corvane::Multiplayer {

// Marks a configuration field that holds an active skill's asset name, for the content tools' pickers; the game reads
// nothing from it.
struct ActiveSkillAttribute {};

}  // namespace Corvane::Multiplayer
