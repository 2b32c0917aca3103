#pragma once

namespace Corvane::Gameplay::Unit::Encounters {

// Registers the ball of a soccer level as a scene template type ("BallUnit"): the unit's own numbers,
// the animation it rolls with when kicked, its bounces, and its six effects by asset name.
class SoccerTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Gameplay::Unit::Encounters
