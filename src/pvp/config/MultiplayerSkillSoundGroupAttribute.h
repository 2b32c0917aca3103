#pragma once

namespace Corvane::Multiplayer {

// Marks a configuration field that holds a skill's sound group, for the content tools' pickers; the game reads
// nothing from it.
struct MultiplayerSkillSoundGroupAttribute {};

}  // namespace Corvane::Multiplayer
