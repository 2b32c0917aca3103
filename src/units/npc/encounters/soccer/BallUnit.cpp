/*
 * Ties the ball into the unit layer over its life: copied from a template, set up once in Awake,
 * released once in OnDestroy, with its pools filled beforehand by Bake.
 */
#include "units/npc/encounters/soccer/BallUnit.h"

#include "core/pools/scene/ScenePool.h"
#include "platform/animation/Animator.h"
#include "units/core/rules/EntityUtil.h"
#include "units/npc/INpcPresentation.h"

namespace Corvane::Gameplay::Unit::Encounters {

// _setUp is not copied, so a copy of a ball already set up still runs its own Awake. A new field
// must be added to this list, or copies get its default.
BallUnit::BallUnit(const BallUnit& other)
    : Entity(other),
      IBakeable(),
      BasicComponents(other.BasicComponents),
      RollingBallAnimName(other.RollingBallAnimName),
      MaxBallJumps(other.MaxBallJumps),
      SpawnGfx(other.SpawnGfx),
      ImpactGfx(other.ImpactGfx),
      ImpactKickGfx(other.ImpactKickGfx),
      GoalBossGfx(other.GoalBossGfx),
      GoalPlayersGfx(other.GoalPlayersGfx),
      VanishGfx(other.VanishGfx) {}

void BallUnit::Awake() {
    if (_setUp) return;
    BasicComponents.World.Transform = GetTransform();
    BasicComponents.Movement.Transform = GetTransform();
    // An animator assigned beforehand is kept.
    if (BasicComponents.Animation.Animator == nullptr) BasicComponents.Animation.Animator = GetGameObject()->GetComponent<Platform::Animator>();
    // The kind is set before the shared set-up runs; CollisionGoal later checks it.
    BasicComponents.Unit.Specific = UnitSpecificBall;
    EntityUtil::SetupBasicUnit(*this, BasicComponents);
    _setUp = true;
}

void BallUnit::OnDestroy() {
    // A ball that never woke has nothing to release.
    if (!_setUp) return;
    _setUp = false;
    EntityUtil::ReleaseBasicUnit(*this, BasicComponents);
}

void BallUnit::Bake() {
    using Npc::INpcPresentation;
    // One instance of each is enough to ask for, since the controller holds a single ball.
    Pool::Scene::ScenePool::AddEntityToBeBaked(this, 1);
    Pool::Scene::ScenePool::AddGFXToBeBaked(BasicComponents.Alive.DeathGfx.Get(), 1);
    if (INpcPresentation::Current != nullptr) INpcPresentation::Current->BakeUnitPresentation(*this);
    for (const auto* gfx : {&SpawnGfx, &ImpactGfx, &ImpactKickGfx, &GoalBossGfx, &GoalPlayersGfx, &VanishGfx}) {
        Pool::Scene::ScenePool::AddGFXToBeBaked(gfx->Get(), 1);
    }
}

}  // namespace Corvane::Gameplay::Unit::Encounters
