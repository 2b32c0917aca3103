/*
 * Runs a skill whose hits come from its own timers instead of animation events. A cast first
 * follows the target; on arrival it plays the animation, starts the cooldown and launches a chain
 * of ticks, each scheduling the next until the quantity is reached. _casting spans the cast and
 * _ticksActive only its ticking part, and they are tested again after the hooks because a derived
 * skill may end the cast inside one. EndSkillCast clears both and undoes what the start set up.
 */
#include "pvp/skills/TickableSkillBase.h"

#include "level/presentation/sound/SoundUtil.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "pvp/match/MultiplayerModelInfo.h"
#include "pvp/match/MultiplayerPositionUtil.h"
#include "pvp/skills/MultiplayerSkillUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/AnimationComponent.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;
using Skills::SkillUtil;
using Npc::NpcSkillUtil;
using Timers = Gameplay::Tasks::WaitForSecondsManager;

bool TickableSkillBase::Setup() {
    _canBeCancelled = true;
    IEntity* owner = Entity();
    if (owner == nullptr) return false;
    SetupMovementAndTargets(*owner);
    _eventlessSkillDataWrapper = SkillUtil::SetupEventlessSkillDataWrapper(
        *owner, Gameplay::Callbacks::Action<Components::CombatantComponent*>(this, &TickableSkillBase::OnTargetChange));
    // A reference to the member, not a copy: BindParts is given the address of the delegate, which
    // has to lie in this object and not in a local that ends with Setup.
    auto& parts = _eventlessSkillDataWrapper;
    BindParts(parts.WorldEntity, parts.Combatant, parts.SkillCaster, parts.AttributeComponent, parts.StatusComponent, &parts.OnTargetChangeDelegate);
    SubSetup();
    // Setup fails without an animation component, even though the cast start also tests for it.
    return HasCastParts() && parts.AnimationComponent != nullptr;
}

void TickableSkillBase::Release() {
    // A cast under way ends first: its pending tick, follower and target watch would reach this skill.
    if (_casting) EndSkillCast();
    GiveBackCastGfx();
    GiveBackSoundGroup();
    // The derived skill lets go of its own things before the wrappers are released, while the
    // parts they hold are still there.
    SubRelease();
    SkillUtil::ReleaseEventlessSkillDataWrapper(_eventlessSkillDataWrapper);
    ReleaseMovementAndTargets();
}

void TickableSkillBase::Cast() {
    if (!BeginCast()) return;
    FollowTarget();
}

Platform::Vector3 TickableSkillBase::GetBestPosition() {
    const Platform::Vector3 own = OwnPosition();
    const auto chooser = BasicDefinition.Basic.PositionChooserType;
    if (BasicDefinition.FindTargetType == FindTargetType::SELF) return own;
    // The MaxRange chooser moves the caster only until movementEndTime; after that its own
    // position counts as the best one.
    if (chooser == Skills::SkillCastPositionChooserType::MaxRange && Platform::Time::time() > movementEndTime) return own;
    IEntity* target = CurrentTarget();
    IEntity* owner = Entity();
    if (target == nullptr || owner == nullptr) return own;
    const auto& attack = BasicDefinition.Attack;
    // The circle's radius adds to the reach: Range 4 with Radius 2 lets the caster strike from 6
    // away.
    return MultiplayerPositionUtil::GestBestPositionToCastMultiplayer(*owner, *target, attack.Range + attack.Radius, attack.MinimumRange, chooser);
}

void TickableSkillBase::OnReachTarget() {
    // Arrival may be reported again while the ticks run. A second start would reset the tick count
    // and launch a second chain beside the first.
    if (!_casting || _ticksActive) return;
    StartSkillCast();
}

namespace {
// Made as the program loads, not at its first use: a first use in a fight would register its
// destructor then, and the exit list grows by allocating.
const Skills::SkillAnimation NoTickableCastAnimation{};
}  // namespace

void TickableSkillBase::StartSkillCast() {
    _canBeCancelled = false;
    _applyCount = 0;
    SubStartSkillCast();
    // A hook that ended the cast (its target gone) leaves nothing to tick: no animation, no cooldown.
    if (!_casting) return;
    _skillCastSoundResult = {};
    PlaySound(Sound::MultiplayerSoundType::ON_SKILL_CAST);
    NpcSkillUtil::StopFollowingTarget(_movementSkillDataWrapper);
    // No animation to choose from: the empty one plays, and the ticks run all the same.
    const Skills::SkillAnimation& animation =
        BasicDefinition.Cast.Animations.empty() ? NoTickableCastAnimation : BasicDefinition.Cast.GetRandomAnimation();
    CountCast();
    if (_eventlessSkillDataWrapper.AnimationComponent != nullptr) {
        SkillUtil::PlayEventlessSkillAnimation(*_eventlessSkillDataWrapper.AnimationComponent, animation, attackSpeed);
    }
    NpcSkillUtil::CancelMovementSkillDataWrapper(_movementSkillDataWrapper);
    auto* combatant = _eventlessSkillDataWrapper.Combatant;
    if (CurrentTarget() != nullptr && _eventlessSkillDataWrapper.WorldEntity != nullptr) SkillUtil::LookAtTarget(*combatant, *_eventlessSkillDataWrapper.WorldEntity);
    // From here the target's death no longer reaches this cast through the delegate, so the ticks
    // run on without it.
    SkillUtil::UnregisterFromTargetDeath(*combatant, _eventlessSkillDataWrapper.OnTargetChangeDelegate);
    SkillUtil::StartSkillCooldown(*_eventlessSkillDataWrapper.SkillCaster, 1.0f, *this);
    Platform::GameObject* gfx = BasicDefinition.Cast.Gfx.Get();
    if (gfx != nullptr && _casterTransform != nullptr && Npc::INpcPresentation::Current != nullptr) {
        _gfxStartCastInstace = Npc::INpcPresentation::Current->PlayKeptGfxOnUnit(*gfx, *_casterTransform, 1.0f);
    }
    // Set before the first tick, which refuses to run while this is false. Without an initial
    // delay that tick runs inside this call, and a cast of one tick is already over when it
    // returns.
    _ticksActive = true;
    _ticksRan = 0;
    // With Interval 0.5 and Quantity 3 the ticks fall at 0.5, 1.0 and 1.5 seconds when the wait is
    // on, and at 0, 0.5 and 1.0 when it is off.
    if (TickDefinition.InitialDelay > 0.0f) {
        _currentWaitForSeconds = Timers::WaitForSeconds(TickDefinition.Interval, [this] { RunFirstTick(); });
    } else {
        RunFirstTick();
    }
}

void TickableSkillBase::RunFirstTick() {
    if (!_ticksActive) return;
    // Once a cast, at its first tick, whatever the group says.
    ResetCastPitch(false);
    PlaySound(Sound::MultiplayerSoundType::ON_TICK_START);
    RunTick();
}

void TickableSkillBase::RunTick() {
    // A timer that fires after its cast has ended finds the flag down and does nothing.
    if (!_ticksActive) return;
    ++_ticksRan;
    PlaySound(Sound::MultiplayerSoundType::ON_APPLY);
    // The apply event goes out before the tick's own effect, so whatever listens to it runs ahead
    // of the damage.
    RaiseApply();
    ApplyTick();
    // A tick that ended its cast schedules nothing: its timer would run into the next cast.
    if (!_ticksActive) return;
    // The tick was counted before it ran, so Quantity 3 ends the cast right after the third. A
    // quantity of 0 or less still gets its one tick, as the test comes after the work.
    if (_ticksRan >= TickDefinition.Quantity) {
        EndSkillCast();
        return;
    }
    ScheduleTick();
}

void TickableSkillBase::ScheduleTick() {
    if (TickDefinition.Interval <= 0.0f) return;
    _currentWaitForSeconds = Timers::WaitForSeconds(TickDefinition.Interval, [this] { RunTick(); });
}

void TickableSkillBase::EndSkillCast() {
    _ticksActive = false;
    _applyCount = 0;
    _canBeCancelled = true;
    // Without a cast under way only the simple state above is reset; the target, the effects and
    // the sounds are left alone.
    if (!_casting) return;
    // Lowered before the calls below, so that a hook which ends the cast again returns at the test
    // above and the cleanup runs once.
    _casting = false;
    if (_gfxStartCastInstace != 0 && Npc::INpcPresentation::Current != nullptr) Npc::INpcPresentation::Current->StopGfx(_gfxStartCastInstace, false);
    // Zero stands for no effect playing, so the next cast's end cannot stop this one's effect
    // again.
    _gfxStartCastInstace = 0;
    SkillUtil::CancelEventlessSkillDataWrapper(_eventlessSkillDataWrapper);
    NpcSkillUtil::CancelMovementSkillDataWrapper(_movementSkillDataWrapper);
    if (_eventlessSkillDataWrapper.SkillCaster != nullptr) SkillUtil::FinilizeSkillCast(*this, *_eventlessSkillDataWrapper.SkillCaster);
    if (_eventlessSkillDataWrapper.Combatant != nullptr) CombatUtil::SetCurrentTarget(*_eventlessSkillDataWrapper.Combatant, nullptr);
    SubEndSkillCast();
    const Sound::MultiplayerSkillSoundGroup* group = BasicDefinition.Sounds();
    Gameplay::Sound::SoundUtil::FadeOutSound(group, Sound::MultiplayerSoundType::ON_SKILL_CAST, SoundFadeSeconds);
    Gameplay::Sound::SoundUtil::FadeOutSound(group, Sound::MultiplayerSoundType::ON_TICK_START, SoundFadeSeconds);
    // The pending timer holds a bare pointer to this skill. Left running it could fire after
    // release, or into the next cast, where _ticksActive is true again and would let it through.
    if (_currentWaitForSeconds.InstanceId != 0 && Timers::IsSetUp()) Timers::CancelInstance(_currentWaitForSeconds);
    _currentWaitForSeconds = {};
}

void TickableSkillBase::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    data.SkillName = Name;
    data.Cooldown = BasicDefinition.Basic.Cooldown;
    data.InitialCooldown = InitialCooldown;
    data.Multiplier = BasicDefinition.Attack.Damage;
    // Assigning replaces the list, so filling the same data twice does not pile up entries. The
    // duration shown is interval times quantity: 0.5 times 3 gives 1.5.
    data.ActiveSkillAditionalInformation = {
        ActiveSkillEffect(SkillExtraInformation::DMGPERCENTAGE, BasicDefinition.Attack.Damage, POCO::Multiplayer::MinionStat::ATTACK),
        ActiveSkillEffect(SkillExtraInformation::DURATION, TickDefinition.Interval * static_cast<float>(TickDefinition.Quantity),
                          POCO::Multiplayer::MinionStat::ATTACK)};
}

}  // namespace Corvane::Multiplayer
