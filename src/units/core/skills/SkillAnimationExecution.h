#pragma once

#include <cstdint>
#include <functional>

#include "core/collections/IdHolder.h"
#include "platform/engine/ArenaAllocated.h"
#include "units/core/skills/SkillAnimation.h"

namespace Corvane::Gameplay::Unit::Skills {

enum class SkillAnimationExecutionState : std::int32_t { WaitEventTime = 0, WaitToFinished = 1, Finished = 2 };

// One running replay of a skill's timeline (pooled). SkillCasterId is -1 once it is marked for removal.
// Every running one is read each frame: they are made together in the object arena.
class SkillAnimationExecution : public Utils::IdHolder, public Platform::ArenaAllocated {
public:
    int SkillCasterId = -1;
    const SkillAnimation* SkillAnimationDefition = nullptr;
    SkillAnimationExecutionState CurrentState = SkillAnimationExecutionState::Finished;
    int CurrentEventIndex = -1;
    float StartExecutionTime = 0.0f;
    float EndExecutionTime = 0.0f;
    float CurrentEventTime = 0.0f;
    float AnimationSpeed = 1.0f;
    std::function<void()> EndExecutionCallback;
    std::function<void(int)> EventCallback;
};

}  // namespace Corvane::Gameplay::Unit::Skills
