#pragma once

namespace Corvane::Gameplay::Pool::Scene {

// An object (unit template, skill, effect) that adds to the scene pool what it will need, through the
// scene pool's add operations.
class IBakeable {
public:
    virtual ~IBakeable() = default;
    virtual void Bake() = 0;
};

}  // namespace Corvane::Gameplay::Pool::Scene
