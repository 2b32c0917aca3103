/*
 * Carries the caster in a straight leap to a spot beside its target and then damages the area
 * where it stands. The bake reads how far into the animation the hit lies; the cast start scales
 * that time by attack speed, fixes both end points and joins the frame loop; each update then
 * places the caster by elapsed time. The apply step leaves the loop before it reads the position
 * it strikes from.
 */
#include "pvp/skills/ThunderclapJumpSkillComponent.h"

#include <cmath>
#include <utility>

#include "core/loop/GameLoopManager.h"
#include "core/pools/scene/ScenePool.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "pvp/skills/MultiplayerSkillUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/DamageInAreaWrapper.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/movement/PathfindUtil.h"
#include "units/core/skills/SkillEventsIds.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/INpcPresentation.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;
using Gameplay::GameLoop::GameLoopManager;

ThunderclapJumpSkillComponent::~ThunderclapJumpSkillComponent() { Unregister(); }

void ThunderclapJumpSkillComponent::Unregister() {
    // The flag is not written here but through SetRegisteredOnUpdate. It lets the hit, the cast's
    // end, the release and the destructor all call this without knowing which came first.
    if (_registered) GameLoopManager::UnregisterUpdate(this);
}

void ThunderclapJumpSkillComponent::SubBake(const MultiplayerModelInfo*) {
    // Cleared first, so a skill without animations or without a hit event bakes a duration of 0
    // and lands at once when cast.
    _duration = 0.0f;
    if (!BasicDefinition.Cast.Animations.empty()) {
        const Skills::SkillAnimation& animation = BasicDefinition.Cast.GetRandomAnimation();
        if (const auto* hit = Skills::SkillUtil::GetEventFromAnimation(animation, Skills::SkillEventsIds::OnSkillApply())) _duration = hit->AnimationTime;
    }
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(GFXEffectOnArrive.Get(), 1);
    _baked = true;
}

void ThunderclapJumpSkillComponent::SubRelease() {
    Unregister();
    if (std::exchange(_baked, false)) Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(GFXEffectOnArrive.Get(), 1);
}

void ThunderclapJumpSkillComponent::SubStartSkillCast() {
    IEntity* target = CurrentTarget();
    auto* targetWorld = target != nullptr ? target->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent) : nullptr;
    if (_casterTransform == nullptr || targetWorld == nullptr || targetWorld->Transform == nullptr) return;
    int level = 1;
    if (IEntity* owner = Entity()) {
        if (auto* unit = owner->GetEntityComponent<Components::IUnitComponent>(EntityComponentIds::UnitComponent)) level = unit->GetLevel();
    }
    const float speed = _attribute != nullptr ? CombatUtil::GetCurrentAttackSpeed(*_attribute, level, _status) : 1.0f;
    // A hit 0.6 seconds into the clip at an attack speed of 1.5 gives a leap of 0.4 seconds,
    // provided SafeAttackSpeed leaves 1.5 as it is.
    _scaledDuration = _duration / SafeAttackSpeed(speed);
    // Ordinary movement is stopped before the leap starts writing the caster's position itself.
    if (_movementSkillDataWrapper.MovementComponent != nullptr) MovementUtil::StopMovement(*_movementSkillDataWrapper.MovementComponent);
    _startTime = Platform::Time::TimeAsDouble();
    _initialPosition = _casterTransform->Position();
    const Platform::Vector3 landing = Movement::PathfindUtil::GetNearstPosition(targetWorld->Transform->Position());
    Platform::Vector3 back = _initialPosition - landing;
    back.y = 0.0f;
    // The caster lands one unit short, on the side it came from. From (0, 0, 0) to a landing of
    // (0, 0, 5), back is (0, 0, -5), side is (0, 0, -1) and the target position becomes (0, 0, 4).
    // With no horizontal distance there is no direction to normalize, and the landing point itself
    // is used.
    const Platform::Vector3 side = back.sqrMagnitude() > 0.0f ? back.normalized() : Platform::Vector3{};
    _targetPosition = landing + Platform::Vector3(side.x, 0.0f, side.z);
    Platform::Vector3 facing = _targetPosition - _initialPosition;
    facing.y = 0.0f;
    // A caster already standing on the target position has no direction to look in and keeps its
    // rotation.
    if (facing.sqrMagnitude() > 0.0f) _casterTransform->SetRotation(Platform::Quaternion::LookRotation(facing));
    // A clip with no hit, or a hit at its very start, leaves no time to leap over: the caster lands at once.
    if (!(_scaledDuration > 0.0f)) {
        _casterTransform->SetPosition(_targetPosition);
        // Staying out of the loop also keeps OnUpdate from dividing by a zero duration.
        return;
    }
    // If the skill is still in the loop, the values set above simply take over, and it is not
    // added twice.
    if (!_registered) GameLoopManager::RegisterUpdate(this);
}

void ThunderclapJumpSkillComponent::OnUpdate() {
    if (_casterTransform == nullptr) {
        Unregister();
        return;
    }
    // The time since the leap began, taken in double precision: a battle later in the run, at a larger
    // clock, leaps through the same points.
    const float t = static_cast<float>(Platform::Time::TimeAsDouble() - _startTime) / _scaledDuration;
    if (t > 1.0f) {
        Unregister();
        return;
    }
    // The position comes from the fixed end points and not from the previous frame, so frame rate
    // does not change the path. At 0.1 seconds into a 0.4 second leap t is 0.25, which puts a leap
    // from z 0 to z 4 at z 1.
    _casterTransform->SetPosition(Platform::Vector3::Lerp(_initialPosition, _targetPosition, t));
}

void ThunderclapJumpSkillComponent::Apply() {
    // Leaving the loop first keeps a later update from moving the caster after the hit.
    Unregister();
    if (_casterTransform == nullptr || _attribute == nullptr || _combatant == nullptr) return;
    const Platform::Vector3 here = _casterTransform->Position();
    if (Platform::GameObject* arrive = GFXEffectOnArrive.Get(); arrive != nullptr && Npc::INpcPresentation::Current != nullptr) {
        Npc::INpcPresentation::Current->PlayPooledGfxAt(*arrive, *_casterTransform, _casterTransform->LocalScale(), attackSpeed);
    }
    DamageInAreaWrapper area;
    area.Combatant = _combatant;
    area.AreaCenter = here;
    area.Radius = BasicDefinition.Attack.Radius;
    area.UnitsInAreaResult = _targetSkillDataWrapper.UnitsInAreaResult.get();
    area.DamageOptions = MultiplayerSkillUtil::HitOptions(BasicDefinition.Attack, *_attribute, here);
    area.WorldEntity = _basicSkillDataWrapper.WorldEntity;
    CombatUtil::DealDamageInRadius(area);
}

// A cast cut short before its hit stops moving the caster here.
void ThunderclapJumpSkillComponent::SubEndSkillCast() { Unregister(); }

}  // namespace Corvane::Multiplayer
