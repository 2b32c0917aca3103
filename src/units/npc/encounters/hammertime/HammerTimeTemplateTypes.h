#pragma once

namespace Corvane::Gameplay::Unit::Encounters {

// Registers a hole of Hammer Time as a scene template type ("HammerTimeHoleUnit"): the unit's
// identity, flags, team, level, health, bar and diameter, and its moles: "MoleTypes" (one kind a
// mole) and "MoleTemplates" (the mole objects among the hole's children, in the same order), each
// mole's animation the animator on its object.
class HammerTimeTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Gameplay::Unit::Encounters
