/*
 * Leaves a damaging area on the marked spot when the cast applies, then lets the frame loop tick
 * it. Areas are kept in one list apart from the cast, so several can run at once and outlast it.
 * The skill is registered for updates only while that list has entries: OnApply registers it,
 * OnUpdate drops it after the last area ends, and Release does both clean-ups at once.
 */
#include "units/npc/skills/RangedCastedAreaContinuousAttackComponent.h"

#include "core/loop/GameLoopManager.h"
#include "core/pools/scene/ScenePool.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

bool RangedCastedAreaContinuousAttackComponent::Setup() {
    const bool ready = NpcWarmUpSkill::Setup();
    _startCastMethod = [this] { StartCast(); };
    _instances.StopAll();
    _instances.Reserve(2);
    return ready;
}

void RangedCastedAreaContinuousAttackComponent::Release() {
    _instances.StopAll();
    if (_registeredOnUpdate) GameLoop::GameLoopManager::UnregisterUpdate(this);
    NpcWarmUpSkill::Release();
    _startCastMethod = nullptr;
}

void RangedCastedAreaContinuousAttackComponent::Bake() {
    NpcWarmUpSkill::Bake();
    Pool::Scene::ScenePool::AddGFXToBeBaked(Definition.AreaGfx.Get(), 1);
}

// The circle takes the radius the ticks later use, so what the player sees filling is the ground
// that will hurt.
int RangedCastedAreaContinuousAttackComponent::ShowMarker(float seconds) { return MarkTargetCircle(seconds, Definition.Attack.Radius); }

void RangedCastedAreaContinuousAttackComponent::OnApply() {
    const float now = Platform::Time::time();
    // Stays 0 when no effect can be played; the area is still added and deals its damage unseen.
    int gfxInstance = 0;
    if (Platform::GameObject* gfx = Definition.AreaGfx.Get(); gfx != nullptr && INpcPresentation::Current != nullptr && _casterTransform != nullptr) {
        gfxInstance = INpcPresentation::Current->PlayKeptGfxAtPosition(*gfx, _targetPosition, _casterTransform->LocalScale(), 1.0f);
    }
    _instances.Add(_targetPosition, gfxInstance, Definition.Ticks, now);
    // One registration serves all areas. A second cast while the first area still ticks only adds
    // to the list.
    if (!_registeredOnUpdate) GameLoop::GameLoopManager::RegisterUpdate(this);
}

void RangedCastedAreaContinuousAttackComponent::OnUpdate() {
    _instances.Step(Platform::Time::time(), Definition.Ticks.Interval, [this](Platform::Vector3 position) {
        NpcSkillUtil::DamageAround(Definition.Attack, _basicSkillDataWrapper, _targetSkillDataWrapper, position);
    });
    // Tested after the step, so the frame in which the last area ends is also the one that leaves
    // the loop.
    if (_instances.Empty() && _registeredOnUpdate) GameLoop::GameLoopManager::UnregisterUpdate(this);
}

}  // namespace Corvane::Gameplay::Unit::Npc
