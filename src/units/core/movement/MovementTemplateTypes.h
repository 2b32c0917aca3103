#pragma once

namespace Corvane::Gameplay::Unit::Movement {

// The component types of a unit's model that carry its walk: the root-motion transferer, which moves
// the unit by its model's animation.
class MovementTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Gameplay::Unit::Movement
