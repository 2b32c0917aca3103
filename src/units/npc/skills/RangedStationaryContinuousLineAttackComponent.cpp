#include "units/npc/skills/RangedStationaryContinuousLineAttackComponent.h"

#include "core/loop/GameLoopManager.h"
#include "core/pools/scene/ScenePool.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/skills/SkillAnimationManager.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/core/skills/SkillEventsIds.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

using Skills::SkillUtil;

bool RangedStationaryContinuousLineAttackComponent::Setup() {
    const bool ready = NpcAttackSkill::Setup();
    IEntity* owner = Entity();
    _projectileHolder = owner != nullptr ? NpcSkillUtil::ProjectileHolder(*owner) : nullptr;
    _rigTransform = owner != nullptr ? NpcSkillUtil::ModelOf(*owner) : nullptr;
    _attackRangeSqr = Definition.Attack.Range * Definition.Attack.Range;
    // A shooter placed in the scene is never baked, and one set up again after its release has had
    // its launch record retired: the record is made here, so its first shot makes none.
    if (ready) INpcProjectiles::PrepareIfAny(*this);
    _shotTimelines.assign(_shotTimelines.size(), 0);
    return ready;
}

void RangedStationaryContinuousLineAttackComponent::Release() {
    INpcProjectiles::ForgetIfAny(*this);
    // Before the base drops the unit: the timelines are cancelled in the caster's name.
    CancelShotTimelines();
    NpcAttackSkill::Release();
    // A cast that never started still leaves the loop.
    if (_registeredOnUpdate) GameLoop::GameLoopManager::UnregisterUpdate(this);
    _projectileHolder = nullptr;
    _rigTransform = nullptr;
    _targetTransform.Reset();
}

int RangedStationaryContinuousLineAttackComponent::LinesInFlight(float range, float lineSpeed, float shotInterval) {
    if (range <= 0.0f || lineSpeed <= 0.0f || shotInterval <= 0.0f) return 1;
    return Platform::Mathf::FloorToInt(range / lineSpeed / shotInterval) + 1;
}

void RangedStationaryContinuousLineAttackComponent::Bake() {
    Pool::Scene::ScenePool::AddGFXToBeBaked(Definition.Cast.Gfx.Get(), 1);
    // A line flies the whole range, and the next leaves an interval later: with one line baked, the
    // pool grew in the fight each time another left before the first had landed.
    Platform::GameObject* line = Definition.LineProjectile.Get();
    const float speed = line != nullptr && INpcProjectiles::Current != nullptr ? INpcProjectiles::Current->LineSpeed(*line) : 0.0f;
    INpcProjectiles::BakeIfAny(NpcProjectileKind::Line, line, LinesInFlight(Definition.Attack.Range, speed, Definition.ShotInterval));
    // Its first shot finds what the launch keeps for it already made.
    INpcProjectiles::PrepareIfAny(*this);
}

void RangedStationaryContinuousLineAttackComponent::Cast() {
    SetCanBeCanceled(true);
    IEntity* owner = Entity();
    auto* combatant = _basicSkillDataWrapper.Combatant;
    if (owner == nullptr || combatant == nullptr || _casterTransform == nullptr || _basicSkillDataWrapper.SkillCaster == nullptr) return;
    // The attack's own range, not the unit's.
    if (!SkillUtil::FindNearestTarget(*owner, *combatant, _casterTransform->Position(), Definition.Attack.Range)) return;
    IEntity* target = CombatUtil::GetCurrentTarget(*combatant);
    auto* world = target != nullptr ? target->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent) : nullptr;
    BeginAttackCast();
    if (!_registeredOnUpdate) GameLoop::GameLoopManager::RegisterUpdate(this);
    _targetTransform = Platform::ObjectRef<Platform::Transform>(world != nullptr ? world->Transform : nullptr);
    _nextShotTime = Platform::Time::time();
}

void RangedStationaryContinuousLineAttackComponent::OnUpdate() {
    Platform::Transform* target = _targetTransform.Get();
    Platform::Transform* rig = _rigTransform;
    if (target == nullptr || rig == nullptr) {
        EndSkillCast();
        return;
    }
    const Platform::Vector3 d = target->Position() - rig->Position();
    if (d.sqrMagnitude() >= _attackRangeSqr) {
        EndSkillCast();
        return;
    }
    // A target standing inside the model leaves the aim as it is.
    if (d.sqrMagnitude() <= 0.0f) return;
    const Platform::Vector3 towards = d.normalized();
    // Straight behind, the turn starts towards the model's right (a share of the opposite direction never moves it).
    MovementUtil::TurnTowards(*rig, towards, TurnShare);
    const float now = Platform::Time::time();
    // The interval alone spaces the shots: a shorter interval than the clip starts the next shot over
    // the last one's clip.
    if (now > _nextShotTime && Platform::Vector3::Dot(rig->Forward(), towards) >= FacingDot) Shoot(now);
}

void RangedStationaryContinuousLineAttackComponent::Shoot(float now) {
    SetCanBeCanceled(false);
    SetAttackSpeed();
    StartShotTimeline();
    if (_basicSkillDataWrapper.SkillCaster != nullptr) SkillUtil::StartSkillCooldown(*_basicSkillDataWrapper.SkillCaster, AttackSpeed(), *this);
    const float speed = AttackSpeed() > 0.0f ? AttackSpeed() : 1.0f;
    _nextShotTime = now + Definition.ShotInterval / speed;
}

void RangedStationaryContinuousLineAttackComponent::StartShotTimeline() {
    Skills::BasicSkillDataWrapper& wrapper = _basicSkillDataWrapper;
    const Skills::SkillAnimation& animation = Definition.Cast.Animation;
    if (wrapper.AnimationComponent != nullptr) SkillUtil::PlayEventlessSkillAnimation(*wrapper.AnimationComponent, animation, AttackSpeed());
    IEntity* caster = wrapper.Combatant != nullptr ? wrapper.Combatant->Entity() : nullptr;
    if (caster == nullptr) return;
    std::size_t place = 0;
    while (place < _shotTimelines.size() && _shotTimelines[place] > 0) ++place;
    if (place == _shotTimelines.size()) _shotTimelines.push_back(0);
    const int id = Skills::SkillAnimationManager::ExecuteSkillAnimation(
        *caster, animation, AttackSpeed(), [this](int eventId) { OnAnimationEvent(eventId); },
        [this, place] { _shotTimelines[place] = 0; });
    _shotTimelines[place] = id;
    // The end of the cast cancels the last shot through the wrapper, as for every attack.
    wrapper.AnimationExecutionId = id;
}

void RangedStationaryContinuousLineAttackComponent::CancelShotTimelines() {
    IEntity* caster = _basicSkillDataWrapper.Combatant != nullptr ? _basicSkillDataWrapper.Combatant->Entity() : nullptr;
    for (int& id : _shotTimelines) {
        if (id > 0 && caster != nullptr) Skills::SkillAnimationManager::CancelSkillAnimation(*caster, id);
        id = 0;
    }
}

void RangedStationaryContinuousLineAttackComponent::OnAnimationEvent(int eventId) {
    NpcAttackSkill::OnAnimationEvent(eventId);
    if (eventId != Skills::SkillEventsIds::OnStartAnimation() || _casterTransform == nullptr) return;
    const Platform::Vector3 from = _casterTransform->Position();
    IEntity* target = _basicSkillDataWrapper.Combatant != nullptr ? CombatUtil::GetCurrentTarget(*_basicSkillDataWrapper.Combatant) : nullptr;
    Platform::Transform* aim = target != nullptr ? NpcSkillUtil::TransformToShootAt(*target) : nullptr;
    Platform::Vector3 direction = aim != nullptr ? aim->Position() - from : Platform::Vector3{};
    direction.y = 0.0f;
    // No aim on the ground (a target on the turret): the shot goes where the turret faces.
    if (direction.sqrMagnitude() <= 0.0f) {
        direction = _rigTransform != nullptr ? _rigTransform->Forward() : _casterTransform->Forward();
        direction.y = 0.0f;
    }
    _dir = direction.sqrMagnitude() > 0.0f ? direction.normalized() : Platform::Vector3::forward;
}

void RangedStationaryContinuousLineAttackComponent::OnApply() {
    Platform::GameObject* line = Definition.LineProjectile.Get();
    if (line == nullptr || _projectileHolder == nullptr || _casterTransform == nullptr || INpcProjectiles::Current == nullptr) return;
    _lastLineHits.Clear();
    INpcProjectiles::Current->LaunchLine(*line, *this, _projectileHolder->Position(), _dir, Definition.Attack.Range, _casterTransform->LocalScale());
}

bool RangedStationaryContinuousLineAttackComponent::CheckProjectileCollision(NpcProjectileKind, Platform::Vector3 projectilePosition) {
    return CheckLineCollision(projectilePosition, _lastLineHits);
}

bool RangedStationaryContinuousLineAttackComponent::CheckLineCollision(Platform::Vector3 projectilePosition, Collections::CVHash& hitByThisLine) {
    return NpcSkillUtil::DamageAroundExcept(Definition.Attack, _basicSkillDataWrapper, _targetSkillDataWrapper, projectilePosition, hitByThisLine);
}

void RangedStationaryContinuousLineAttackComponent::OnCastEnded() {
    _targetTransform.Reset();
    // The wrapper's cancel that follows ends the last shot without its end: its place is freed here.
    const int last = _basicSkillDataWrapper.AnimationExecutionId;
    for (int& id : _shotTimelines) {
        if (id > 0 && id == last) id = 0;
    }
    if (_registeredOnUpdate) GameLoop::GameLoopManager::UnregisterUpdate(this);
}

}  // namespace Corvane::Gameplay::Unit::Npc
