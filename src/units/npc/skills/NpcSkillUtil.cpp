#include "units/npc/skills/NpcSkillUtil.h"

#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/MovementComponent.h"
#include "core/collections/IdGenerator.h"
#include "units/core/movement/FollowerManager.h"
#include "units/core/movement/MovementUtil.h"
#include "units/npc/movement/MovementSkillDataWrapper.h"

namespace Corvane::Gameplay::Unit::Npc {

void NpcSkillUtil::SetupMovementSkillDataWrapper(MovementSkillDataWrapper& wrapper, IEntity& entity, Callbacks::Action<> onReachTarget,
                                                 std::function<Platform::Vector3()> getTargetPosition) {
    StopFollowingTarget(wrapper);
    wrapper.MovementComponent = entity.GetEntityComponent<Components::MovementComponent>(EntityComponentIds::MovementComponent);
    wrapper.OnReachTargetCompleted = onReachTarget;
    wrapper.Follower.IdValue = Utils::IdGenerator::GetNewId();
    wrapper.Follower.Movement = wrapper.MovementComponent;
    wrapper.Follower.NextPosition = std::move(getTargetPosition);
}

void NpcSkillUtil::ReleaseMovementSkillDataWrapper(MovementSkillDataWrapper& wrapper) {
    StopFollowingTarget(wrapper);
    wrapper.MovementComponent = nullptr;
    wrapper.OnReachTargetCompleted = {};
    wrapper.Follower.Movement = nullptr;
    wrapper.Follower.NextPosition = nullptr;
    wrapper.Follower.IdValue = -1;
}

void NpcSkillUtil::CancelMovementSkillDataWrapper(MovementSkillDataWrapper& wrapper) {
    StopFollowingTarget(wrapper);
    if (wrapper.MovementComponent != nullptr) MovementUtil::StopMovement(*wrapper.MovementComponent);
}

void NpcSkillUtil::FollowTarget(MovementSkillDataWrapper& wrapper) {
    if (wrapper.MovementComponent == nullptr) {
        if (wrapper.OnReachTargetCompleted) wrapper.OnReachTargetCompleted();
        return;
    }
    if (wrapper.OnReachTargetCompleted) wrapper.MovementComponent->OnReachTarget.Register(wrapper.OnReachTargetCompleted);
    Movement::FollowerManager::StartFollowing(wrapper.Follower);
}

void NpcSkillUtil::StopFollowingTarget(MovementSkillDataWrapper& wrapper) {
    if (wrapper.MovementComponent != nullptr && wrapper.OnReachTargetCompleted) {
        wrapper.MovementComponent->OnReachTarget.Unregister(wrapper.OnReachTargetCompleted);
    }
    Movement::FollowerManager::StopFollowing(wrapper.Follower);
}

float NpcSkillUtil::GetAttackSpeed(Components::AttributeComponent* attributes, Components::IUnitComponent* unit,
                                   Components::StatusComponent* status) {
    if (attributes == nullptr || unit == nullptr) return 1.0f;
    return CombatUtil::GetCurrentAttackSpeed(*attributes, unit->GetLevel(), status);
}

}  // namespace Corvane::Gameplay::Unit::Npc
