/*
 * Runs a ranged attack from target search to projectile impact. Cast picks a target and starts
 * following it; on arrival OnReachTarget stops the movement and plays the animation, whose apply
 * event launches the projectiles. These call back into CheckProjectileCollision, which leaves the
 * damage to the virtual Hit, so the area variant changes only targeting, effect speed and impact.
 * _casting spans the whole cast and _animating the part after arrival; the callbacks test them to
 * ignore late or repeated events. Setup must succeed before a cast can start.
 */
#include "pvp/skills/RangedSkillComponent.h"

#include <utility>
#include <vector>

#include "core/pools/scene/ScenePool.h"
#include "platform/animation/Animator.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "pvp/match/MultiplayerModelInfo.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/DamageInAreaWrapper.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/UnitComponent.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/core/skills/SkillEventsIds.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;
using Skills::SkillUtil;
using Npc::NpcSkillUtil;

bool RangedSkillComponent::Setup() {
    _canBeCanceled = true;
    IEntity* owner = Entity();
    if (owner == nullptr) return false;
    _projectileHolder = NpcSkillUtil::ProjectileHolder(*owner);
    _basicSkillDataWrapper = SkillUtil::SetupBasicSkillDataWrapper(
        *owner, [this](int id) { OnAnimationEvent(id); }, [this] { EndSkillCast(); },
        Gameplay::Callbacks::Action<Components::CombatantComponent*>(this, &RangedSkillComponent::OnTargetChange));
    // Movement gets two callbacks: one reports arrival, the other supplies the position to walk
    // to, computed from the current target when asked.
    NpcSkillUtil::SetupMovementSkillDataWrapper(_movementSkillDataWrapper, *owner,
                                                Gameplay::Callbacks::Action<>(this, &RangedSkillComponent::OnReachTarget),
                                                [this] { return GetBestPosition(); });
    _targetSkillDataWrapper = SkillUtil::SetupTargetSkillDataWrapper(TargetQueryCapacity);
    _casterTransform = _basicSkillDataWrapper.WorldEntity != nullptr ? _basicSkillDataWrapper.WorldEntity->Transform : nullptr;
    // Without a combatant, a caster component or an animation component the setup reports failure;
    // a missing world entity does not fail it, but Cast then returns early for lack of a
    // transform.
    return _basicSkillDataWrapper.Combatant != nullptr && _basicSkillDataWrapper.SkillCaster != nullptr &&
           _basicSkillDataWrapper.AnimationComponent != nullptr;
}

void RangedSkillComponent::Bake(const MultiplayerModelInfo* modelInfo) {
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(Definition.Cast.Gfx.Get(), 1);
    _baked = true;
    Npc::INpcProjectiles::BakeIfAny(Npc::NpcProjectileKind::Seeker, Definition.Projectile.Line.Get(), 1);
    Npc::INpcProjectiles::BakeIfAny(Npc::NpcProjectileKind::ArcSeeker, Definition.Projectile.Arc.Get(), 1);
    Npc::INpcProjectiles::PrepareIfAny(*this);
    if (modelInfo != nullptr) modelInfo->TakeSkillAnimation(Definition.Cast.Animation);
}

void RangedSkillComponent::Release() {
    // Comes first because ending a cast still uses the wrappers and the definition that are
    // released below.
    if (_casting) EndSkillCast();
    Npc::INpcProjectiles::ForgetIfAny(*this);
    // The exchange makes a second release skip this block, so pooled objects are given back once
    // per bake.
    if (std::exchange(_baked, false)) {
        Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(Definition.Cast.Gfx.Get(), 1);
        Npc::INpcProjectiles::RemoveIfAny(Npc::NpcProjectileKind::Seeker, Definition.Projectile.Line.Get(), 1);
        Npc::INpcProjectiles::RemoveIfAny(Npc::NpcProjectileKind::ArcSeeker, Definition.Projectile.Arc.Get(), 1);
    }
    SkillUtil::ReleaseBasicSkillDataWrapper(_basicSkillDataWrapper);
    SkillUtil::ReleaseTargetSkillDataWrapper(_targetSkillDataWrapper);
    NpcSkillUtil::ReleaseMovementSkillDataWrapper(_movementSkillDataWrapper);
    Definition.Release();
    _targetTransform.Reset();
    _projectileHolder = nullptr;
    _casterTransform = nullptr;
}

bool RangedSkillComponent::FindTarget(IEntity& owner, Components::CombatantComponent& combatant, Platform::Vector3 position) {
    return SkillUtil::FindTargetInRange(owner, combatant, position, Definition.Attack.Range);
}

bool RangedAreaSkillComponent::FindTarget(IEntity& owner, Components::CombatantComponent& combatant, Platform::Vector3 position) {
    // Takes the radius as well as the range, since the choice depends on how many enemies one
    // impact can cover.
    return SkillUtil::FindMostDamageableArea(owner, combatant, position, Definition.Attack.Range, Definition.Attack.Radius);
}

void RangedSkillComponent::Cast() {
    _canBeCanceled = true;
    IEntity* owner = Entity();
    auto* combatant = _basicSkillDataWrapper.Combatant;
    if (owner == nullptr || combatant == nullptr || _basicSkillDataWrapper.SkillCaster == nullptr || _casterTransform == nullptr) return;
    // Nothing has been changed yet apart from the cancel flag, so a search without result needs no
    // cleanup.
    if (!FindTarget(*owner, *combatant, _casterTransform->Position())) return;
    // Set before following starts, because OnReachTarget returns at once while _casting is false.
    _casting = true;
    _animating = false;
    SkillUtil::StartAttackSkillCast(*this, *_basicSkillDataWrapper.SkillCaster, *combatant, _basicSkillDataWrapper.OnTargetChangeDelegate);
    NpcSkillUtil::FollowTarget(_movementSkillDataWrapper);
}

Platform::Vector3 RangedSkillComponent::GetBestPosition() {
    IEntity* owner = Entity();
    IEntity* target = _basicSkillDataWrapper.Combatant != nullptr ? CombatUtil::GetCurrentTarget(*_basicSkillDataWrapper.Combatant) : nullptr;
    // Without a target the caster's own position is returned, so there is nowhere to walk to.
    if (owner == nullptr || target == nullptr) return _casterTransform != nullptr ? _casterTransform->Position() : Platform::Vector3{};
    return SkillUtil::GetBestPositionToCast(*owner, *target, Definition.Attack.Range, Definition.Attack.MinimumRange, Definition.Basic.PositionChooserType);
}

void RangedSkillComponent::OnReachTarget() {
    // _animating stops a second arrival report from restarting the animation and the cooldown
    // within one cast.
    if (!_casting || _animating) return;
    // From arrival until EndSkillCast the skill reports that it can't be cancelled; while still
    // walking it can be.
    _canBeCanceled = false;
    auto* combatant = _basicSkillDataWrapper.Combatant;
    // The combatant needs no check: _casting is set only after Cast found it non-null, and Release
    // ends the cast before releasing the wrapper.
    IEntity* target = CombatUtil::GetCurrentTarget(*combatant);
    // Fixes the aim for this cast: the apply event shoots at this transform without asking the
    // combatant again.
    _targetTransform = Platform::ObjectRef<Platform::Transform>(target != nullptr ? NpcSkillUtil::TransformToShootAt(*target) : nullptr);
    // One value serves both the animation and the cooldown, so the two are based on the same
    // speed.
    _attackSpeed = SafeAttackSpeed(
        NpcSkillUtil::GetAttackSpeed(_basicSkillDataWrapper.AttributeComponent, _basicSkillDataWrapper.Unit, _basicSkillDataWrapper.StatusComponent));
    NpcSkillUtil::StopFollowingTarget(_movementSkillDataWrapper);
    _animating = true;
    CountCast();
    SkillUtil::PlaySkillAnimation(_basicSkillDataWrapper, Definition.Cast.Animation, _attackSpeed);
    // Playing the animation can end the cast through the callbacks given in Setup. EndSkillCast
    // has then already cleaned up, and going on would start a cooldown for a finished cast.
    if (!_casting) return;
    if (_basicSkillDataWrapper.WorldEntity != nullptr) SkillUtil::LookAtTarget(*combatant, *_basicSkillDataWrapper.WorldEntity);
    // Until here a change of target ends the cast through OnTargetChange; from now on the
    // animation plays on and the shot can still be launched.
    SkillUtil::UnregisterFromTargetDeath(*combatant, _basicSkillDataWrapper.OnTargetChangeDelegate);
    SkillUtil::StartSkillCooldown(*_basicSkillDataWrapper.SkillCaster, _attackSpeed, *this);
}

void RangedSkillComponent::OnAnimationEvent(int eventId) {
    if (!_casting || _casterTransform == nullptr) return;
    if (eventId == Skills::SkillEventsIds::OnStartAnimation()) {
        Platform::GameObject* gfx = Definition.Cast.Gfx.Get();
        if (gfx != nullptr && Npc::INpcPresentation::Current != nullptr) {
            Npc::INpcPresentation::Current->PlayPooledGfxAt(*gfx, *_casterTransform, _casterTransform->LocalScale(), CastGfxSpeed());
        }
        return;
    }
    if (eventId != Skills::SkillEventsIds::OnSkillApply()) return;
    Platform::Transform* at = _targetTransform.Get();
    // An owner without a projectile holder shoots from its own transform.
    Platform::Transform* from = _projectileHolder != nullptr ? _projectileHolder : _casterTransform;
    if (at == nullptr || Npc::INpcProjectiles::Current == nullptr) return;
    const Platform::Vector3 scale = _casterTransform->LocalScale();
    // The two projectile kinds are tested independently: with both configured, one apply event
    // launches two homing shots, and each can score its own hit.
    if (Platform::GameObject* line = Definition.Projectile.Line.Get()) {
        Npc::INpcProjectiles::Current->LaunchHoming(Npc::NpcProjectileKind::Seeker, *line, *this, *at, from->Position(), scale);
    }
    if (Platform::GameObject* arc = Definition.Projectile.Arc.Get()) {
        Npc::INpcProjectiles::Current->LaunchHoming(Npc::NpcProjectileKind::ArcSeeker, *arc, *this, *at, from->Position(), scale);
    }
}

void RangedSkillComponent::EndSkillCast() {
    _canBeCanceled = true;
    if (!_casting) return;
    // Cleared before the calls below, so a callback that leads back here returns early instead of
    // cleaning up twice.
    _casting = false;
    _animating = false;
    SkillUtil::CancelBasicSkillDataWrapper(_basicSkillDataWrapper, 1.0f);
    NpcSkillUtil::CancelMovementSkillDataWrapper(_movementSkillDataWrapper);
    if (_basicSkillDataWrapper.SkillCaster != nullptr) SkillUtil::FinilizeSkillCast(*this, *_basicSkillDataWrapper.SkillCaster);
    // Dropping the target makes the next Cast search afresh.
    if (_basicSkillDataWrapper.Combatant != nullptr) CombatUtil::SetCurrentTarget(*_basicSkillDataWrapper.Combatant, nullptr);
}

bool RangedSkillComponent::CheckProjectileCollision(Npc::NpcProjectileKind, Platform::Vector3 projectilePosition) {
    if (_basicSkillDataWrapper.Combatant == nullptr || Entity() == nullptr) return false;
    // The definition's own damage, not scaled by the caster's attack.
    DamageOptions& stored = Definition.Attack.Options;
    // Rewritten at each check because the options are stored in the definition and reused, and the
    // source has to follow the projectile.
    stored.Damage = Definition.Attack.Damage;
    stored.DamageSource = projectilePosition;
    return Hit(stored, projectilePosition);
}

// Relies on CheckProjectileCollision having checked the combatant and the entity, which are
// dereferenced here unchecked.
bool RangedSkillComponent::Hit(DamageOptions& options, Platform::Vector3 projectilePosition) {
    options.DisableDamageMultiplier = true;
    auto* found = _targetSkillDataWrapper.UnitsInAreaResult.get();
    if (found == nullptr) return false;
    // Emptied first: a check that stops early must not leave its units for the next one to meet.
    found->Data.Clear();
    CombatUtil::GetEnemiesInArea(*Entity(), projectilePosition, Definition.Attack.Radius, *found);
    // Only the first listed unit is considered: if it can't take damage, the check returns false
    // and doesn't try the second.
    IEntity* first = found->Data.Count > 0 ? found->Data[0] : nullptr;
    // The pointer has been read, so the shared list can be emptied now and keeps no unit between
    // checks.
    found->Data.Clear();
    if (first == nullptr || (first->Flags() & EntityContraint::CanTakeDamage) == 0u) return false;
    auto* alive = first->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent);
    if (alive == nullptr) return false;
    CombatUtil::DoDamage(*_basicSkillDataWrapper.Combatant, *alive, options);
    return true;
}

bool RangedAreaSkillComponent::Hit(DamageOptions& options, Platform::Vector3 projectilePosition) {
    DamageInAreaWrapper area;
    area.Combatant = _basicSkillDataWrapper.Combatant;
    area.AreaCenter = projectilePosition;
    area.Radius = Definition.Attack.Radius;
    area.UnitsInAreaResult = _targetSkillDataWrapper.UnitsInAreaResult.get();
    // The result list is shared by successive checks, so units found earlier are removed before
    // the query.
    if (area.UnitsInAreaResult != nullptr) area.UnitsInAreaResult->Data.Clear();
    area.DamageOptions = options;
    // Set on the wrapper's own copy; the options passed in stay as they were, unlike in the
    // single-target Hit.
    area.DamageOptions.DisableDamageMultiplier = true;
    area.WorldEntity = _basicSkillDataWrapper.WorldEntity;
    return CombatUtil::DealDamageInRadius(area);
}

Skills::SkillPriority RangedSkillComponent::CalculatePriority(Components::SkillCasterComponent& caster) {
    return SkillUtil::GetDefaultPriority(caster, *this);
}

void RangedSkillComponent::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    data.SkillName = Name;
    data.Cooldown = Definition.Basic.Cooldown;
    data.InitialCooldown = InitialCooldown;
    data.Multiplier = Definition.Attack.Damage;
    // Assigns the list instead of appending, so filling the same data twice still leaves one
    // entry. The damage appears both here and as the multiplier.
    data.ActiveSkillAditionalInformation = {ActiveSkillEffect(SkillExtraInformation::DMGPERCENTAGE, Definition.Attack.Damage, POCO::Multiplayer::MinionStat::ATTACK)};
}

}  // namespace Corvane::Multiplayer
