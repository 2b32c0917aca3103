#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "units/core/skills/SkillAnimation.h"

namespace Corvane::Gameplay::Unit::Npc {

// The cast of a minion skill of the player-against-player mode: one of several animations, drawn anew
// for each cast from the global generator, and the phase's pooled effect (none when empty).
class MultiplayerAnimationSkillDefinitionWrapper {
public:
    std::vector<Skills::SkillAnimation> Animations;
    Platform::ObjectRef<Platform::GameObject> Gfx;

    // The empty animation handed out when there is none to draw, shared by every wrapper.
    static const Skills::SkillAnimation& NullAnimation();

    // A drawn animation (its index kept), or the empty one without animations (nothing drawn).
    const Skills::SkillAnimation& GetRandomAnimation();
    // The index of the last drawn animation; 0 before the first draw.
    int GetLastSkillIndex() const { return _randomAnimationId; }

private:
    int _randomAnimationId = 0;
};

}  // namespace Corvane::Gameplay::Unit::Npc
