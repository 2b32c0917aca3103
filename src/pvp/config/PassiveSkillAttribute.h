#pragma once

namespace Corvane::Multiplayer {

// Marks a configuration field that holds a passive skill's id, for the content tools' pickers; the game reads nothing
// from it.
struct PassiveSkillAttribute {};

}  // namespace Corvane::Multiplayer
