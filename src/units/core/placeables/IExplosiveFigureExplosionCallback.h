#pragma once

namespace Corvane::Gameplay::Placeables {

class ExplosiveFigure;

// The skill that placed an explosive figure: told once when it is done; it takes the figure back.
class IExplosiveFigureExplosionCallback {
public:
    virtual ~IExplosiveFigureExplosionCallback() = default;
    virtual void OnExplode(ExplosiveFigure& figure) = 0;
};

}  // namespace Corvane::Gameplay::Placeables
