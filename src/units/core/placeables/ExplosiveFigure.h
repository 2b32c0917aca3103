#pragma once

#include "core/pools/scene/ScenePoolRole.h"
#include <memory>

#include "units/core/placeables/ExplodingPlaceable.h"
#include "units/core/placeables/IExplosiveFigureExplosionCallback.h"

namespace Corvane::Gameplay::Placeables {

// The bomb of a player-against-player skill (see ExplodingPlaceable): it waits, watches and explodes
// like a Bomb, without the warm-up gauge; its explosion deals the damage whenever its placer's
// combatant is still there.
class ExplosiveFigure final : public ExplodingPlaceable<ExplosiveFigure, IExplosiveFigureExplosionCallback> {
public:
    // The scene pool table its bake operations fill.
    static constexpr ::Corvane::Gameplay::Pool::Scene::ScenePoolRole PoolRole = ::Corvane::Gameplay::Pool::Scene::ScenePoolRole::ExplosiveFigure;
    // Starts the warm-up.
    void ActivateFigure() { StartWarmup(); }
    void Explode() override;

    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<ExplosiveFigure>(*this); }

    ExplosiveFigure() = default;
    ExplosiveFigure(const ExplosiveFigure& other) = default;

private:
    void Activate() override { ActivateFigure(); }
};

}  // namespace Corvane::Gameplay::Placeables
