/*
 * Throws a homing projectile and steers it by moving the point it homes on. SubSetup makes that
 * point and the line's end point, so it must run before Apply, which launches the hook and joins
 * the frame loop. From then on OnUpdate moves the aim and notices a hook that has gone, while
 * CheckProjectileCollision receives the hook's position, draws the line, tests the reach and
 * decides when the flight is over. _hookIsGoing tells the way out from the way back, _flying
 * whether there is a flight at all, and EndHook closes it.
 */
#include "pvp/skills/HookshotSkillComponent.h"

#include "core/loop/GameLoopManager.h"
#include "core/pools/scene/ScenePool.h"
#include "level/presentation/sound/SoundUtil.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "pvp/skills/MultiplayerSkillUtil.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;
using Gameplay::GameLoop::GameLoopManager;
using Npc::NpcSkillUtil;

namespace {
Platform::GameObject* MakePoint(const char* name) {
    Platform::GameObject* point = Platform::GameObject::Create(name);
    return point;
}
// Clearing the reference makes a second call harmless, as when the destructor follows a release.
void DestroyPoint(Platform::ObjectRef<Platform::GameObject>& point) {
    if (Platform::GameObject* object = point.Get()) Platform::Object::Destroy(object);
    point = {};
}
}  // namespace

HookshotSkillComponent::~HookshotSkillComponent() {
    // The frame loop was given this object itself, so it must let go before the object is
    // destroyed.
    Unregister();
    DestroyPoint(_aim);
    DestroyPoint(_tip);
}

void HookshotSkillComponent::Unregister() {
    if (_registered) GameLoopManager::UnregisterUpdate(this);
    _registered = false;
}

void HookshotSkillComponent::SubSetup() {
    _projectileHolder = Entity() != nullptr ? NpcSkillUtil::ProjectileHolder(*Entity()) : nullptr;
    // A repeated setup keeps the points it has; after a release they are made anew.
    if (_aim.Get() == nullptr) _aim = Platform::ObjectRef<Platform::GameObject>(MakePoint("HookAim"));
    if (_tip.Get() == nullptr) _tip = Platform::ObjectRef<Platform::GameObject>(MakePoint("HookTip"));
}

void HookshotSkillComponent::SubBake(const MultiplayerModelInfo*) {
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(EffectGfx.Get(), 1);
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(HookLine.Get(), 1);
    Npc::INpcProjectiles::BakeIfAny(Npc::NpcProjectileKind::Seeker, HookProjectile.Get(), 1);
    Npc::INpcProjectiles::PrepareIfAny(*this);
    _baked = true;
}

void HookshotSkillComponent::SubRelease() {
    // Stops the line and the updates before the points they use are destroyed below.
    EndHook();
    Npc::INpcProjectiles::ForgetIfAny(*this);
    if (_baked) {
        Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(EffectGfx.Get(), 1);
        Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(HookLine.Get(), 1);
    }
    _baked = false;
    DestroyPoint(_aim);
    DestroyPoint(_tip);
    _currentTarget = {};
    _targetTransform = {};
    _projectileHolder = nullptr;
}

void HookshotSkillComponent::SubStartSkillCast() {
    _hookIsGoing = true;
    _hasSfxFadedOut = false;
    auto* target = dynamic_cast<Gameplay::Unit::Entity*>(CurrentTarget());
    if (target == nullptr) {
        _currentTarget = {};
        _targetTransform = {};
        EndSkillCast();
        return;
    }
    _currentTarget = Platform::ObjectRef<Gameplay::Unit::Entity>(target);
    _targetTransform = Platform::ObjectRef<Platform::Transform>(NpcSkillUtil::TorsoOf(*target));
}

void HookshotSkillComponent::Apply() {
    Platform::GameObject* hook = HookProjectile.Get();
    Platform::GameObject* aim = _aim.Get();
    Platform::Transform* from = _projectileHolder != nullptr ? _projectileHolder : _casterTransform;
    // Everything is checked before EndHook below, so a throw that cannot happen leaves a hook
    // already in flight alone.
    if (_currentTarget.Get() == nullptr || _targetTransform.Get() == nullptr || hook == nullptr || aim == nullptr || from == nullptr ||
        _casterTransform == nullptr || Npc::INpcProjectiles::Current == nullptr) {
        return;
    }
    // A new throw takes the hook state over: the earlier hook's line ends.
    EndHook();
    // Set again although the cast start did so: an earlier hook still flying may have turned back
    // since and changed both flags.
    _hookIsGoing = true;
    _hasSfxFadedOut = false;
    // Moved before the launch, because the last flight may have left the aim at the caster.
    aim->GetTransform().SetPosition(_targetTransform.Get()->Position());
    // A refused launch needs no cleanup: EndHook has already cleared _flying and left the frame
    // loop.
    if (!Npc::INpcProjectiles::Current->LaunchHoming(Npc::NpcProjectileKind::Seeker, *hook, *this, aim->GetTransform(), from->Position(),
                                                     _casterTransform->LocalScale())) {
        return;
    }
    _flying = true;
    // Counts the launch as a check; with the frame of an older flight, OnUpdate would end the new
    // hook at once.
    _lastCheckFrame = GameLoopManager::FrameCount();
    if (Platform::GameObject* tip = _tip.Get()) tip->GetTransform().SetPosition(from->Position());
    if (!_registered) GameLoopManager::RegisterUpdate(this);
}

void HookshotSkillComponent::OnUpdate() {
    if (!_flying) {
        Unregister();
        return;
    }
    // The service ends a hook on its own rules too (time to live, arrival): once it stops asking, the
    // hook has gone and its line goes with it.
    if (GameLoopManager::FrameCount() > _lastCheckFrame + 2u) {
        // With the last check at frame 100, frames 101 and 102 are tolerated and frame 103 ends
        // the hook.
        EndHook();
        return;
    }
    Platform::GameObject* aim = _aim.Get();
    if (aim == nullptr) return;
    if (_hookIsGoing) {
        // If the torso is gone the aim stays at its last position until the next check turns the
        // hook back.
        if (Platform::Transform* at = _targetTransform.Get()) aim->GetTransform().SetPosition(at->Position());
    } else if (_casterTransform != nullptr) {
        aim->GetTransform().SetPosition(_casterTransform->Position());
    }
}

// Returns true when the hook is finished and false while it should fly on. A flight already closed
// by EndHook also answers true.
bool HookshotSkillComponent::CheckProjectileCollision(Npc::NpcProjectileKind, Platform::Vector3 hookAt) {
    IEntity* owner = Entity();
    if (owner == nullptr || _casterTransform == nullptr || !_flying) return true;
    _lastCheckFrame = GameLoopManager::FrameCount();
    Platform::GameObject* tip = _tip.Get();
    if (tip != nullptr) tip->GetTransform().SetPosition(hookAt);
    if (tip != nullptr) _line.Play(HookLine.Get(), StartWidth, EndWidth, _projectileHolder, tip->GetTransform(), *_casterTransform);
    auto* found = _targetSkillDataWrapper.UnitsInAreaResult.get();
    if (found != nullptr) found->Data.Clear();
    Gameplay::Unit::Entity* target = _currentTarget.Get();
    // A target lost on the way out is not grabbed; the same call then goes on to the return part
    // below.
    if (_hookIsGoing && (target == nullptr || AliveUtil::IsDead(*target))) TurnBack();
    if (_hookIsGoing) {
        if (found == nullptr || target == nullptr) return false;
        // The search is centred on the hook, and only the recorded target counts: other enemies
        // within GrabRadius do not stop it.
        CombatUtil::GetEnemiesInArea(*owner, hookAt, GrabRadius, *found);
        bool inReach = false;
        for (int i = 0; i < found->Data.Count; ++i) inReach = inReach || found->Data[i] == target;
        found->Data.Clear();
        if (!inReach) return false;
        Grab(*target, hookAt);
        return false;
    }
    // Fades the cast sound once, at the first check on the way back, and not at every later one.
    if (!_hasSfxFadedOut) {
        Gameplay::Sound::SoundUtil::FadeOutSound(BasicDefinition.Sounds(), Sound::MultiplayerSoundType::ON_SKILL_CAST, SoundFadeSeconds);
        _hasSfxFadedOut = true;
    }
    // With a ReturnDistance of 2.5, a hook 2.4 away ends here, while one at exactly 2.5 flies on.
    if (Platform::Vector3::Distance(hookAt, _casterTransform->Position()) < ReturnDistance) {
        EndHook();
        return true;
    }
    return false;
}

void HookshotSkillComponent::TurnBack() {
    _hookIsGoing = false;
    // Moves the aim at once instead of leaving it on the target until the next OnUpdate.
    if (Platform::GameObject* aim = _aim.Get(); aim != nullptr && _casterTransform != nullptr) aim->GetTransform().SetPosition(_casterTransform->Position());
}

void HookshotSkillComponent::Grab(Gameplay::Unit::Entity& target, Platform::Vector3 hookAt) {
    // Comes first so that later checks skip the reach test: one hook hits and pulls once.
    TurnBack();
    auto* alive = target.GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent);
    // A Damage of 0 skips the hit, but the target is still pulled.
    if (BasicDefinition.Attack.Damage > 0.0f && alive != nullptr && !AliveUtil::IsDead(target) && _combatant != nullptr && _attribute != nullptr) {
        CombatUtil::DoDamage(*_combatant, *alive, MultiplayerSkillUtil::HitOptions(BasicDefinition.Attack, *_attribute, hookAt));
    }
    if (Platform::GameObject* tip = _tip.Get()) {
        if (Platform::Transform* torso = NpcSkillUtil::TorsoOf(target)) tip->GetTransform().SetPosition(torso->Position());
    }
    // A grab that killed its target slides nothing and puts no status on it.
    if (AliveUtil::IsDead(target)) return;
    auto* world = target.GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
    if (world == nullptr || world->Transform == nullptr) return;
    const Platform::Vector3 caster = _casterTransform->Position();
    Platform::Vector3 toward = world->Transform->Position() - caster;
    // A target standing exactly on the caster has no direction; the zero vector is kept and the
    // slide ends at the caster.
    if (toward.sqrMagnitude() > 0.0f) toward = toward.normalized();
    // Caster at (0, 0, 0), target at (6, 0, 8) and TargetDistance 5 give the direction (0.6, 0,
    // 0.8) and the end (3, 0, 4). A target nearer than TargetDistance is moved outward.
    const Platform::Vector3 end = caster + toward * TargetDistance;
    // The flag decides on the status alone; the slide below happens either way.
    if (target.HasFlag(EntityContraint::CanBeStunned)) {
        if (auto* effects = target.GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent)) {
            ApplicableEffectManager::ApplyStatusEffect(Entity(), *effects, EffectToApply);
        }
    }
    Platform::Tweening::TransformTweens::Move(world->Transform, end, SlideSeconds);
}

// May be called with no hook in flight, as Apply and SubRelease do.
void HookshotSkillComponent::EndHook() {
    _flying = false;
    _line.Stop();
    Unregister();
}

void HookshotSkillComponent::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    DefaultSkillBase::FillActiveSkillGameData(data);
    data.ActiveSkillAditionalInformation.push_back(ActiveSkillEffect(SkillExtraInformation::DURATION, EffectToApply.Duration, POCO::Multiplayer::MinionStat::ATTACK));
}

}  // namespace Corvane::Multiplayer
