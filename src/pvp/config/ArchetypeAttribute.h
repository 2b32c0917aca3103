#pragma once

namespace Corvane::Multiplayer {

// Marks a configuration field that holds an archetype id, for the content tools' pickers; the game reads
// nothing from it.
struct ArchetypeAttribute {};

}  // namespace Corvane::Multiplayer
