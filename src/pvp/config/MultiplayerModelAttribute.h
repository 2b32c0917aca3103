#pragma once

namespace Corvane::Multiplayer {

// Marks a configuration field that holds a minion model id, for the content tools' pickers; the game reads
// nothing from it.
struct MultiplayerModelAttribute {};

}  // namespace Corvane::Multiplayer
