#pragma once

#include "platform/animation/Animator.h"
#include "units/core/entities/EntityComponentBase.h"
#include "units/core/entities/EntityComponentIds.h"

namespace Corvane::Gameplay::Unit::Components {

// The unit's animator (on the unit's own model, so it lives as long as the unit).
class AnimationComponent final : public EntityComponentBase<EntityComponentIds::AnimationComponent> {
public:
    Platform::Animator* Animator = nullptr;
};

}  // namespace Corvane::Gameplay::Unit::Components
