#pragma once

#include <functional>

#include "units/core/movement/IFollower.h"

namespace Corvane::Gameplay::Unit::Movement {

// The follower of a movement skill: its unit's movement and the skill's next-position function.
// It leaves the follower manager when it goes away, so the manager never reaches a dead follower.
class TargetFollowerHelper final : public IFollower {
public:
    TargetFollowerHelper() = default;
    TargetFollowerHelper(const TargetFollowerHelper&) = delete;
    TargetFollowerHelper& operator=(const TargetFollowerHelper&) = delete;
    ~TargetFollowerHelper() override;

    int IdValue = 0;
    float UpdatePositionInterval = 0.0f;
    float NextUpdateTimeValue = 0.0f;
    Components::MovementComponent* Movement = nullptr;
    std::function<Platform::Vector3()> NextPosition;

    int Id() const override { return IdValue; }
    Components::MovementComponent* MovementComponent() const override { return Movement; }
    float NextUpdateTime() const override { return NextUpdateTimeValue; }
    void SetNextUpdateTime(float time) override { NextUpdateTimeValue = time; }
    const std::function<Platform::Vector3()>& GetNextPositionMethod() const override { return NextPosition; }
};

}  // namespace Corvane::Gameplay::Unit::Movement
