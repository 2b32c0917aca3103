#pragma once

#include <memory>

#include "units/core/placeables/ExplodingPlaceable.h"
#include "units/core/placeables/IExplosiveFigureExplosionCallback.h"

namespace Corvane::Gameplay::Placeables {

// The bomb of a player-against-player skill (see ExplodingPlaceable): it waits, watches and explodes
// like a Bomb, without the warm-up gauge; its explosion deals the damage whenever its placer's
// combatant is still there.
class ExplosiveFigure final : public ExplodingPlaceable<ExplosiveFigure, IExplosiveFigureExplosionCallback> {
public:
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
