#pragma once

namespace Platform {
class Animator;
}

namespace Corvane::Gameplay::Unit::Npc {

// A skill whose animation timelines may take their events from the unit's clips: a timeline authored
// without events is baked from the clip of its name when the unit is made.
class INpcAnimatedSkill {
public:
    virtual ~INpcAnimatedSkill() = default;
    virtual void BakeAnimationEvents(const Platform::Animator& animator) = 0;
};

}  // namespace Corvane::Gameplay::Unit::Npc
