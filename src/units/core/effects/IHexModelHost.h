#pragma once

#include "units/UnitSeams.h"

namespace Corvane::Gameplay::Unit {

class IEntity;

// Where a hexed unit's model is swapped: the match layer's units show a pooled model in place of
// their own and run away. Installed as Current by that layer; without one a hex only frightens.
class IHexModelHost {
public:
    virtual ~IHexModelHost() = default;
    // Shows the model of the unique id in place of the unit's own; a handle above 0, or 0 when the
    // unit cannot change its model.
    virtual int ShowHexModel(IEntity& unit, int modelUniqueId) = 0;
    // Gives the unit its own model back, ends its flight and returns the hex model to its pool.
    virtual void RestoreModel(IEntity& unit, int hexModel) = 0;

    static constexpr Util::TableSlot<&::Corvane::Gameplay::Unit::UnitSeams::HexModelHost> Current{};
};

}  // namespace Corvane::Gameplay::Unit
