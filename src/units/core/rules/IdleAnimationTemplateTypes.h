#pragma once

namespace Corvane::Gameplay::Unit {

// The component types a unit's or a boss's model may carry so that a crowd of one model does not move
// in lockstep: the rare idles, a playback speed of its own, and the model whose animation events are
// switched off.
class IdleAnimationTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Gameplay::Unit
