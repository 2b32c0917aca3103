/*
 * Plays a blink attack as a chain of callbacks: the attack's start stores where the target stands,
 * the cast's apply event opens the warm-up, and a timer ends it with the strike. The pending timer
 * handle is the state the steps share: while it is set, a second apply event is ignored and the
 * end of the animation leaves the cast open. The stealth flag records whether the unit still has
 * to be shown and put back on the grid, so each path out of the warm-up tests it first. Strike,
 * cancel and release all converge on the same clean-up.
 */
#include "units/npc/skills/RangedBlinkAttackComponent.h"

#include "core/pools/scene/ScenePool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/DummyUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/DummyReferenceType.h"
#include "units/core/entities/DummyReferencesComponent.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/entities/UnitComponent.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/movement/MovementManager.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/rules/IUnitPresentation.h"
#include "units/core/skills/SkillEventsIds.h"
#include "units/core/skills/SkillUtil.h"
#include "units/core/world/WorldManager.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

using Skills::SkillUtil;

// The old renderers, shadow and stealth flag are dropped before the owner check, so a failed
// set-up keeps nothing from an earlier use. A missing owner gives false whatever the base
// answered; otherwise the base's answer stands. The strike callback captures this object, which is
// why the copy constructor leaves it out and each copy makes its own here.
bool RangedBlinkAttackComponent::Setup() {
    const bool ready = NpcAttackSkill::Setup();
    IEntity* owner = Entity();
    _meshRenderers.clear();
    _shadow.Reset();
    _applicableEffectComponent = nullptr;
    _isInStealth = false;
    _explosionMethod = [this] { BlinkExplode(); };
    if (owner == nullptr) return false;
    _applicableEffectComponent = owner->GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent);
    if (_casterTransform != nullptr) {
        for (Platform::MeshRenderer* renderer : _casterTransform->GetGameObject()->GetComponentsInChildren<Platform::MeshRenderer>(true)) {
            _meshRenderers.emplace_back(renderer);
        }
    }
    if (auto* dummy = EntityUtil::GetDummy(*owner)) {
        _shadow = Platform::ObjectRef<Platform::Transform>(DummyUtil::GetReference(*dummy, DummyReferenceType::DummyShadow));
    }
    return ready;
}

void RangedBlinkAttackComponent::Release() {
    // A unit going away in its warm-up shows its model again but does not go back onto the world grid.
    if (_isInStealth) SetStealth(false, false);
    // Comes after the stealth is cleared: the clean-up in OnCastEnded then finds the flag false
    // and does not add the departing unit to the grid. The renderer and shadow references must
    // last until that point, as SetStealth works through them.
    NpcAttackSkill::Release();
    _meshRenderers.clear();
    _shadow.Reset();
    _applicableEffectComponent = nullptr;
    _explosionMethod = nullptr;
}

void RangedBlinkAttackComponent::Bake() {
    NpcAttackSkill::Bake();
    Pool::Scene::ScenePool::AddGFXToBeBaked(Definition.Strike.Gfx.Get(), 1);
}

// Copies the position once, at the start of the attack. Gauge, strike effect, landing and damage
// all use this copy, so a target that walks off during the cast or the warm-up does not drag the
// strike along.
void RangedBlinkAttackComponent::OnAttackStarted() {
    IEntity* target = _basicSkillDataWrapper.Combatant != nullptr ? CombatUtil::GetCurrentTarget(*_basicSkillDataWrapper.Combatant) : nullptr;
    auto* world = target != nullptr ? EntityUtil::GetWorld(*target) : nullptr;
    if (world != nullptr && world->Transform != nullptr) _targetPosition = world->Transform->Position();
}

void RangedBlinkAttackComponent::OnAnimationEvent(int eventId) {
    if (eventId == Skills::SkillEventsIds::OnSkillApply()) StartBlinking();
}

// With an apply event at 0.5 s, an animation of 1 s and a WarmUpTime of 2, the timer is still
// pending when the animation ends, so the cast stays open until BlinkExplode closes it at 2.5 s.
void RangedBlinkAttackComponent::OnAnimationEnded() {
    // The strike ends the cast; a cast animation that never reached its apply event ends it here.
    if (!IsBlinking()) EndSkillCast();
}

void RangedBlinkAttackComponent::SetStealth(bool hidden, bool onGrid) {
    _isInStealth = hidden;
    for (auto& renderer : _meshRenderers) {
        // The references are weak, so a renderer destroyed since set-up gives null here and is
        // passed over.
        if (Platform::Renderer* r = renderer.Get()) r->SetEnabled(!hidden);
    }
    if (Platform::Transform* shadow = _shadow.Get()) shadow->GetGameObject()->SetActive(!hidden);
    // With onGrid false only the visuals change. The grid calls must stay paired, one removal when
    // hiding and one addition when showing, which is why callers test _isInStealth before they
    // show the unit again.
    if (auto* world = onGrid ? _basicSkillDataWrapper.WorldEntity : nullptr) {
        if (hidden) {
            World::WorldManager::RemoveEntity(*world);
        } else {
            World::WorldManager::AddEntity(*world);
        }
    }
}

void RangedBlinkAttackComponent::SetShouldMove(bool value) {
    IEntity* owner = Entity();
    auto* movement = owner != nullptr ? owner->GetEntityComponent<Components::MovementComponent>(EntityComponentIds::MovementComponent) : nullptr;
    if (movement == nullptr) return;
    movement->ShouldMove = value;
    // The flag is written before the wake-up, so the movement manager already finds the new value.
    Movement::MovementManager::Wake(*movement);
}

void RangedBlinkAttackComponent::StartBlinking() {
    // A pending timer means a warm-up is running; starting another would overwrite its handle, and
    // the first strike could no longer be cancelled.
    if (IsBlinking() || _casterTransform == nullptr) return;
    if (Definition.WarmUpStealth) SetStealth(true, true);
    if (_applicableEffectComponent != nullptr) {
        ApplicableEffectManager::ApplyConstraintEffect(Entity(), *_applicableEffectComponent, Definition.WarmUpConstraints);
    }
    if (INpcPresentation::Current != nullptr && _basicSkillDataWrapper.Unit != nullptr) {
        // The gauge lasts as long as the timer below and has the strike's radius, so it is full
        // when the blow falls and outlines the ground that will be hit.
        INpcPresentation::Current->ShowFillingGauge(_basicSkillDataWrapper.Unit->GetTeam(), _targetPosition, Definition.WarmUpTime, Definition.Attack.Radius);
    }
    if (IUnitPresentation::Current != nullptr) {
        if (Platform::GameObject* gfx = Definition.Cast.Gfx.Get()) {
            IUnitPresentation::Current->PlayGfxAtPosition(*gfx, _casterTransform->Position(), _casterTransform->LocalScale());
        }
        if (Definition.Cast.HasSfx) IUnitPresentation::Current->PlaySound(Definition.Cast.Sfx, *_casterTransform);
    }
    // From here IsBlinking is true. The callback is empty once the skill is released, and then no
    // timer starts.
    if (_explosionMethod) _currentWaitForSeconds = Tasks::WaitForSecondsManager::WaitForSeconds(Definition.WarmUpTime, _explosionMethod);
    SetShouldMove(false);
}

void RangedBlinkAttackComponent::BlinkExplode() {
    // The timer has fired, so its handle is cleared first; IsBlinking is false for the rest of the
    // strike and for the clean-up that follows.
    _currentWaitForSeconds = {};
    if (_isInStealth) SetStealth(false, true);
    if (_casterTransform != nullptr && IUnitPresentation::Current != nullptr) {
        if (Platform::GameObject* gfx = Definition.Strike.Gfx.Get()) {
            IUnitPresentation::Current->PlayGfxAtPosition(*gfx, _targetPosition, _casterTransform->LocalScale());
        }
        if (Definition.Strike.HasSfx) IUnitPresentation::Current->PlaySound(Definition.Strike.Sfx, *_casterTransform);
    }
    SetShouldMove(true);
    if (_casterTransform != nullptr) _casterTransform->SetPosition(_targetPosition);
    // Damage is centred on the stored spot, not on the target: with an Attack.Radius of 3, a
    // target now 5 units from that spot is out of reach, while other enemies near it are hit.
    NpcSkillUtil::DamageAround(Definition.Attack, _basicSkillDataWrapper, _targetSkillDataWrapper, _targetPosition);
    if (_basicSkillDataWrapper.AnimationComponent != nullptr) {
        SkillUtil::PlayEventlessSkillAnimation(*_basicSkillDataWrapper.AnimationComponent, Definition.Strike.Animation, 1.0f);
    }
    EndSkillCast();
}

// Also runs after a completed strike. BlinkExplode has by then cleared both the stealth flag and
// the timer handle, so the unit is not added to the grid a second time.
void RangedBlinkAttackComponent::OnCastEnded() {
    // A cast ended during the warm-up: back where it stands, visible, free to move, no strike.
    if (_isInStealth) SetStealth(false, true);
    SetShouldMove(true);
    Tasks::WaitForSecondsManager::CancelInstance(_currentWaitForSeconds);
    _currentWaitForSeconds = {};
}

}  // namespace Corvane::Gameplay::Unit::Npc
