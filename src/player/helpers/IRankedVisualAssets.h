#pragma once

#include <functional>

#include "items/UnitType.h"

namespace Platform {
class GameObject;
}

namespace Corvane::Players {

// The ranked mode's reward visuals as the ranked configuration names them (start-up installs it):
// the flag of a ranking position for a unit type and the aura of a position, each handed on as a
// template to copy (absent when it could not be loaded), possibly on a later frame.
class IRankedVisualAssets {
public:
    using Loaded = std::function<void(Platform::GameObject* visualTemplate)>;
    virtual ~IRankedVisualAssets() = default;
    virtual void LoadFlag(const Units::UnitType& unitType, int position, Loaded loaded) = 0;
    virtual void LoadAura(int position, Loaded loaded) = 0;

    static inline IRankedVisualAssets* Current = nullptr;
};

}  // namespace Corvane::Players
