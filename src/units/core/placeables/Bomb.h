#pragma once

#include "core/pools/scene/ScenePoolRole.h"
#include <memory>

#include "units/core/placeables/ExplodingPlaceable.h"
#include "units/core/placeables/IBombExplosionCallback.h"

namespace Corvane::Gameplay::Placeables {

// A pooled bomb that a skill places (see ExplodingPlaceable): its warm-up is shown by a filling
// gauge of its team, and its explosion deals its damage in the radius. When the placer or the
// callback went away meanwhile it goes off without damage (an administrator sees LostReferenceError).
class Bomb final : public ExplodingPlaceable<Bomb, IBombExplosionCallback> {
public:
    // The scene pool table its bake operations fill.
    static constexpr ::Corvane::Gameplay::Pool::Scene::ScenePoolRole PoolRole = ::Corvane::Gameplay::Pool::Scene::ScenePoolRole::Bomb;
    static constexpr const char* LostReferenceError = "TRYING TO EXPLODE A BOMB TA LOST REFERENCE TO SOME COMPONENT";

    // Starts the warm-up.
    void ActivateBomb();
    void Explode() override;

    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<Bomb>(*this); }

    Bomb() = default;
    Bomb(const Bomb& other) = default;

    int GaugeId() const { return _fillingGizmoInstance; }

private:
    void Activate() override { ActivateBomb(); }
    void Finish() override;

    int _fillingGizmoInstance = 0;
};

}  // namespace Corvane::Gameplay::Placeables
