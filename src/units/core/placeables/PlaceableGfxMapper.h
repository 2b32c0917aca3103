#pragma once

#include "platform/engine/CloneMap.h"

namespace Corvane::Gameplay::Gfx {
class PoolableGFXHandler;
}

namespace Corvane::Gameplay::Placeables {

// Points an effect link of a copied placeable at the copy's own effect. The effect's type lies above
// this layer, where a link cannot be mapped, so the registration that sets the link, which knows the
// type, gives the mapping beside it; a link set by code without one stays on what it names.
using PlaceableGfxMapper = Gfx::PoolableGFXHandler* (*)(const Platform::CloneMap& map, Gfx::PoolableGFXHandler* effect);

}  // namespace Corvane::Gameplay::Placeables
