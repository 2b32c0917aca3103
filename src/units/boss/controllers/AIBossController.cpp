/*
 * Runs the computer-steered bosses from take-over to release, with one controller instance and one
 * collection of weak handles kept in the running unit context. A boss enters through AddEntity,
 * whose coroutine sets it up, stores it and attaches the handlers; from then on OnUpdate makes its
 * decisions, and the health and damage callbacks react to hits and death. Setup has to run before
 * a boss is added, and Release undoes it. Both draw a new generation number, by which a coroutine
 * suspended across them sees that it is stale and stops.
 */
#include "units/boss/controllers/AIBossController.h"

#include "core/loop/GameLoopManager.h"
#include "core/loop/JobManager.h"
#include "core/util/CVRandom.h"
#include "platform/log/LogSink.h"
#include "units/boss/controllers/Boss.h"
#include "units/core/rules/BossControllerUtil.h"
#include "units/boss/controllers/BossControllerRules.h"
#include "units/boss/controllers/BossMigrationUtil.h"
#include "units/boss/controllers/IBossControllerServices.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityStatus.h"
#include "units/UnitContext.h"

namespace Corvane::Gameplay::Unit::Controllers {

AIBossController::State& AIBossController::S() { return UnitContext::StateOf<State>(); }

using Bosses::Boss;
using Bosses::BossControllerRules;
using Bosses::BossMigrationUtil;
using Bosses::IBossControllerServices;

// A repeated call starts from nothing: Release lets go of the bosses of an earlier set-up first,
// and returns at once when there is no instance.
void AIBossController::Setup() {
    Release();
    S()._generation = ::Corvane::Gameplay::Unit::Generations::Next();
    S()._instance = std::make_unique<AIBossController>();
    S()._bosses = std::make_unique<Collections::CVCollection<Platform::ObjectRef<Boss>>>(1);
    // InnerAddBoss registers these stored callbacks and Unhook unregisters the same ones. They
    // point at this instance, so they have to come off the bosses before it is destroyed.
    S()._instance->_onHealthChange = Callbacks::Action<Components::AliveEntityComponent*>(S()._instance.get(), &AIBossController::OnHealthChange);
    S()._instance->_onTakeDamage =
        Callbacks::Action<Components::AliveEntityComponent*, Components::CombatantComponent*, DamageResult>(S()._instance.get(),
                                                                                                          &AIBossController::OnTakeDamage);
    GameLoop::GameLoopManager::RegisterUpdate(S()._instance.get());
    GoToPositionOriginalMethod() = &AIBossController::WalkToPosition;
    GoToPositionMethod() = GoToPositionOriginalMethod();
}

void AIBossController::Release() {
    if (S()._instance == nullptr) return;
    // Drawn before anything is torn down, so an InnerAddBoss still suspended fails IsCurrent when
    // it resumes, even if a new Setup has run by then.
    S()._generation = ::Corvane::Gameplay::Unit::Generations::Next();
    S()._bosses->StartIterator();
    while (S()._bosses->Next()) {
        // ReleaseEntity removes the boss from the collection this loop is walking, so the iterator
        // has to survive the loss of its current entry.
        if (Boss* boss = S()._bosses->Current().Get()) S()._instance->ReleaseEntity(*boss);
    }
    OnHiredBossAdded().Clear();
    GoToPositionMethod() = nullptr;
    GoToPositionOriginalMethod() = nullptr;
    S()._bosses->Clear();
    S()._bosses.reset();
    // The loop holds a plain pointer to the instance, so it is taken off before the reset below
    // destroys it.
    if (S()._instance->RegisteredOnUpdate()) GameLoop::GameLoopManager::UnregisterUpdate(S()._instance.get());
    S()._instance.reset();
}

// Gives null in three cases: before Setup or after Release, for an id that is not stored, and for
// a stored handle whose boss is gone.
Boss* AIBossController::GetBoss(int id) {
    if (S()._bosses == nullptr) return nullptr;
    return S()._bosses->Item(id, Platform::ObjectRef<Boss>()).Get();
}

// Counts handles, not living objects. A boss destroyed between the two halves of InnerAddBoss
// still counts until that task removes its id, while Bosses() already leaves it out.
int AIBossController::Count() { return S()._bosses != nullptr ? S()._bosses->Count() : 0; }

std::vector<Boss*> AIBossController::Bosses() {
    std::vector<Boss*> bosses;
    if (S()._bosses == nullptr) return bosses;
    S()._bosses->ExecuteOnAll([&bosses](const Platform::ObjectRef<Boss>& ref) {
        if (Boss* boss = ref.Get()) bosses.push_back(boss);
    });
    return bosses;
}

void AIBossController::WalkToPosition(Boss& boss, Platform::Vector3 position) {
    IBossControllerServices::Current().GoToPosition(boss.MovementComponent, position);
}

void AIBossController::StopBoss(Boss& boss, std::int32_t option) { BossControllerRules::StopBoss(boss, option); }

void AIBossController::StopAndPauseAll(std::int32_t option) { BossControllerRules::StopAndPauseAll(S()._bosses, option); }

void AIBossController::UnpauseAll() { BossControllerRules::UnpauseAll(S()._bosses); }

Entity* AIBossController::SpawnEntity(Entity&, const SpawnEntityOption&) {
    Platform::Debug::LogError(
        "THIS CODE SHOULD NEVER BE REACHED! BOSSES ARE NOT SPAWNED FROM THEIR CONTROLLER, BUT FROM (HIRED)BOSSSPAWNPOINT!");
    return nullptr;
}

void AIBossController::AddEntity(IEntity& entity) {
    auto* boss = dynamic_cast<Boss*>(&entity);
    if (boss == nullptr) return;
    Jobs::JobManager::Instance()->StartCoroutine(InnerAddBoss(Platform::ObjectRef<Boss>(boss), S()._generation));
}

// Runs in three stretches with a suspension between them. After each one the boss may be gone or
// the generation outdated, so both are checked again before anything is touched.
Platform::Task AIBossController::InnerAddBoss(Platform::ObjectRef<Boss> ref, std::uint32_t generation) {
    if (!ref || !IsCurrent(generation)) co_return;
    co_yield IBossControllerServices::Current().SetupBoss(*ref.Get());
    // The boss or this controller may have gone while the set-up ran: then there is nothing to add.
    if (!ref || !IsCurrent(generation)) co_return;
    // Kept by value because the entry must still be removable after the next suspension, when the
    // boss may no longer exist to be asked for its id.
    const int id = ref->Id();
    // The boss is in the collection from here on, but OnUpdate skips it until SetEntityController
    // below names this controller as its own.
    S()._bosses->Add(id, ref);
    IBossControllerServices::Current().AddHealthBarToPool(ref->AliveComponent.HealthBar.HealthBarType);
    co_yield nullptr;
    // No clean-up of the entry here: Release has already cleared the collection that held it, and
    // a collection found now would belong to a newer Setup.
    if (!IsCurrent(generation)) co_return;
    Boss* boss = ref.Get();
    if (boss == nullptr) {
        S()._bosses->Remove(id);
        co_return;
    }
    auto& services = IBossControllerServices::Current();
    services.RegisterHealthBar(boss->AliveComponent, boss->UnitComponent.Team);
    boss->SetEntityController(S()._instance.get());
    // The first decision waits a full interval: taken over at frame 100, the boss decides at frame
    // 120 at the earliest.
    boss->NextUpdateFrame = GameLoop::GameLoopManager::FrameCount() + UPDATE_FRAME_INTERVAL;
    boss->AliveComponent.OnHealthChange.Register(S()._instance->_onHealthChange);
    boss->AliveComponent.OnTakeDamage.Register(S()._instance->_onTakeDamage);
    // Without a transform there is nothing to track; Follower then keeps its 0, which the later
    // clean-up reads as no tracker.
    if (boss->GetTransform() != nullptr) {
        boss->Follower = services.CreateTracker(*boss->GetTransform(), Platform::Vector3(0.0f, TrackerHeight, 0.0f),
                                                BossMigrationUtil::GetTrackerIndexFromBossType(boss->UnitComponent.BossType), true);
    }
    // The pause is lifted only after the handlers and the tracker are in place.
    StatusUtil::RemoveStatus(boss->StatusComponent, EntityStatus::Paused);
    if (boss->Id() == services.BossForHireId()) {
        const Util::ContextStates::CallScope calling;
        OnHiredBossAdded().Call();
    }
}

void AIBossController::OnUpdate() {
    const std::uint32_t frame = GameLoop::GameLoopManager::FrameCount();
    S()._bosses->StartIterator();
    while (S()._bosses->Next()) {
        Boss* boss = S()._bosses->Current().Get();
        // Skips a boss that is gone, one whose take-over has not finished, and one that has passed
        // to another controller.
        if (boss == nullptr || boss->EntityController() != this) continue;
        BossControllerRules::UpdateEveryFrame(*boss, false);
        // A boss that cannot act keeps its old slot, so it decides on the first frame it can act
        // again. With a slot at 120 and a block until 131, it decides at 131 and next at 151;
        // missed slots are not made up.
        if (!BossControllerRules::CanAct(*boss) || frame < boss->NextUpdateFrame) continue;
        boss->NextUpdateFrame = frame + UPDATE_FRAME_INTERVAL;
        for (Skills::IBossSkillComponent* trinket : boss->SkillCasterComponent.TrinketSkills) {
            // The roll is drawn only for an available trinket. A roll of 7 casts it, a roll of 10
            // still does, and 10.5 does not.
            if (trinket->IsAvailable() && Wrappers::CVRandom::GlobalRandom().RangeF(0.0f, 100.0f) <= TrinketChancePercent) trinket->Cast();
        }
        Skills::IBossSkillComponent* chosen = BossControllerRules::Choose(*boss, _skillChooser);
        // The chosen skill is dropped for this slot when no room can be made for it; the next try
        // comes 20 frames later.
        if (chosen == nullptr || !BossControllerRules::MakeRoomFor(*boss, *chosen)) continue;
        chosen->Cast();
    }
}

void AIBossController::OnHealthChange(Components::AliveEntityComponent* alive) {
    if (alive == nullptr) return;
    // Health above zero is a mere change, which may call for healing; zero or less falls through
    // to the death steps.
    if (alive->Health.CurrentValue > 0.0f) {
        AliveUtil::RegisterToHealIfNeeded(*alive);
        return;
    }
    auto* boss = dynamic_cast<Boss*>(alive->Entity());
    if (boss == nullptr) return;
    BossControllerRules::Die(*boss);
    auto& services = IBossControllerServices::Current();
    services.UnregisterHealthBar(*alive);
    // A boss without a tracker has none to remove.
    if (boss->Follower != 0) services.RemoveTracker(boss->Follower, true);
    // Zeroed so that Unhook, which runs when the boss is released later, does not remove the same
    // tracker again.
    boss->Follower = 0;
    // Taken off before the death callbacks, so a further health change does not run the death
    // steps again. The damage handler stays until Unhook.
    alive->OnHealthChange.Unregister(_onHealthChange);
    boss->UnitComponent.OnDeathCallback.Call(&boss->UnitComponent);
    boss->UnitComponent.OnLateDeathCallback.Call(&boss->UnitComponent);
}

void AIBossController::OnTakeDamage(Components::AliveEntityComponent* alive, Components::CombatantComponent*, DamageResult) {
    if (alive == nullptr || alive->Entity() == nullptr) return;
    auto* boss = dynamic_cast<Boss*>(alive->Entity());
    if (boss != nullptr && boss->GetTransform() != nullptr) {
        IBossControllerServices::Current().PlaySound(alive->TakeDamageSound, *boss->GetTransform());
    }
}

void AIBossController::Stop(IEntity& entity, std::int32_t stopOption) {
    if (auto* boss = dynamic_cast<Boss*>(&entity)) BossControllerRules::StopBoss(*boss, stopOption);
}

void AIBossController::Unhook(Boss& boss) {
    boss.AliveComponent.OnHealthChange.Unregister(_onHealthChange);
    boss.AliveComponent.OnTakeDamage.Unregister(_onTakeDamage);
    if (boss.Follower != 0) IBossControllerServices::Current().RemoveTracker(boss.Follower, true);
    boss.Follower = 0;
    BossControllerUtil::UnregisterPassiveSkill(boss.SkillCasterComponent);
}

// Drops the handle and the control but leaves the handlers on the boss; ReleaseEntity is the full
// way out. The null check covers a call after Release.
void AIBossController::RemoveEntity(IEntity& entity) {
    if (S()._bosses != nullptr) S()._bosses->Remove(entity.Id());
    StopControlling(entity);
}

void AIBossController::StopControlling(IEntity& entity) {
    // Only its own claim is cleared: a boss that another controller has taken over keeps that
    // controller.
    if (entity.EntityController() == this) entity.SetEntityController(nullptr);
}

// Also reached from the boss's own OnDestroy. The boss is reset and unhooked while this controller
// still owns it, and leaves the collection last.
void AIBossController::ReleaseEntity(IEntity& entity) {
    if (auto* boss = dynamic_cast<Boss*>(&entity)) {
        BossControllerRules::ResetToOriginal(*boss);
        Unhook(*boss);
    }
    RemoveEntity(entity);
}

}  // namespace Corvane::Gameplay::Unit::Controllers
