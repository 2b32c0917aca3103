#pragma once

namespace Corvane::Gameplay::Unit::Encounters {

// Registers a ring of Genius as a scene template type ("GeniusRingUnit"): the unit's identity, flags,
// team, level, health, bar and diameter, its colour ("Type", 0 blue to 3 purple) and its lit and hit
// effects ("FireGfx", "HitGfx", links).
class GeniusTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Gameplay::Unit::Encounters
