/*
 * Drives a channel in which the caster moves after its target while its ticks damage the enemies
 * around it. SubStartSkillCast raises the speed, starts the spin effect and joins the frame loop;
 * OnUpdate then plans the path, and ApplyTick deals the damage and looks after the target.
 * SubEndSkillCast puts the movement back and leaves the loop. The chase follows _currentTarget, a
 * reference to the target's world object, so it has to be renewed whenever the skill's target is
 * replaced.
 */
#include "pvp/skills/BladeStormSkillComponent.h"

#include <utility>

#include "core/loop/GameLoopManager.h"
#include "core/pools/scene/ScenePool.h"
#include "level/presentation/sound/SoundUtil.h"
#include "platform/engine/GameObject.h"
#include "pvp/match/MultiplayerPositionUtil.h"
#include "pvp/skills/MultiplayerSkillUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/effects/IEffectVisuals.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/movement/MovementUtil.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;
using Gameplay::GameLoop::GameLoopManager;

namespace {

// Gives null for a null unit, a unit without a world component or one without a transform, so
// callers can store the result unchecked.
Platform::GameObject* WorldObjectOf(IEntity* unit) {
    auto* world = unit != nullptr ? unit->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent) : nullptr;
    return world != nullptr && world->Transform != nullptr ? world->Transform->GetGameObject() : nullptr;
}

}  // namespace

BladeStormSkillComponent::~BladeStormSkillComponent() { Unregister(); }

// The flag lets the end of the channel, the release and the destructor all call this in turn; only
// a registered skill reaches the loop manager.
void BladeStormSkillComponent::Unregister() {
    if (_registered) GameLoopManager::UnregisterUpdate(this);
    _registered = false;
}

Platform::Transform* BladeStormSkillComponent::TargetTransform() const {
    Platform::GameObject* target = _currentTarget.Get();
    return target != nullptr ? &target->GetTransform() : nullptr;
}

void BladeStormSkillComponent::SubBake(const MultiplayerModelInfo*) {
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(BladeStormGfx.Gfx.Get(), 1);
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(BladeStormHitGfx.Gfx.Get(), 2);
    // The normal speed is read at bake, outside any channel, because SubStartSkillCast overwrites
    // it; SubEndSkillCast writes this value back.
    if (_movementSkillDataWrapper.MovementComponent != nullptr) _baseMoveSpeed = _movementSkillDataWrapper.MovementComponent->SpeedMultiplier;
    _baked = true;
}

void BladeStormSkillComponent::SubRelease() {
    Unregister();
    // The visuals are given back once for each bake, and a release without a bake gives back none.
    // The counts 1 and 2 must stay equal to those in SubBake.
    if (std::exchange(_baked, false)) {
        Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(BladeStormGfx.Gfx.Get(), 1);
        Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(BladeStormHitGfx.Gfx.Get(), 2);
    }
    _currentTarget = {};
}

void BladeStormSkillComponent::SubStartSkillCast() {
    Components::MovementComponent* movement = _movementSkillDataWrapper.MovementComponent;
    if (movement != nullptr) movement->SpeedMultiplier = MoveSpeedOnSkillCast;
    if (Platform::GameObject* spin = BladeStormGfx.Gfx.Get(); spin != nullptr && _casterTransform != nullptr && IEffectVisuals::Current != nullptr) {
        _activeGfxEffect = IEffectVisuals::Current->PlayAttached(*spin, *_casterTransform, attackSpeed);
    }
    _currentTarget = Platform::ObjectRef<Platform::GameObject>(WorldObjectOf(CurrentTarget()));
    if (!_registered) GameLoopManager::RegisterUpdate(this);
    // Setting the target to the present frame makes the first update plan at once. A channel begun
    // on frame 100 and updated on every frame plans on 100, 105, 110 and so on.
    _updatePathFrameTarget = GameLoopManager::FrameCount();
    if (movement != nullptr) {
        // The old walk is stopped before the mode changes, so the channel starts without a path.
        // Translate lasts until SubEndSkillCast returns the caster to RootMotion.
        MovementUtil::StopMovement(*movement);
        MovementUtil::ChangeBehaviour(*movement, Movement::MovementBehaviour::Translate);
    }
}

void BladeStormSkillComponent::OnUpdate() {
    const unsigned frame = GameLoopManager::FrameCount();
    if (frame < _updatePathFrameTarget) return;
    Platform::Transform* target = TargetTransform();
    Components::MovementComponent* movement = _movementSkillDataWrapper.MovementComponent;
    // A new path is asked for only while the target is beyond the attack range. Inside it no order
    // is given, and the next look still waits ReplanFrames frames.
    if (target != nullptr && _casterTransform != nullptr && movement != nullptr &&
        Platform::Vector3::Distance(_casterTransform->Position(), target->Position()) > BasicDefinition.Attack.Range) {
        MovementUtil::StartMovement(*movement, MultiplayerPositionUtil::GetPosition(_casterTransform->Position(), target->Position(),
                                                                                   BasicDefinition.Attack.Range, 1.0f,
                                                                                   BasicDefinition.Basic.PositionChooserType));
    }
    _updatePathFrameTarget = frame + ReplanFrames;
}

void BladeStormSkillComponent::ApplyTick() {
    IEntity* owner = Entity();
    auto* found = _targetSkillDataWrapper.UnitsInAreaResult.get();
    if (owner == nullptr || found == nullptr || _casterTransform == nullptr || _combatant == nullptr || _attribute == nullptr) return;
    const Platform::Vector3 at = _casterTransform->Position();
    // The result list is shared by the skill's searches, so it is emptied before the search and
    // again after the hits, leaving no units from this tick behind.
    found->Data.Clear();
    CombatUtil::GetEnemiesInArea(*owner, at, BasicDefinition.Attack.Radius, *found);
    // The spin keeps the authored multiplier rule: only the damage and its source are the cast's.
    DamageOptions hit = BasicDefinition.Attack.Options;
    hit.Damage = MultiplayerSkillUtil::HitOptions(BasicDefinition.Attack, *_attribute, at).Damage;
    hit.DamageSource = at;
    for (int i = 0; i < found->Data.Count; ++i) {
        auto* alive = found->Data[i]->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent);
        // A unit without a health component is skipped whole: no damage, no sound, no effect.
        if (alive == nullptr) continue;
        CombatUtil::DoDamage(*_combatant, *alive, hit);
        Gameplay::Sound::SoundUtil::PlaySound(*owner, BasicDefinition.Sounds(), 0, true, false);
        if (Platform::GameObject* gfx = BladeStormHitGfx.Gfx.Get(); gfx != nullptr && IEffectVisuals::Current != nullptr) {
            IEffectVisuals::Current->PlayAttached(*gfx, *_casterTransform, attackSpeed);
        }
    }
    found->Data.Clear();
    // Checked after the damage, since this very tick may have killed the target. A new one must
    // also replace _currentTarget, or OnUpdate would go on following the old object; if none is
    // found, the channel is cancelled.
    if (CurrentTarget() == nullptr) {
        if (FindTarget()) {
            _currentTarget = Platform::ObjectRef<Platform::GameObject>(WorldObjectOf(CurrentTarget()));
        } else {
            CancelCast();
        }
    }
}

void BladeStormSkillComponent::SubEndSkillCast() {
    if (Components::MovementComponent* movement = _movementSkillDataWrapper.MovementComponent) {
        movement->SpeedMultiplier = _baseMoveSpeed;
        MovementUtil::ChangeBehaviour(*movement, Movement::MovementBehaviour::RootMotion);
    }
    if (_activeGfxEffect != 0 && IEffectVisuals::Current != nullptr) IEffectVisuals::Current->Stop(_activeGfxEffect, false);
    // 0 stands for no running effect, so a second call does not stop the same handle again.
    _activeGfxEffect = 0;
    Unregister();
    _currentTarget = {};
}

}  // namespace Corvane::Multiplayer
