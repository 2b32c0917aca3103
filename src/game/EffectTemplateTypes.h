#pragma once

namespace Corvane::Game {

// The component types of visual effects as scene templates name them: the children that play and end
// inside an effect (particles, plain objects, curve, staged and texture animations, lines), the
// effect objects of screens and models (played once or looped), the animation-driven triggers and
// repeaters, and the engine's particle, line and trail parts they stand on. Registered once by the
// composition root.
class EffectTemplateTypes {
public:
    static void Register();
    // The engine's particle emitter with its main settings; the mode's formation board names it too.
    static void RegisterParticleSystem();
};

}  // namespace Corvane::Game
