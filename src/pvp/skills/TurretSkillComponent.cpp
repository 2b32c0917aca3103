/*
 * Turns a caster's model toward its target and launches line projectiles while the target stays in
 * range. Cast picks the target and joins the frame loop; OnUpdate aims and starts the animation of
 * each shot; the animation's events then fix the direction and launch the line, whose hits come
 * back through CheckLineCollision. The casting flag gates both the frame path and the animation
 * path, and EndSkillCast is the common way out. Setup has to fill the data wrappers and transforms
 * first, or Cast returns without doing anything.
 */
#include "pvp/skills/TurretSkillComponent.h"

#include <vector>

#include "core/loop/GameLoopManager.h"
#include "core/pools/scene/ScenePool.h"
#include "level/flow/projectiles/ProjectileUtil.h"
#include "level/presentation/sound/SoundUtil.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Time.h"
#include "platform/math/Quaternion.h"
#include "pvp/match/MultiplayerModelInfo.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "pvp/skills/MultiplayerSkillUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/DamageInAreaWrapper.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/core/skills/SkillEventsIds.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;
using Skills::SkillUtil;
using Gameplay::GameLoop::GameLoopManager;

// Of this class only the settings are copied. Transforms, flags and times keep their defaults, so
// a copy starts off the frame loop and needs its own Setup.
TurretSkillComponent::TurretSkillComponent(const TurretSkillComponent& other)
    : MultiplayerSkillComponent(other),
      IBakeableMultiplayerSkill(),
      IUpdatable(),
      INpcProjectileSkill(),
      BasicDefinition(other.BasicDefinition),
      Projectile(other.Projectile),
      ShotInterval(other.ShotInterval),
      OnHitGfx(other.OnHitGfx) {}

TurretSkillComponent::~TurretSkillComponent() {
    if (_registered) GameLoopManager::UnregisterUpdate(this);
}

// Without attributes the speed is 1. The result is a divisor in OnUpdate, which is why it goes
// through SafeAttackSpeed.
float TurretSkillComponent::CurrentAttackSpeed() const {
    auto* attributes = _basicSkillDataWrapper.AttributeComponent;
    return attributes != nullptr ? SafeAttackSpeed(CombatUtil::MultiplayerGetCurrentAttackSpeed(*attributes, _basicSkillDataWrapper.StatusComponent))
                                 : 1.0f;
}

bool TurretSkillComponent::Setup() {
    _canBeCanceled = true;
    IEntity* owner = Entity();
    if (owner == nullptr) return false;
    _projectileHolder = Npc::NpcSkillUtil::ProjectileHolder(*owner);
    _basicSkillDataWrapper = SkillUtil::SetupBasicSkillDataWrapper(
        *owner, [this](int id) { OnAnimationEvent(id); }, [] {},
        Gameplay::Callbacks::Action<Components::CombatantComponent*>(this, &TurretSkillComponent::OnTargetChange));
    _targetSkillDataWrapper = SkillUtil::SetupTargetSkillDataWrapper(TargetQueryCapacity);
    _casterTransform = _basicSkillDataWrapper.WorldEntity != nullptr ? _basicSkillDataWrapper.WorldEntity->Transform : nullptr;
    _rigTransform = Npc::NpcSkillUtil::ModelOf(*owner);
    // The model is what turns and what the range is measured from; without one the caster's own
    // transform does both.
    if (_rigTransform == nullptr) _rigTransform = _casterTransform;
    // Squared once, so OnUpdate can compare squared distances without a root: a range of 6 is kept
    // as 36. A range changed later takes effect at the next Setup.
    _attackRangeSqr = BasicDefinition.Attack.Range * BasicDefinition.Attack.Range;
    _attackSpeed = CurrentAttackSpeed();
    // Attributes and the world part are not required: without attributes the attack speed falls
    // back to 1, and without a caster transform Cast returns early.
    return _basicSkillDataWrapper.Combatant != nullptr && _basicSkillDataWrapper.SkillCaster != nullptr &&
           _basicSkillDataWrapper.AnimationComponent != nullptr;
}

void TurretSkillComponent::Bake(const MultiplayerModelInfo* modelInfo) {
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(BasicDefinition.Cast.Gfx.Get(), 1);
    Npc::INpcProjectiles::BakeIfAny(Npc::NpcProjectileKind::Line, Projectile.Get(), 1);
    Npc::INpcProjectiles::PrepareIfAny(*this);
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(OnHitGfx.Get(), 1);
    // Set before the early returns below, so Release gives the pool entries back even when no
    // animation is picked.
    _baked = true;
    // One cast animation, drawn here from the shared generator, takes its clip from the model.
    auto& animations = BasicDefinition.Cast.Animations;
    if (animations.empty()) return;
    // Drawn for its side effect: GetLastSkillIndex then tells which entry was picked.
    BasicDefinition.Cast.GetRandomAnimation();
    const auto picked = static_cast<std::size_t>(BasicDefinition.Cast.GetLastSkillIndex());
    // A negative index became a huge unsigned number in the conversion above, so this one
    // comparison rejects it too.
    if (picked >= animations.size() || modelInfo == nullptr) return;
    modelInfo->TakeSkillAnimation(animations[picked]);
}

void TurretSkillComponent::Release() {
    // Off the frame loop and out of the timeline first, then no flight reaches it either.
    EndSkillCast();
    Npc::INpcProjectiles::ForgetIfAny(*this);
    // What the bake added to the scene's pools goes back with the copy that added it.
    if (_baked) {
        Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(BasicDefinition.Cast.Gfx.Get(), 1);
        Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(OnHitGfx.Get(), 1);
        _baked = false;
    }
    // The wrappers go after EndSkillCast, which still needs the skill caster and the combatant in
    // them to finish the cast.
    SkillUtil::ReleaseBasicSkillDataWrapper(_basicSkillDataWrapper);
    SkillUtil::ReleaseTargetSkillDataWrapper(_targetSkillDataWrapper);
    _projectileHolder = nullptr;
    _rigTransform = nullptr;
    _casterTransform = nullptr;
}

void TurretSkillComponent::Cast() {
    _canBeCanceled = true;
    IEntity* owner = Entity();
    auto* combatant = _basicSkillDataWrapper.Combatant;
    if (owner == nullptr || combatant == nullptr || _basicSkillDataWrapper.SkillCaster == nullptr || _casterTransform == nullptr) return;
    // With no target in range the cast stops here, before the casting flag and the registration,
    // so there is nothing to undo.
    if (!SkillUtil::FindNearestTarget(*owner, *combatant, _casterTransform->Position(), BasicDefinition.Attack.Range)) return;
    _casting = true;
    SkillUtil::StartAttackSkillCast(*this, *_basicSkillDataWrapper.SkillCaster, *combatant, _basicSkillDataWrapper.OnTargetChangeDelegate);
    // Once: a cast while registered would put the turret on the frame loop twice.
    if (!_registered) GameLoopManager::RegisterUpdate(this);
    IEntity* target = CombatUtil::GetCurrentTarget(*combatant);
    auto* world = target != nullptr ? target->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent) : nullptr;
    // A target without a world part leaves this reference empty, and the next OnUpdate ends the
    // cast.
    _targetTransform = Platform::ObjectRef<Platform::Transform>(world != nullptr ? world->Transform : nullptr);
    // OnUpdate asks for a time strictly later than this, so the first shot waits for no interval,
    // only for the clock to move on and the aim to be right.
    _nextShotTime = Platform::Time::time();
}

void TurretSkillComponent::OnUpdate() {
    if (!_casting) return;
    Platform::Transform* target = _targetTransform.Get();
    // The weak reference gives null once the target's transform is gone.
    if (target == nullptr || _rigTransform == nullptr) {
        EndSkillCast();
        return;
    }
    const Platform::Vector3 d = target->Position() - _rigTransform->Position();
    // The edge counts as outside: with a range of 6, a squared distance of 36 already ends the
    // cast.
    if (d.sqrMagnitude() >= _attackRangeSqr) {
        EndSkillCast();
        return;
    }
    const Platform::Vector3 aim = d.normalized();
    // Each frame blends 20 percent of the aim into the current direction, so the turn slows down
    // as the model comes round.
    const Platform::Vector3 forward = Platform::Vector3::Lerp(_rigTransform->Forward(), aim, TurnFactor);
    if (forward.sqrMagnitude() > 0.0f) _rigTransform->SetRotation(Platform::Quaternion::LookRotation(forward));
    // A shot needs both: its time has passed, and the model points within about 8 degrees of the
    // target (the angle whose cosine is 0.99). Turning goes on in the frames between shots.
    if (Platform::Time::time() <= _nextShotTime || Platform::Vector3::Dot(_rigTransform->Forward(), aim) < AimedDot) return;
    // From the first shot on the skill reports that it can't be cancelled, until EndSkillCast or a
    // new Cast resets this.
    _canBeCanceled = false;
    // Read again for each shot, so a speed change during the cast reaches the next one. The
    // animation, the cooldown and the rhythm below share this value.
    _attackSpeed = CurrentAttackSpeed();
    if (!BasicDefinition.Cast.Animations.empty()) {
        SkillUtil::PlaySkillAnimation(_basicSkillDataWrapper, BasicDefinition.Cast.GetRandomAnimation(), _attackSpeed);
        CountCast();
    }
    SkillUtil::StartSkillCooldown(*_basicSkillDataWrapper.SkillCaster, _attackSpeed, *this);
    // An interval of 1.5 at attack speed 2 gives 0.75 seconds. It counts from this shot and not
    // from when the shot was due, so time lost in turning is not made up by a burst.
    _nextShotTime = Platform::Time::time() + ShotInterval / _attackSpeed;
    if (Entity() != nullptr) Gameplay::Sound::SoundUtil::PlaySound(*Entity(), BasicDefinition.Sounds(), 0, false, false);
}

void TurretSkillComponent::OnAnimationEvent(int eventId) {
    // An event that arrives after the end of the cast is dropped. The flag also covers the
    // combatant used below, since Cast sets it only after checking that pointer.
    if (!_casting || _casterTransform == nullptr) return;
    Platform::Transform* from = _projectileHolder != nullptr ? _projectileHolder : _casterTransform;
    if (eventId == Skills::SkillEventsIds::OnStartAnimation()) {
        Platform::GameObject* gfx = BasicDefinition.Cast.Gfx.Get();
        if (gfx != nullptr && Npc::INpcPresentation::Current != nullptr) {
            Npc::INpcPresentation::Current->PlayPooledGfxAt(*gfx, *from, _casterTransform->LocalScale(), _attackSpeed);
        }
        IEntity* target = CombatUtil::GetCurrentTarget(*_basicSkillDataWrapper.Combatant);
        Platform::Transform* at = target != nullptr ? Npc::NpcSkillUtil::TransformToShootAt(*target) : nullptr;
        // The direction is fixed when the animation starts and used when the apply event comes, so
        // a target that moves in between is not followed. With nothing to shoot at, the direction
        // of the shot before stays.
        if (at != nullptr) _dir = Gameplay::Level::ProjectileUtil::GetDirectionToShotTowards(_casterTransform->Position(), *at);
        return;
    }
    if (eventId == Skills::SkillEventsIds::OnSkillApply()) {
        Platform::GameObject* line = Projectile.Get();
        if (line == nullptr || Npc::INpcProjectiles::Current == nullptr) return;
        Npc::INpcProjectiles::Current->LaunchLine(*line, *this, from->Position(), _dir, BasicDefinition.Attack.Range, _casterTransform->LocalScale());
    }
}

// This skill launches only lines, whose hits go through CheckLineCollision.
bool TurretSkillComponent::CheckProjectileCollision(Npc::NpcProjectileKind, Platform::Vector3) { return false; }

// Deals damage around the line's present position. The record of units hit belongs to the caller
// and is only handed on, so this class keeps none of its own and several lines can be in flight at
// once.
bool TurretSkillComponent::CheckLineCollision(Platform::Vector3 projectilePosition, Gameplay::Collections::CVHash& hitByThisLine) {
    if (_basicSkillDataWrapper.Combatant == nullptr || _basicSkillDataWrapper.AttributeComponent == nullptr) return false;
    DamageInAreaWrapper area;
    area.Combatant = _basicSkillDataWrapper.Combatant;
    area.AreaCenter = projectilePosition;
    area.Radius = BasicDefinition.Attack.Radius;
    area.UnitsInAreaResult = _targetSkillDataWrapper.UnitsInAreaResult.get();
    area.DamageOptions = MultiplayerSkillUtil::HitOptions(BasicDefinition.Attack, *_basicSkillDataWrapper.AttributeComponent, projectilePosition);
    area.WorldEntity = _basicSkillDataWrapper.WorldEntity;
    return CombatUtil::DealDamageInRadiusExcept(area, hitByThisLine, OnHitGfx.Get(), _attackSpeed);
}

// Can be called at any time and more than once: the cancel flag, the target and the registration
// are reset on each call, the rest runs only for a cast under way. The casting flag is cleared
// before the calls that follow, so if one of them leads back here through OnTargetChange, the
// second entry returns early.
void TurretSkillComponent::EndSkillCast() {
    _canBeCanceled = true;
    _targetTransform.Reset();
    if (_registered) GameLoopManager::UnregisterUpdate(this);
    if (!_casting) return;
    _casting = false;
    SkillUtil::CancelBasicSkillDataWrapper(_basicSkillDataWrapper, _attackSpeed);
    if (_basicSkillDataWrapper.SkillCaster != nullptr) SkillUtil::FinilizeSkillCast(*this, *_basicSkillDataWrapper.SkillCaster);
    if (_basicSkillDataWrapper.Combatant != nullptr) CombatUtil::SetCurrentTarget(*_basicSkillDataWrapper.Combatant, nullptr);
}

Skills::SkillPriority TurretSkillComponent::CalculatePriority(Components::SkillCasterComponent& caster) { return SkillUtil::GetDefaultPriority(caster, *this); }

void TurretSkillComponent::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    data.SkillName = Name;
    data.Cooldown = BasicDefinition.Basic.Cooldown;
    data.InitialCooldown = InitialCooldown;
    data.Multiplier = BasicDefinition.Attack.Damage;
    // Emptied so that a record filled before doesn't keep rows of another skill.
    data.ActiveSkillAditionalInformation.clear();
}

}  // namespace Corvane::Multiplayer
