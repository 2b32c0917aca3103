#pragma once

#include "platform/math/Vector3.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The step before a boss skill's body: the player's aiming gizmo, or the AI's walk into range. It
// calls the skill's completion (or, for the walk, its cancel) callback later, from the frame loop.
class IBossSkillPreCaster {
public:
    virtual ~IBossSkillPreCaster() = default;
    // The aimed point (player) or the target's position (AI).
    virtual Platform::Vector3 TargetCastVector() const = 0;
    virtual void Release() = 0;
    // False when there is nothing to aim at or walk to; the skill then stays uncast.
    virtual bool Start() = 0;
    // Stops listening; neither callback comes after it.
    virtual void Cancel() = 0;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
