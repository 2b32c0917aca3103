/*
 * Runs the boss fight from spawn to the return to the pool. Setup must come first, as it creates
 * the callbacks that adding a boss registers. On each frame OnUpdate refreshes attributes and
 * cooldowns, keeps health at or above the current bar's floor, handles broken bars and stuns, then
 * casts what the skill chooser picks. The last broken bar starts a task that pauses the level and
 * regrows the boss. Death goes from the health callback through the death callback to InnerRemove.
 * The boss, the callbacks and the task handle live in the running context's state.
 */
#include "units/npc/encounters/evilboss/EvilBossController.h"

#include <algorithm>
#include <string>

#include "core/loop/DeathManager.h"
#include "core/loop/GameLoopManager.h"
#include "core/loop/JobManager.h"
#include "core/util/CVRandom.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/StopOption.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/rules/AnimationUtil.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/rules/SpawnEntityOption.h"
#include "units/core/rules/UnitUtil.h"
#include "units/core/skills/SkillUtil.h"
#include "units/core/world/WorldManager.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/controllers/NpcControllerUtil.h"
#include "units/npc/encounters/IEncounterPresentation.h"
#include "units/npc/encounters/evilboss/EvilBossUnit.h"
#include "units/npc/encounters/minigames/MinigameBoss.h"
#include "units/UnitContext.h"

namespace Corvane::Gameplay::Unit::Encounters {

EvilBossController::State& EvilBossController::S() { return UnitContext::StateOf<State>(); }

namespace {

// The 31 low bits without the one worth 2, so a stop given this mask leaves that one option out.
constexpr std::int32_t AllButAnimation = 0x7FFFFFFD;
constexpr const char* StunAnimation = "DeathStart";
// The final form's two lines, made as the program loads: keys this long made from their text at each
// line were a heap string mid-fight.
const std::string FinalFormFirstLine = "RegularThroneOfDarknessCutscene03";
const std::string FinalFormSecondLine = "RegularThroneOfDarknessCutscene04";

float Health(const EvilBossUnit& boss) {
    return AttributeUtil::GetAttributeCurrentValue(boss.BasicComponents.Attributes, AttributeType::Health);
}

// Does nothing when no skill is current, so callers need not check first.
void CancelCurrent(EvilBossUnit& boss) {
    if (Skills::IUnitSkillComponent* current = boss.BasicComponents.SkillCaster.CurrentSkill) current->CancelCast();
}

}  // namespace

// Releasing first lets a second Setup drop the earlier boss, task and registrations before it
// replaces them. The callbacks are stored because the same values are needed again to unregister
// them.
void EvilBossController::Setup() {
    Release();
    S()._instance = std::make_unique<EvilBossController>();
    S()._skillChooser = std::make_unique<EvilBossSkillChooser>();
    S()._onHealthChange = Callbacks::Action<Components::AliveEntityComponent*>(&EvilBossController::OnHealthChanged);
    S()._onTakeDamage = Callbacks::Action<Components::AliveEntityComponent*, Components::CombatantComponent*, DamageResult>(
        &EvilBossController::OnTakeDamage);
    S()._onDeath = Callbacks::Action<Components::IUnitComponent*>(&EvilBossController::OnDeath);
    EntityUtil::RegisterEntityController(EntityControllerType::EvilBossController, S()._instance.get());
    GameLoop::GameLoopManager::RegisterUpdate(S()._instance.get());
}

// Without an instance there is nothing to undo, so a repeated call returns at once. The instance
// and the callbacks are cleared last, because InnerRemove still needs them to unregister from the
// boss and to restore its scale.
void EvilBossController::Release() {
    if (S()._instance == nullptr) return;
    // A transformation still running must not touch a boss or level that is going.
    if (Jobs::JobManager* host = S()._taskHost.Get(); host != nullptr && !S()._finalForm.IsNone()) host->StopCoroutine(S()._finalForm);
    S()._finalForm = {};
    // A stopped task never reaches its own ResumeLevel, so the pause it put on is lifted here.
    ResumeLevel();
    S()._taskHost = {};
    if (EvilBossUnit* boss = S()._evilBossUnit.Get()) InnerRemove(*boss);
    GameLoop::GameLoopManager::UnregisterUpdate(S()._instance.get());
    EntityUtil::UnregisterEntityController(EntityControllerType::EvilBossController, S()._instance.get());
    S()._evilBossUnit = {};
    S()._skillChooser.reset();
    S()._onHealthChange = {};
    S()._onTakeDamage = {};
    S()._onDeath = {};
    S()._instance.reset();
}

// An entity that is not an evil boss is still returned to the caller, but InnerAddEntity does not
// take it in.
Entity* EvilBossController::SpawnEntity(Entity& entityTemplate, const SpawnEntityOption& options) {
    Entity* entity = EntityUtil::SpawnEntity(entityTemplate, options);
    if (entity != nullptr) InnerAddEntity(*entity, options);
    return entity;
}

void EvilBossController::AddEntity(IEntity& entity) { InnerAddEntity(entity, SpawnEntityOption{}); }

void EvilBossController::InnerAddEntity(IEntity& entity, const SpawnEntityOption&) {
    auto* boss = dynamic_cast<EvilBossUnit*>(&entity);
    if (boss == nullptr) return;
    // Set before InnerStop below, which works on the held boss and does nothing without one.
    S()._evilBossUnit = Platform::ObjectRef<EvilBossUnit>(boss);
    // A pooled boss spawned again starts its encounter afresh.
    NextUpdateFrame = 0;
    RemoveStunningdUpdateFrame = 0;
    IsInFinalForm = false;
    FinalFormDone = false;
    NextHealthPercentageToStun = 100;
    IsStunned = false;
    LastBrokenBarsCount = 0;
    BrokenBarsCount = 0;
    S()._skillChooser->Reset();
    // Taken at each spawn, before any growth, so that InnerRemove can put it back.
    _scaleBeforeFinalForm = boss->GetTransform()->LocalScale();
    auto& c = boss->BasicComponents;
    // Unregistering before registering keeps a boss that is added again from having the same
    // callback twice, which would run the death handling twice.
    c.Alive.OnHealthChange.Unregister(S()._onHealthChange);
    c.Alive.OnTakeDamage.Unregister(S()._onTakeDamage);
    c.Unit.GetOnDeathCallback().Unregister(S()._onDeath);
    c.Alive.OnHealthChange.Register(S()._onHealthChange);
    c.Alive.OnTakeDamage.Register(S()._onTakeDamage);
    c.Unit.GetOnDeathCallback().Register(S()._onDeath);
    boss->SetEntityController(this);
    // The boss begins the fight without CanDie; the end of the final-form transformation adds it.
    boss->RemoveFlag(EntityContraint::CanDie);
    InnerStop(StopOption::All);
    // RangeI includes its upper end, so the first decision falls 0 to 10 frames from now: added on
    // frame 500, the boss first chooses between frames 500 and 510.
    NextUpdateFrame = GameLoop::GameLoopManager::FrameCount() + static_cast<std::uint32_t>(Wrappers::CVRandom::GlobalRandom().RangeI(10));
    if (Platform::GameObject* object = boss->GetGameObject(); object != nullptr && !object->ActiveSelf()) object->SetActive(true);
    World::WorldManager::AddEntity(c.World);
}

void EvilBossController::InnerStop(std::int32_t options) {
    EvilBossUnit* boss = S()._evilBossUnit.Get();
    if (boss == nullptr) return;
    auto& c = boss->BasicComponents;
    EntityUtil::StopEntity(&c.SkillCaster, &c.Movement, &c.Animation, &c.Alive, options);
}

void EvilBossController::Stop(IEntity&, std::int32_t stopOption) { InnerStop(stopOption); }

// The world entry goes first, because InnerRemove lets go of the held boss through which it is
// reached.
void EvilBossController::RemoveEntity(IEntity& entity) {
    if (EvilBossUnit* boss = S()._evilBossUnit.Get()) World::WorldManager::RemoveEntity(boss->BasicComponents.World);
    InnerRemove(entity);
}

// Cuts only the entity's link to its controller; the boss stays held and its callbacks stay
// registered.
void EvilBossController::StopControlling(IEntity& entity) { entity.SetEntityController(nullptr); }

void EvilBossController::ReleaseEntity(IEntity& entity) { InnerRemove(entity); }

// The boss is matched by id. An entity that is not the held boss loses only its controller link,
// and so does the boss itself on a second call, since the first one cleared the reference.
void EvilBossController::InnerRemove(IEntity& entity) {
    EvilBossUnit* boss = S()._evilBossUnit.Get();
    if (boss != nullptr && boss->Id() == entity.Id()) {
        auto& c = boss->BasicComponents;
        c.Alive.OnHealthChange.Unregister(S()._onHealthChange);
        c.Alive.OnTakeDamage.Unregister(S()._onTakeDamage);
        c.Unit.GetOnDeathCallback().Unregister(S()._onDeath);
        // The tripled size must not come back with the next spawn of the pooled boss.
        if (S()._instance != nullptr && S()._instance->IsInFinalForm) boss->GetTransform()->SetLocalScale(S()._instance->_scaleBeforeFinalForm);
        if (c.Poolable.Pool != nullptr) c.Poolable.Pool->FreeInstance(boss);
        // The returned boss is no longer this level's: its health must not be rewritten every frame.
        S()._evilBossUnit = {};
    }
    entity.SetEntityController(nullptr);
}

void EvilBossController::OnUpdate() {
    EvilBossUnit* boss = S()._evilBossUnit.Get();
    if (boss == nullptr) return;
    const std::uint32_t frame = GameLoop::GameLoopManager::FrameCount();
    auto& c = boss->BasicComponents;
    // A dead boss lies as its corpse until it is returned: the bar floor must not raise it to 1 health.
    if (AliveUtil::IsDead(c.Status)) return;
    AttributeUtil::UpdateAttributes(c.Attributes);
    AttributeUtil::UpdateLifeRegen(c.Attributes);
    Skills::SkillUtil::UpdateSkillCasterCooldowns(c.SkillCaster, Skills::SkillUtil::GetCooldownReductionValue(c.Attributes, c.Unit));

    const float maximum = AttributeUtil::GetAttributeDefaultValue(c.Attributes, AttributeType::Health);
    // Each bar is a third of the maximum. With 900 health the floor is 600, then 300, then 0,
    // which the clamp raises to 1.
    const float floor = std::clamp(maximum - maximum / 3.0f * static_cast<float>(BrokenBarsCount + 1), 1.0f, 2147483648.0f);
    // A hit that takes the first bar from 700 to 200 is set back to 600, so one update breaks one
    // bar at most. The upper bound is never below the floor, as std::clamp requires: a maximum of
    // 0 would otherwise give the bounds 1 and 0.
    const float health = std::clamp(Health(*boss), floor, std::max(floor, maximum));
    AttributeUtil::SetAttributeCurrentValue(c.Attributes, AttributeType::Health, health);

    bool mayAct = frame >= NextUpdateFrame && EntityUtil::CanEntityDoAnything(c.Status, &c.Movement);
    // A cast in progress blocks a new decision unless its skill can be cancelled.
    if (mayAct && c.SkillCaster.IsCasting() && c.SkillCaster.CurrentSkill != nullptr) mayAct = c.SkillCaster.CurrentSkill->GetCanBeCancelled();

    if (IsStunned) {
        // While stunned the boss makes no choice and breaks no bar, but the health floor above
        // still holds. The update that ends the stun returns too, so the next decision comes a
        // frame later at the earliest.
        if (frame < RemoveStunningdUpdateFrame) return;
        IsStunned = false;
        AnimationUtil::StopAnimationAndGoToDefaults(c.Animation, 1.0f);
        return;
    }
    if (!IsInFinalForm && Health(*boss) <= floor) {
        // Two bars are already gone, so this is the third. IsInFinalForm is set before the task
        // starts and keeps this branch from starting a second one while health is still near the
        // floor.
        if (BrokenBarsCount == 2) {
            CancelCurrent(*boss);
            InnerStop(StopOption::Movement);
            IsInFinalForm = true;
            Jobs::JobManager* host = Jobs::JobManager::Instance();
            // The host is remembered so that Release can stop the task on the same one that
            // started it.
            S()._taskHost = Platform::ObjectRef<Jobs::JobManager>(host);
            S()._finalForm = host->StartCoroutine(FinalFormTransformation(FinalFormSeconds));
            return;
        }
        LastBrokenBarsCount = BrokenBarsCount;
        ++BrokenBarsCount;
        boss->RemoveFlag(CAN_TAKE_DAMAGE_CONSTRAINTS);
    }
    // A step of 0 or less would stun on every frame.
    if (boss->HealthPercentageToStun > 0 && maximum > 0.0f &&
        Health(*boss) * 100.0f / maximum <= static_cast<float>(NextHealthPercentageToStun - boss->HealthPercentageToStun)) {
        IsStunned = true;
        CancelCurrent(*boss);
        // One step is used up per stun. With a step of 25 the first stun comes at 75 percent and
        // the next at 50; a drop straight to 40 stuns once now and again after this stun ends.
        NextHealthPercentageToStun = std::clamp(NextHealthPercentageToStun - boss->HealthPercentageToStun, 0, 100);
        InnerStop(StopOption::Movement);
        AnimationUtil::PlayAnimationWithDefaultTransition(c.Animation, StunAnimation, 1.0f);
        // The stun is counted in frames at 30 to the second, so a StunnedTime of 2 lasts 60
        // frames.
        RemoveStunningdUpdateFrame =
            frame + Platform::Mathf::FloatToInt<std::uint32_t>(static_cast<double>(boss->StunnedTime * StunFramesPerSecond));
        return;
    }
    if (mayAct) {
        // No player's boss: nothing to choose against this frame.
        Entity* target = MinigameBoss::Current();
        if (target == nullptr) return;
        // BrokenBarsCount stops at 2, so level 3 is reached only through the final form.
        const int level = IsInFinalForm ? 3 : BrokenBarsCount;
        Skills::IUnitSkillComponent* chosen = S()._skillChooser->ChooseEvilBossSkill(*boss, target->GetTransform()->Position(), level);
        if (chosen != nullptr) {
            if (c.SkillCaster.IsCasting()) {
                // The chosen skill is already running and is left alone. NextUpdateFrame has not
                // moved, so the choice is made again on the next frame.
                if (c.SkillCaster.CurrentSkill == chosen) return;
                CancelCurrent(*boss);
            }
            // Cast even when it reports itself unavailable: the combo strike and the forced specials rely on it.
            chosen->Cast();
        }
    }
    // A boss that was due but could not act also waits another 30 frames. The early returns above
    // skip this, so after a stun or without a target the boss is still due.
    if (frame >= NextUpdateFrame) NextUpdateFrame = frame + DEFAULT_UPDATE_FRAME_INTERVAL;
}

// Plays in steps: first line, growth of health and size, laugh, then release of the level. The
// boss may go back to its pool or be destroyed during a wait, so it is fetched again from the weak
// reference after each one.
Platform::Task EvilBossController::FinalFormTransformation(float time) {
    EvilBossUnit* boss = S()._evilBossUnit.Get();
    if (boss == nullptr) co_return;
    const Platform::ObjectRef<EvilBossUnit> ref(boss);
    auto& c = boss->BasicComponents;
    StatusUtil::AddStatus(c.Status, EntityStatus::Paused);
    UnitUtil::StopAndPauseAllUnits(AllButAnimation);
    Controllers::BossController::StopAndPauseAll(AllButAnimation);
    S()._levelPaused = true;
    // Saved before the flags are zeroed for the length of the scene, and added back at the end.
    const std::uint32_t flags = boss->Flags();
    boss->SetFlags(0u);
    AnimationUtil::PlayAnimationWithDefaultTransition(c.Animation, StunAnimation, 1.0f);
    if (IEncounterPresentation* presentation = IEncounterPresentation::Current) {
        presentation->ShowDialog(*boss, FinalFormFirstLine, 6.0f, false);
        presentation->PlaySound("Evilboss-Speak");
    }
    co_yield Platform::WaitForSecondsRealtime{6.0f};

    boss = ref.Get();
    if (boss == nullptr) {
        // The boss went during its transformation: the level it paused goes on without it.
        ResumeLevel();
        co_return;
    }
    if (IEncounterPresentation::Current != nullptr) {
        // For 6 seconds this asks for about 120 shakes 0.05 seconds apart, which spans the growth
        // below.
        IEncounterPresentation::Current->ShakeCamera(1.0f, Platform::Mathf::FloatToInt(static_cast<double>(time / 0.05f)), 0.05f, 0.0f);
    }
    float elapsed = 0.0f;
    const Platform::Vector3 scale = boss->GetTransform()->LocalScale();
    // The new maximum is a percentage of the old one: 900 health at 200 percent gives 1800. It is
    // written to the attribute before the growth, because OnUpdate caps health at the attribute's
    // default value on each frame.
    const float maximum =
        AttributeUtil::GetAttributeDefaultValue(boss->BasicComponents.Attributes, AttributeType::Health) * boss->HealthPercentageInFinalForm / 100.0f;
    if (Attribute* health = AttributeUtil::GetAttribute(boss->BasicComponents.Attributes, AttributeType::Health)) {
        health->DefaultValue = maximum;
        AttributeUtil::MarkVitalsChanged(boss->BasicComponents.Attributes);
    }
    while (elapsed < time) {
        boss = ref.Get();
        if (boss == nullptr) {
            ResumeLevel();
            co_return;
        }
        // Elapsed time moves after this, so t starts at 0 and stays below 1. Halfway to 1800
        // health is 900.5, and a scale of 1 has become 2. A time of 0 skips the loop, so nothing
        // is divided by it.
        const float t = elapsed / time;
        AttributeUtil::SetAttributeCurrentValue(boss->BasicComponents.Attributes, AttributeType::Health, 1.0f + (maximum - 1.0f) * t);
        boss->GetTransform()->SetLocalScale(Platform::Vector3::Lerp(scale, Platform::Vector3{3.0f, 3.0f, 3.0f}, t));
        elapsed += Platform::Time::deltaTime();
        co_yield nullptr;
    }
    co_yield Platform::WaitForSecondsRealtime{2.0f};
    boss = ref.Get();
    if (boss == nullptr) {
        ResumeLevel();
        co_return;
    }
    if (IEncounterPresentation* presentation = IEncounterPresentation::Current) {
        presentation->PlaySound("Evilboss-Laugh");
        presentation->ShakeCamera(1.0f, 28, 0.05f, 0.2f);
    }
    AnimationUtil::PlayAnimationWithDefaultTransition(boss->BasicComponents.Animation, "Bloodthirst", 1.0f);
    co_yield Platform::WaitForSecondsRealtime{2.0f};
    boss = ref.Get();
    if (boss == nullptr) {
        ResumeLevel();
        co_return;
    }
    // The boss's own pause is taken off separately from the level-wide one, which ResumeLevel
    // lifts.
    StatusUtil::RemoveStatus(boss->BasicComponents.Status, EntityStatus::Paused);
    ResumeLevel();
    boss->AddFlag(EntityContraint::CanDie);
    // Flags are added rather than set, so CanDie from the line above stays.
    boss->AddFlag(flags);
    if (IEncounterPresentation* presentation = IEncounterPresentation::Current) {
        presentation->ShowDialog(*boss, FinalFormSecondLine, 6.0f, false);
        presentation->PlaySound("Evilboss-Speak");
    }
    if (S()._instance != nullptr) S()._instance->FinalFormDone = true;
    // Cleared so that Release does not try to stop a task that has run to its end.
    S()._finalForm = {};
}

void EvilBossController::ResumeLevel() {
    // The flag is true only between the transformation's pause and the first call here, so further
    // calls do not unpause units that something else has paused.
    if (!S()._levelPaused) return;
    S()._levelPaused = false;
    if (UnitRegister::IsSetup()) UnitUtil::UnpauseAllUnits();
    Controllers::BossController::UnpauseAll();
}

// Above 0 health this only sees to healing; at 0 or below it starts the death. Changes of any
// other unit's health are ignored.
void EvilBossController::OnHealthChanged(Components::AliveEntityComponent* alive) {
    EvilBossUnit* boss = S()._evilBossUnit.Get();
    if (boss == nullptr || alive != &boss->BasicComponents.Alive) return;
    auto& c = boss->BasicComponents;
    if (Health(*boss) > 0.0f) {
        AliveUtil::RegisterToHealIfNeeded(*alive);
        return;
    }
    if (S()._instance != nullptr) S()._instance->InnerStop(AllButAnimation);
    // Unregistered before the death routine, so further health changes or hits cannot start the
    // death again. The death callback stays registered, as OnDeath carries the death on.
    c.Alive.OnHealthChange.Unregister(S()._onHealthChange);
    c.Alive.OnTakeDamage.Unregister(S()._onTakeDamage);
    if (Npc::INpcPresentation::Current != nullptr) Npc::INpcPresentation::Current->UnregisterHealthBar(*boss, false);
    EntityUtil::RunDeathRoutine(c.Unit, c.Alive, &c.World, &c.Animation, &c.Effects, c.Status);
}

void EvilBossController::OnTakeDamage(Components::AliveEntityComponent* alive, Components::CombatantComponent*, DamageResult) {
    EvilBossUnit* boss = S()._evilBossUnit.Get();
    if (boss == nullptr || alive != &boss->BasicComponents.Alive) return;
    Npc::NpcControllerUtil::PlayTakeHitSound(*alive, boss->GetTransform());
}

void EvilBossController::OnDeath(Components::IUnitComponent* unit) {
    EvilBossUnit* boss = S()._evilBossUnit.Get();
    if (boss == nullptr || unit != &boss->BasicComponents.Unit) return;
    unit->GetOnDeathCallback().Unregister(S()._onDeath);
    // The boss is kept until the death manager calls OnDeathEnd, which returns it to its pool.
    Tasks::DeathManager::StartDeath(unit, boss->GetTransform(), &EvilBossController::OnDeathEnd);
}

void EvilBossController::OnDeathEnd(Components::IUnitComponent* unit) {
    // The controller may have been released, or another boss taken in, since the death began, so
    // both are checked again.
    if (S()._instance == nullptr || unit == nullptr) return;
    EvilBossUnit* boss = S()._evilBossUnit.Get();
    if (boss == nullptr || unit != &boss->BasicComponents.Unit) return;
    InnerRemove(*boss);
}

}  // namespace Corvane::Gameplay::Unit::Encounters
