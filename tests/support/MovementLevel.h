#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/pathfinding/PathFinder.h"
#include "units/core/Entity.h"
#include "units/core/entities/AnimationComponent.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/entities/StatusComponent.h"
#include "units/core/entities/UnitComponent.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/movement/RootMotionTransferer.h"

namespace TestSupport {

// The walking part of a level: the frame loop, an active path finder (stepped with the engine)
// over a grid drawn as in AddDrawnGrid, the path requests, the movement manager and the followers.
// Release in reverse order when it goes.
class MovementLevel {
public:
    explicit MovementLevel(std::initializer_list<std::string_view> rows);
    ~MovementLevel();
    MovementLevel(const MovementLevel&) = delete;
    MovementLevel& operator=(const MovementLevel&) = delete;

    Platform::Pathfinding::PathFinder& Finder() { return *finder_; }

private:
    Platform::GameObject* loop_ = nullptr;
    std::unique_ptr<Platform::Pathfinding::PathFinder> finder_;
};

// A unit that walks: its data components and a model child with an animator whose "Movement" state
// carries it forward RootMotionPerSecond units per second per unit of "MoveSpeed", and a root-motion
// transferer. Set up on Awake at the object's position, released when destroyed.
class WalkingUnit final : public Corvane::Gameplay::Unit::Entity {
public:
    static constexpr float RootMotionPerSecond = 3.0f;

    Corvane::Gameplay::Unit::Components::UnitComponent Unit;
    Corvane::Gameplay::Unit::Components::MovementComponent Movement;
    Corvane::Gameplay::Unit::Components::StatusComponent Status;
    Corvane::Gameplay::Unit::Components::WorldEntityComponent World;
    Corvane::Gameplay::Unit::Components::AnimationComponent Animation;
    Corvane::Gameplay::Unit::Movement::RootMotionTransferer* Transferer = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // A unit at the position; the movement settings are given before set-up.
    static WalkingUnit* Spawn(Platform::Vector3 position, float minDistance = 0.3f, float turningSpeed = 20.0f);
};

}  // namespace TestSupport
