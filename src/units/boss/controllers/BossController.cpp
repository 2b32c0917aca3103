/*
 * Turns the player's taps, skill buttons and number keys into walking, carrying and attacking for
 * the bosses it holds, and runs their automatic basic attacks. Bosses arrive through a coroutine
 * that sets them up and stores weak handles in the running unit context; the first to arrive while
 * no player boss is set becomes the player's. Taps go through a lookup of the unit under the
 * finger and then through one of two handlers, depending on whether the boss is casting, while
 * OnUpdate decides at fixed frame intervals. Setup comes before all of this, and Release ends it,
 * making suspended additions stale by a new generation number.
 */
#include "units/boss/controllers/BossController.h"

#include "core/loop/GameLoopManager.h"
#include "core/loop/JobManager.h"
#include "core/util/CVRandom.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "units/boss/controllers/Boss.h"
#include "units/core/rules/BossControllerUtil.h"
#include "units/boss/controllers/BossControllerRules.h"
#include "units/boss/controllers/IBossControllerServices.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/combat/TeamUtil.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/queries/FirstResultAggregator.h"
#include "units/core/queries/QueryOptions.h"
#include "units/core/queries/QueryResult.h"
#include "units/core/queries/TappedEntityQuery.h"
#include "units/core/skills/BossSkillCancelationType.h"
#include "units/core/skills/SkillUtil.h"
#include "units/core/world/WorldManager.h"
#include "units/UnitContext.h"

namespace Corvane::Gameplay::Unit::Controllers {

BossController::State& BossController::S() { return UnitContext::StateOf<State>(); }

using Bosses::Boss;
using Bosses::BossControllerRules;
using Bosses::IBossControllerServices;

using Skills::BossSkillCancelationType;
using Skills::SkillUtil;

// Working storage for FindTapped, made once in Setup and used again for each tap. The state owns
// it through a pointer, so code that destroys it has to come after this definition, as the state's
// destructor does.
struct BossController::TapLookup {
    Queries::TappedEntityQuery Query;
    Queries::FirstResultAggregator Aggregator;
    Queries::QueryResult<Components::WorldEntityComponent*> Result{1};
};

// A context can end without the controller's release (a fight torn down with its level): the seam it
// filled must not keep pointing at the controller that goes with it.
BossController::State::~State() {
    // The comparison matters because the seam is shared beyond this context: if another controller
    // has filled it since, that one stays.
    if (_instance != nullptr && IPlayerControlledBossSource::Current == _instance.get()) IPlayerControlledBossSource::Current = nullptr;
    // Runs in the destructor's body, while the instance still exists; the members are destroyed
    // only afterwards.
    GameLoop::ForgetInLoop(_instance.get());
}

namespace {

// CurrentSkill counts only while Casting is set, so a skill left there by a finished cast is not
// taken for a running one. Null means the boss is free.
Skills::IBossSkillComponent* CurrentCast(Boss& boss) {
    return boss.SkillCasterComponent.Casting ? boss.SkillCasterComponent.CurrentSkill : nullptr;
}

}  // namespace

void BossController::Setup() {
    // Lets go of whatever an earlier set-up still holds, so the handlers and the frame loop never
    // serve two instances of one context.
    Release();
    S()._generation = ::Corvane::Gameplay::Unit::Generations::Next();
    S()._instance = std::make_unique<BossController>();
    S()._bosses = std::make_unique<Collections::CVCollection<Platform::ObjectRef<Boss>>>(1);
    S()._player.Reset();
    auto* self = S()._instance.get();
    // All five callbacks are bound before ListenToInput, which registers the first two. They are
    // stored because IgnoreInput and Unhook later unregister these same objects.
    self->_onGroundTapped = Callbacks::Action<Platform::Vector3>(self, &BossController::OnGroundTapped);
    self->_onGroundTappedContinuous = Callbacks::Action<Platform::Vector3>(self, &BossController::OnGroundTappedContinuous);
    self->_onHealthChange = Callbacks::Action<Components::AliveEntityComponent*>(self, &BossController::OnHealthChange);
    self->_onTakeDamage =
        Callbacks::Action<Components::AliveEntityComponent*, Components::CombatantComponent*, DamageResult>(self, &BossController::OnTakeDamage);
    self->_onReachTarget = Callbacks::Action<>(self, &BossController::OnReachTarget);
    // Two slots hold the walk: a single tap uses the one that may be swapped, a continuous one
    // uses the original. See SendTo.
    GoToPositionOriginalMethod() = &BossController::WalkToPosition;
    GoToPositionMethod() = GoToPositionOriginalMethod();
    S()._tapLookup = std::make_unique<TapLookup>();
    ListenToInput();
    GameLoop::GameLoopManager::RegisterUpdate(self);
    // Published last, when the instance is complete, since readers of the seam can call it from
    // this moment.
    IPlayerControlledBossSource::Current = self;
}

void BossController::Release() {
    if (S()._instance == nullptr) return;
    // Drawn first, so an InnerAdd suspended in the set-up of its boss gives up on resuming instead
    // of adding to a cleared or newer collection.
    S()._generation = ::Corvane::Gameplay::Unit::Generations::Next();
    if (S()._instance->RegisteredOnUpdate()) GameLoop::GameLoopManager::UnregisterUpdate(S()._instance.get());
    // Needs the instance, both for its listening flag and for the callbacks to unregister, so it
    // has to run before the reset at the end.
    IgnoreInput();
    S()._bosses->StartIterator();
    while (S()._bosses->Next()) {
        // Each release removes an entry from the collection being walked, so the iterator has to
        // cope with losing its current one.
        if (Boss* boss = S()._bosses->Current().Get()) S()._instance->ReleaseEntity(*boss);
    }
    OnPlayerControlledBossAdded.Clear();
    OnPlayerControlledDie().Clear();
    GoToPositionMethod() = nullptr;
    GoToPositionOriginalMethod() = nullptr;
    S()._player.Reset();
    S()._bosses->Clear();
    S()._bosses.reset();
    if (S()._tapLookup) S()._tapLookup->Result.Data.Clear();
    S()._tapLookup.reset();
    // Done before the instance goes, so the seam is not left pointing at a destroyed controller.
    if (IPlayerControlledBossSource::Current == S()._instance.get()) IPlayerControlledBossSource::Current = nullptr;
    S()._instance.reset();
}

// The player's boss is a weak handle, so this is null before the first boss is added, after its
// release and once the object is gone. Callers have to check on each use.
Components::AliveEntityComponent* BossController::PlayerControlledAliveComponent() {
    Boss* boss = S()._player.Get();
    return boss != nullptr ? &boss->AliveComponent : nullptr;
}

Components::IUnitComponent* BossController::PlayerControlledBossUnit() const {
    Boss* boss = S()._player.Get();
    return boss != nullptr ? &boss->UnitComponent : nullptr;
}

int BossController::Count() { return S()._bosses != nullptr ? S()._bosses->Count() : 0; }

void BossController::ListenToInput() {
    // The flag makes repeated calls harmless: without it a second call would register the handlers
    // twice and one tap would be handled twice.
    if (S()._instance == nullptr || S()._instance->_listening) return;
    auto& services = IBossControllerServices::Current();
    services.OnFloorTapped().Register(S()._instance->_onGroundTapped);
    services.OnFloorTappedContinuous().Register(S()._instance->_onGroundTappedContinuous);
    S()._instance->_listening = true;
}

void BossController::IgnoreInput() {
    if (S()._instance == nullptr || !S()._instance->_listening) return;
    auto& services = IBossControllerServices::Current();
    services.OnFloorTapped().Unregister(S()._instance->_onGroundTapped);
    services.OnFloorTappedContinuous().Unregister(S()._instance->_onGroundTappedContinuous);
    S()._instance->_listening = false;
}

// Hands the task to the caller, who runs it and can wait for its end; AddEntity starts the same
// task on the job manager instead. An entity that is not a boss yields an empty task.
Platform::Task BossController::AddBossEntity(IEntity& entity) {
    auto* boss = dynamic_cast<Boss*>(&entity);
    if (boss == nullptr) return Platform::Task();
    return InnerAdd(Platform::ObjectRef<Boss>(boss), S()._generation);
}

void BossController::AddEntity(IEntity& entity) {
    auto* boss = dynamic_cast<Boss*>(&entity);
    if (boss == nullptr) return;
    Jobs::JobManager::Instance()->StartCoroutine(InnerAdd(Platform::ObjectRef<Boss>(boss), S()._generation));
}

// The generation is taken when the task is made, not when it first runs, so a Release in between
// is noticed by the first check.
Platform::Task BossController::InnerAdd(Platform::ObjectRef<Boss> ref, std::uint32_t generation) {
    if (!ref || !IsCurrent(generation)) co_return;
    co_yield IBossControllerServices::Current().SetupBoss(*ref.Get());
    // The boss or this controller may have gone while the set-up ran: then there is nothing to add.
    Boss* boss = ref.Get();
    if (boss == nullptr || !IsCurrent(generation)) co_return;
    S()._bosses->Add(boss->Id(), ref);
    // OnUpdate serves a boss only when it names this controller, so this line is what brings it
    // into the decision loop.
    boss->SetEntityController(S()._instance.get());
    // Added at frame n, the boss gets its first decision at frame n plus the interval, not at
    // once.
    boss->NextUpdateFrame = GameLoop::GameLoopManager::FrameCount() + UpdateFrameInterval;
    boss->AliveComponent.OnHealthChange.Register(S()._instance->_onHealthChange);
    boss->AliveComponent.OnTakeDamage.Register(S()._instance->_onTakeDamage);
    // The first boss takes the player's place; one added while that place is held is updated and
    // tapped along but does not become the player's. Once the holder is released or gone, the next
    // one added takes over.
    if (!S()._player) {
        S()._player = ref;
        OnPlayerControlledBossAdded.Call();
        // Only the player's boss hides the input marker on arrival, so only it gets this handler.
        boss->MovementComponent.OnReachTarget.Register(S()._instance->_onReachTarget);
    }
}

// Reaches the bosses held at this moment. One added later keeps the flag it came with.
void BossController::SetAutoAttack(bool state) {
    if (S()._bosses == nullptr) return;
    S()._bosses->StartIterator();
    while (S()._bosses->Next()) {
        if (Boss* boss = S()._bosses->Current().Get()) boss->AutoAttack = state;
    }
}

bool BossController::GetIsInAutoAttack(const Boss& boss) { return boss.AutoAttack; }

void BossController::StopBoss(Boss& boss, std::int32_t option) { BossControllerRules::StopBoss(boss, option); }

void BossController::StopAndPauseAll(std::int32_t option) { BossControllerRules::StopAndPauseAll(S()._bosses, option); }

void BossController::UnpauseAll() { BossControllerRules::UnpauseAll(S()._bosses); }

void BossController::ConsumePotion(float healAmmount, bool isAbsolute) {
    // A potion drunk with no boss in play (before its set-up, after its release) heals nothing.
    Boss* boss = S()._player.Get();
    if (boss == nullptr) return;
    // A relative amount is a fraction of maximum health: 0.25 with a maximum of 1000 heals 250,
    // while an absolute 250 heals 250 whatever the maximum.
    const float amount =
        isAbsolute ? healAmmount : healAmmount * AttributeUtil::GetAttributeMaxValue(boss->AttributeComponent, AttributeType::Health);
    AttributeUtil::AddAttributeCurrentValue(boss->AttributeComponent, AttributeType::Health, amount);
    // The healing above does not depend on the transform; only the effect needs something to hang
    // on.
    if (boss->GetTransform() != nullptr) {
        IBossControllerServices::Current().PlayDefaultPooledGfxAndReparent(PotionGfxId, *boss->GetTransform(), 1.0f);
    }
}

// True only when this click started a cast. False covers a refusal as well as the click that
// merely cancels the running skill, so a caller cannot read it as nothing having happened.
bool BossController::SkillButtonClicked(Skills::IBossSkillComponent& skill) {
    Boss* boss = S()._player.Get();
    if (boss == nullptr || !BossControllerRules::CanAct(*boss)) return false;
    auto& skills = BossSkills::IBossSkillServices::Current();
    // While a unit is carried, the throw skill is the only one let through.
    if (skills.IsCarrying(*boss) && skill.GetDefinition()->ActiveSkillId != skills.ThrowSkillId(*boss)) return false;
    auto& services = IBossControllerServices::Current();
    // Checked before the running cast is touched, so a click on a skill still cooling down does
    // not interrupt anything.
    if (!services.IsPlaying() || skill.CurrentCooldown() > 0.0f) return false;
    Skills::IBossSkillComponent* current = CurrentCast(*boss);
    if (current != nullptr) {
        // A running skill that allows no cancelling at this point blocks the button altogether.
        if (current->GetCurrentCancelationType() == BossSkillCancelationType::Nothing) return false;
        current->CancelCast();
        // If the boss is still walking after the cancel, the marker of its destination is shown
        // again; a new cast below hides it once more.
        if (MovementUtil::IsMoving(boss->MovementComponent)) services.ShowInputMarker();
    }
    // A second click on the skill being aimed or run only cancels it.
    if (current == &skill) return false;
    skill.Cast();
    services.HideInputMarker();
    return true;
}

// The number is a zero-based index into each boss's own skill list: with four skills, 3 picks the
// last and 4 passes that boss over.
void BossController::OnNumericKeyboard(int number) {
    if (S()._bosses == nullptr || number < 0) return;
    S()._bosses->StartIterator();
    while (S()._bosses->Next()) {
        Boss* boss = S()._bosses->Current().Get();
        if (boss == nullptr) continue;
        auto& list = boss->SkillCasterComponent.Skills;
        if (static_cast<std::size_t>(number) >= list.size()) continue;
        Skills::IBossSkillComponent* skill = list[static_cast<std::size_t>(number)];
        // Tested before the cancel below, so a key that points at the basic attack leaves the
        // running cast alone.
        if (skill->GetDefinition()->GetIsBasicAttack()) continue;
        if (Skills::IBossSkillComponent* current = CurrentCast(*boss)) current->CancelCast();
        skill->Cast();
    }
}

void BossController::WalkToPosition(Boss& boss, Platform::Vector3 position) {
    IBossControllerServices::Current().GoToPosition(boss.MovementComponent, position);
}

void BossController::PlayWalkGFX(Platform::Vector3 position) {
    IBossControllerServices::Current().PlayUnscaledDefaultPooledGfxAtPosition(WalkGfxId, position, 1.0f);
}

// Says yes only to a boss that has the mode on, stands still, has reached its next attack time and
// is not busy with an active skill. A running basic attack does not count as busy here; whether it
// gives way is settled by MakeRoomFor in OnUpdate.
bool BossController::GetCanAutoAttack(Boss& boss) const {
    if (!boss.AutoAttack || MovementUtil::IsMoving(boss.MovementComponent)) return false;
    Skills::IBossSkillComponent* current = CurrentCast(boss);
    if (current != nullptr && !current->GetDefinition()->GetIsBasicAttack()) return false;
    return Platform::Time::time() >= boss.NextAutoAttackTime;
}

void BossController::OnUpdate() {
    const std::uint32_t frame = GameLoop::GameLoopManager::FrameCount();
    auto& skills = BossSkills::IBossSkillServices::Current();
    auto& services = IBossControllerServices::Current();
    S()._bosses->StartIterator();
    while (S()._bosses->Next()) {
        Boss* boss = S()._bosses->Current().Get();
        if (boss == nullptr || boss->EntityController() != this) continue;
        // Runs on each frame for a boss under this controller, even when it cannot act, is
        // carrying or is between slots; the checks that follow hold back only the decisions.
        BossControllerRules::UpdateEveryFrame(*boss, true);
        if (!BossControllerRules::CanAct(*boss) || skills.IsCarrying(*boss) || frame < boss->NextUpdateFrame) continue;
        auto& combatant = boss->CombatantComponent;
        // A target can lose its targetable flag after it was picked. The cast and both kinds of
        // target are then dropped. NextUpdateFrame is not moved on, so the boss may decide again
        // on the very next frame instead of waiting out an interval.
        if (IEntity* target = CombatUtil::GetCurrentTarget(combatant); target != nullptr && !target->HasFlag(EntityContraint::CanBeTargetedByPlayerInput)) {
            if (Skills::IBossSkillComponent* current = CurrentCast(*boss)) current->CancelCast();
            CombatUtil::RemoveTargetAndForcedTarget(combatant);
            services.HideInputMarker();
            continue;
        }
        // Counted from the current frame, so a boss held up past its slot does not catch up on
        // missed ones.
        boss->NextUpdateFrame = frame + UpdateFrameInterval;
        for (Skills::IBossSkillComponent* trinket : boss->SkillCasterComponent.TrinketSkills) {
            if (!trinket->IsAvailable()) continue;
            const float chance = services.TrinketChanceToCast(trinket->GetDefinition()->ActiveSkillId);
            // The chance is a percentage looked up per trinket: at 30 a roll of 12 casts and a
            // roll of 45 does not.
            if (chance >= Wrappers::CVRandom::GlobalRandom().RangeF(0.0f, 100.0f)) trinket->Cast();
        }
        // A forced target, set by a tap, opens the slot even when auto-attack is off or the boss
        // is moving; otherwise the auto-attack conditions must hold.
        if (!GetCanAutoAttack(*boss) && !CombatUtil::HasForcedTarget(combatant)) continue;
        Skills::IBossSkillComponent* chosen = BossControllerRules::Choose(*boss, _skillChooser);
        // The slot casts basic attacks only: active skills come from the skill bar.
        if (chosen == nullptr || !chosen->GetDefinition()->GetIsBasicAttack() || !BossControllerRules::MakeRoomFor(*boss, *chosen)) continue;
        if (boss->GetTransform() == nullptr) continue;
        // The cast needs a target found from the boss's position within its current range. With
        // none, the slot passes without an attack.
        if (SkillUtil::FindNearestTarget(*boss, combatant, boss->GetTransform()->Position(), combatant.Range.CurrentValue)) chosen->Cast();
    }
}

IEntity* BossController::FindTapped(Platform::Vector3 position) {
    TapLookup* const tapLookup = S()._tapLookup.get();
    if (tapLookup == nullptr) return nullptr;
    // Twice the cell size, so cells of 3 give 6. The same value serves as a query option and as
    // the query's context.
    float context = 2.0f * static_cast<float>(World::WorldManager::CellSize());
    const Queries::QueryOptions options{position, context};
    Components::WorldEntityComponent* world = World::WorldManager::ExecuteAreaQuery<Components::WorldEntityComponent*, float>(
        nullptr, tapLookup->Query, &tapLookup->Aggregator, tapLookup->Result, context, options);
    // Emptied after each lookup, so the next tap starts with no components of this one. The found
    // pointer is already copied out and stays usable.
    tapLookup->Result.Data.Clear();
    return world != nullptr ? world->Entity() : nullptr;
}

void BossController::OnGroundTapped(Platform::Vector3 position) {
    // Every floor touch moves the player's input marker first: a channel that walks (a volley, a
    // spin) heads for it without being cancelled.
    BossSkills::IBossSkillServices::Current().SetPlayerInputPosition(position);
    // Looked up once and shared by all bosses in the loop, so they react to the same unit.
    IEntity* tapped = FindTapped(position);
    S()._bosses->StartIterator();
    while (S()._bosses->Next()) {
        Boss* boss = S()._bosses->Current().Get();
        if (boss == nullptr || !BossControllerRules::CanAct(*boss)) continue;
        // Read for each boss separately: one may be casting while another is free, and the same
        // tap takes a different path for each.
        if (CurrentCast(*boss) != nullptr) {
            TappedGroundWhileCasting(*boss, position, tapped, false);
        } else {
            TappedGroundNotCasting(*boss, position, tapped, false);
        }
    }
}

// The held touch passes no tapped unit, so it never picks something to carry or attack; it can
// only steer.
void BossController::OnGroundTappedContinuous(Platform::Vector3 position) {
    BossSkills::IBossSkillServices::Current().SetPlayerInputPosition(position);
    S()._bosses->StartIterator();
    while (S()._bosses->Next()) {
        Boss* boss = S()._bosses->Current().Get();
        if (boss == nullptr || !BossControllerRules::CanAct(*boss)) continue;
        if (CurrentCast(*boss) != nullptr) {
            TappedGroundWhileCasting(*boss, position, nullptr, true);
        } else {
            TappedGroundNotCasting(*boss, position, nullptr, true);
        }
    }
}

// A held touch repeats, so it goes straight to the original walk without an effect. A single tap
// plays the effect and uses the walk that a skill may have swapped. Both are tested first because
// Release empties them and calling an empty function throws.
void BossController::SendTo(Boss& boss, Platform::Vector3 position, bool continuous) {
    if (continuous) {
        if (GoToPositionOriginalMethod()) GoToPositionOriginalMethod()(boss, position);
        return;
    }
    PlayWalkGFX(position);
    if (GoToPositionMethod()) GoToPositionMethod()(boss, position);
}

void BossController::TappedGroundNotCasting(Boss& boss, Platform::Vector3 position, IEntity* tapped, bool continuous) {
    auto& skills = BossSkills::IBossSkillServices::Current();
    if (tapped != nullptr) {
        // A boss with its hands full ignores a tap on a unit altogether, not even walking there; a
        // tap on bare ground still moves it.
        if (skills.IsCarrying(boss)) return;
        // Carrying is tried before attacking, so a unit that could be either is picked up.
        if (skills.CanCarryEntity(boss, *tapped)) {
            CombatUtil::SetForcedTarget(boss.CombatantComponent, tapped);
            skills.CarryUnit(boss, *tapped);
            return;
        }
        if (CanAttackEntity(boss, *tapped)) {
            AssaultUnit(boss, *tapped, true);
            return;
        }
    }
    // Reached with no unit under the tap, or with one that can be neither carried nor attacked:
    // the tap counts as ground. The old target is dropped first, or a forced one would keep
    // opening attack slots in OnUpdate.
    CombatUtil::RemoveTargetAndForcedTarget(boss.CombatantComponent);
    IBossControllerServices::Current().ShowInputMarker();
    SendTo(boss, position, continuous);
}

void BossController::TappedGroundWhileCasting(Boss& boss, Platform::Vector3 position, IEntity* tapped, bool continuous) {
    Skills::IBossSkillComponent* current = CurrentCast(boss);
    // A skill that player input may not cancel swallows the tap: target and destination stay as
    // they are.
    if (current == nullptr || !SkillUtil::CanSkillBeCancelledBy(current->GetCurrentCancelationType(), BossSkillCancelationType::PlayerInput)) {
        return;
    }
    auto& skills = BossSkills::IBossSkillServices::Current();
    if (tapped != nullptr) {
        if (skills.IsCarrying(boss)) return;
        const bool isTarget = CombatUtil::GetCurrentTarget(boss.CombatantComponent) == tapped;
        if (skills.CanCarryEntity(boss, *tapped)) {
            // Tapping the unit the boss is already busy with lets the running cast go on instead
            // of restarting it. The attack branch below does the same.
            if (isTarget) return;
            // The old cast ends before the new target is set, so the cancel still works on the
            // state it belongs to.
            current->CancelCast();
            CombatUtil::SetForcedTarget(boss.CombatantComponent, tapped);
            skills.CarryUnit(boss, *tapped);
            return;
        }
        if (CanAttackEntity(boss, *tapped)) {
            if (isTarget) return;
            current->CancelCast();
            AssaultUnit(boss, *tapped, true);
            return;
        }
    }
    // Ground was tapped: the cast ends first, then the target goes, and the walk starts last, with
    // neither of them left to hold the boss.
    current->CancelCast();
    CombatUtil::RemoveTargetAndForcedTarget(boss.CombatantComponent);
    SendTo(boss, position, continuous);
}

// Needs another entity with both an alive and a unit component, the flag that it can take damage,
// and an enemy team. The unit is tested for null before its team is read.
bool BossController::CanAttackEntity(Boss& boss, IEntity& entity) {
    if (&entity == &boss) return false;
    if (!entity.HasEntityComponent(EntityComponentIds::AliveEntityComponent)) return false;
    auto* unit = entity.GetEntityComponent<Components::IUnitComponent>(EntityComponentIds::UnitComponent);
    if (unit == nullptr || !entity.HasFlag(EntityContraint::CanTakeDamage)) return false;
    return TeamUtil::IsEnemy(boss.UnitComponent.GetTeam(), unit->GetTeam());
}

// The target is set before the choice and the cast, so the new skill starts with it in place. If
// no skill is chosen, a forced target remains and OnUpdate can attack it in a later slot.
void BossController::AssaultUnit(Boss& boss, IEntity& enemy, bool setAsForcedTarget) {
    if (setAsForcedTarget) {
        CombatUtil::SetForcedTarget(boss.CombatantComponent, &enemy);
    } else {
        CombatUtil::SetCurrentTarget(boss.CombatantComponent, &enemy);
    }
    if (Skills::IBossSkillComponent* chosen = BossControllerRules::Choose(boss, _skillChooser)) chosen->Cast();
    IBossControllerServices::Current().HideInputMarker();
}

void BossController::OnHealthChange(Components::AliveEntityComponent* alive) {
    if (alive == nullptr) return;
    // Anything above zero is only a change of health and may need healing; the rest is death.
    if (alive->Health.CurrentValue > 0.0f) {
        AliveUtil::RegisterToHealIfNeeded(*alive);
        return;
    }
    auto* boss = dynamic_cast<Boss*>(alive->Entity());
    if (boss == nullptr) return;
    BossControllerRules::Die(*boss);
    // Removed before the callbacks, so a health change they cause does not run the death steps a
    // second time.
    alive->OnHealthChange.Unregister(_onHealthChange);
    boss->UnitComponent.OnDeathCallback.Call(&boss->UnitComponent);
    boss->UnitComponent.OnLateDeathCallback.Call(&boss->UnitComponent);
    // Comes after the boss's own death callbacks. If one of them releases the boss, the player
    // handle is cleared and this call is left out.
    if (boss == S()._player.Get()) {
        const Util::ContextStates::CallScope calling;
        OnPlayerControlledDie().Call();
    }
}

void BossController::OnTakeDamage(Components::AliveEntityComponent* alive, Components::CombatantComponent*, DamageResult) {
    if (alive == nullptr) return;
    auto* boss = dynamic_cast<Boss*>(alive->Entity());
    if (boss != nullptr && boss->GetTransform() != nullptr) {
        IBossControllerServices::Current().PlaySound(alive->TakeDamageSound, *boss->GetTransform());
    }
}

void BossController::OnReachTarget() { IBossControllerServices::Current().HideInputMarker(); }

Entity* BossController::SpawnEntity(Entity&, const SpawnEntityOption&) {
    Platform::Debug::LogError(
        "THIS CODE SHOULD NEVER BE REACHED! BOSSES ARE NOT SPAWNED FROM THEIR CONTROLLER, BUT FROM (HIRED)BOSSSPAWNPOINT!");
    return nullptr;
}

void BossController::Stop(IEntity& entity, std::int32_t stopOption) {
    if (auto* boss = dynamic_cast<Boss*>(&entity)) BossControllerRules::StopBoss(*boss, stopOption);
}

// Takes the arrival handler off any boss, though only the player's was given it. For a boss that
// has died, the health handler is already gone by now.
void BossController::Unhook(Boss& boss) {
    boss.AliveComponent.OnHealthChange.Unregister(_onHealthChange);
    boss.AliveComponent.OnTakeDamage.Unregister(_onTakeDamage);
    boss.MovementComponent.OnReachTarget.Unregister(_onReachTarget);
    BossControllerUtil::UnregisterPassiveSkill(boss.SkillCasterComponent);
}

// Ends storage and control only; handlers and the player handle are left to ReleaseEntity. The
// null check covers calls outside Setup and Release.
void BossController::RemoveEntity(IEntity& entity) {
    if (S()._bosses != nullptr) S()._bosses->Remove(entity.Id());
    StopControlling(entity);
}

void BossController::StopControlling(IEntity& entity) {
    // A boss that another controller has claimed in the meantime is left with that controller.
    if (entity.EntityController() == this) entity.SetEntityController(nullptr);
}

// The full way out, used by Release and by the boss's own destruction: reset and unhook first,
// then leave the collection.
void BossController::ReleaseEntity(IEntity& entity) {
    if (auto* boss = dynamic_cast<Boss*>(&entity)) {
        BossControllerRules::ResetToOriginal(*boss);
        Unhook(*boss);
        // Frees the player's place, so the next boss to finish InnerAdd becomes the player's.
        if (boss == S()._player.Get()) S()._player.Reset();
    }
    RemoveEntity(entity);
}

}  // namespace Corvane::Gameplay::Unit::Controllers
