#pragma once

namespace Corvane::Multiplayer {

// Marks a configuration field that holds a battle team, for the content tools' pickers; the game reads
// nothing from it.
struct MultiplayerTeamAttribute {};

}  // namespace Corvane::Multiplayer
