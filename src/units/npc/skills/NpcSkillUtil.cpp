#include "units/npc/skills/NpcSkillUtil.h"

#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/MovementComponent.h"
#include "units/npc/movement/INpcMovementService.h"
#include "units/npc/movement/MovementSkillDataWrapper.h"
#include "units/npc/movement/NpcFollowerManager.h"

namespace Corvane::Gameplay::Unit::Npc {

MovementSkillDataWrapper NpcSkillUtil::SetupMovementSkillDataWrapper(IEntity& entity, Callbacks::Action<> onReachTarget,
                                                                     std::function<Platform::Vector3()> getTargetPosition) {
    MovementSkillDataWrapper wrapper;
    wrapper.MovementComponent = entity.GetEntityComponent<Components::MovementComponent>(EntityComponentIds::MovementComponent);
    wrapper.OnReachTargetCompleted = onReachTarget;
    wrapper.Follower.Movement = wrapper.MovementComponent;
    wrapper.Follower.GetNextPosition = std::move(getTargetPosition);
    return wrapper;
}

void NpcSkillUtil::ReleaseMovementSkillDataWrapper(MovementSkillDataWrapper& wrapper) {
    StopFollowingTarget(wrapper);
    wrapper.MovementComponent = nullptr;
    wrapper.OnReachTargetCompleted = {};
    wrapper.Follower.Movement = nullptr;
    wrapper.Follower.GetNextPosition = nullptr;
}

void NpcSkillUtil::CancelMovementSkillDataWrapper(MovementSkillDataWrapper& wrapper) {
    StopFollowingTarget(wrapper);
    if (wrapper.MovementComponent != nullptr) INpcMovementService::Stop(*wrapper.MovementComponent);
}

void NpcSkillUtil::FollowTarget(MovementSkillDataWrapper& wrapper) {
    if (wrapper.MovementComponent == nullptr) {
        if (wrapper.OnReachTargetCompleted) wrapper.OnReachTargetCompleted();
        return;
    }
    if (wrapper.OnReachTargetCompleted) wrapper.MovementComponent->OnReachTarget.Register(wrapper.OnReachTargetCompleted);
    NpcFollowerManager::Follow(wrapper.Follower);
}

void NpcSkillUtil::StopFollowingTarget(MovementSkillDataWrapper& wrapper) {
    if (wrapper.MovementComponent != nullptr && wrapper.OnReachTargetCompleted) {
        wrapper.MovementComponent->OnReachTarget.Unregister(wrapper.OnReachTargetCompleted);
    }
    NpcFollowerManager::Unfollow(wrapper.Follower);
}

float NpcSkillUtil::GetAttackSpeed(Components::AttributeComponent* attributes, Components::IUnitComponent* unit,
                                   Components::StatusComponent* status) {
    if (attributes == nullptr || unit == nullptr) return 1.0f;
    return CombatUtil::GetCurrentAttackSpeed(*attributes, unit->GetLevel(), status);
}

}  // namespace Corvane::Gameplay::Unit::Npc
