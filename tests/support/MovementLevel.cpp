/*
 * Sets up the walking services for a test and a unit that uses them. The level's constructor
 * starts the frame loop, then the path finder with its drawn grid, then the path requests and the
 * two managers, and the destructor takes them down in reverse. A level must exist before a walker
 * is spawned, since the walker registers its movement on waking.
 */
#include "support/MovementLevel.h"

#include "core/loop/GameLoopManager.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "support/PathGrid.h"
#include "units/core/movement/FollowerManager.h"
#include "units/core/movement/MovementManager.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/movement/PathfindUtil.h"

namespace TestSupport {

using namespace Corvane::Gameplay;

MovementLevel::MovementLevel(std::initializer_list<std::string_view> rows) {
    GameLoop::GameLoopManager::Setup();
    loop_ = Platform::GameObject::Create("GameLoop");
    loop_->AddComponent<GameLoop::GameLoopManager>();
    finder_ = std::make_unique<Platform::Pathfinding::PathFinder>();
    finder_->MakeActive();
    AddDrawnGrid(*finder_, rows);
    // The engine gets only a raw pointer and finder_ stays the owner, which is why the destructor
    // removes the service before it resets the pointer.
    Platform::Engine::AddService(finder_.get());
    Unit::Movement::PathfindUtil::Setup();
    Unit::Movement::MovementManager::Setup();
    Unit::Movement::FollowerManager::Setup();
}

MovementLevel::~MovementLevel() {
    Unit::Movement::FollowerManager::Release();
    Unit::Movement::MovementManager::Release();
    Unit::Movement::PathfindUtil::Release();
    Platform::Engine::RemoveService(finder_.get());
    finder_.reset();
    GameLoop::GameLoopManager::Release();
}

void WalkingUnit::Awake() {
    Platform::GameObject* model = Platform::GameObject::Create("Model");
    model->GetTransform().SetParent(&GetGameObject()->GetTransform(), false);
    auto* animator = model->AddComponent<Platform::Animator>();
    animator->AddClip(Platform::AnimationClip{"Movement", 1.0f, true, {{"OnFootStep", 0.5f}}});
    // The forward motion scales with the MoveSpeed parameter: at 2 the model covers 6 units per
    // second.
    animator->SetRootMotion("Movement", {0.0f, 0.0f, RootMotionPerSecond}, "MoveSpeed");
    animator->Play("Movement");
    Transferer = model->AddComponent<Unit::Movement::RootMotionTransferer>();
    SetFlags(0x7FFFFFFFu);  // may be slowed, stunned, knocked back, carried...
    World.Transform = &GetGameObject()->GetTransform();
    Animation.Animator = animator;
    AddEntityComponent(Unit);
    AddEntityComponent(Movement);
    AddEntityComponent(Status);
    AddEntityComponent(World);
    AddEntityComponent(Animation);
    // Called after the last AddEntityComponent, so that the cached list contains all five
    // components.
    CacheComponentList();
    Movement.RootMotionTransferer = Transferer;
    // Needs the transform, the transferer and the settings from Spawn, so it comes last.
    Unit::MovementUtil::SetupMovementComponent(World, Movement, Status);
}

void WalkingUnit::OnDestroy() { Unit::MovementUtil::ReleaseMovementComponent(Movement); }

WalkingUnit* WalkingUnit::Spawn(Platform::Vector3 position, float minDistance, float turningSpeed) {
    Platform::GameObject* go = Platform::GameObject::Create("Walker");
    go->GetTransform().SetPosition(position);
    // Holds back Awake until the distance and turning speed are written; otherwise set-up would
    // run with the component's defaults.
    go->SetActive(false);
    auto* unit = go->AddComponent<WalkingUnit>();
    unit->Movement.MinDistance = minDistance;
    unit->Movement.TurningSpeed = turningSpeed;
    go->SetActive(true);
    return unit;
}

}  // namespace TestSupport
