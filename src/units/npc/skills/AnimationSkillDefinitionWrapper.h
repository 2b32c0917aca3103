#pragma once

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "units/core/skills/SkillAnimation.h"

namespace Corvane::Gameplay::Unit::Npc {

// One animated phase of a skill: the animation it plays, the pooled effect of the phase (none when
// empty) and the sound group it plays when HasSfx is set.
struct AnimationSkillDefinitionWrapper {
    Skills::SkillAnimation Animation;
    std::vector<Skills::SkillAnimation> Animations;
    Platform::ObjectRef<Platform::GameObject> Gfx;
    bool HasSfx = false;
    std::string Sfx;

    void Release() {}
};

}  // namespace Corvane::Gameplay::Unit::Npc
