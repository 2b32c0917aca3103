#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace Corvane::Gameplay::Gfx {
class PoolableGFXHandler;
}
namespace Corvane::Gameplay::Unit {
class Entity;
}

namespace Corvane::Pool::Scene {

// Beside the scene pool: templates added to the bake by hand.
class ForcefullyBaked : public Platform::Component {
public:
    std::vector<Gameplay::Gfx::PoolableGFXHandler*> Gfxs;
    std::vector<Gameplay::Unit::Entity*> Entities;

    // Authoring time: one of each, through the scene pool on the same object.
    void Bake();
};

}  // namespace Corvane::Pool::Scene
