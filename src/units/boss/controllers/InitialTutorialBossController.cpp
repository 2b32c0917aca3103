/*
 * Wraps the player's boss controller for the tutorial level: most calls go straight to
 * BossController, with extra steps around set-up, adding a boss, casting and toggling auto-fight.
 * The methods are static and share one Tutorial state fetched through S(). Setup subscribes both
 * floor taps and stamps a generation number, and Release takes them off and stamps another, which
 * is how an add still in flight learns that its level is over. Setup has to come before
 * AddBossEntity, because the adjustments are skipped unless the same set-up is still running when
 * the add ends.
 */
#include "units/boss/controllers/InitialTutorialBossController.h"

#include "platform/engine/ObjectRef.h"
#include "units/Generations.h"
#include "units/UnitContext.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/boss/controllers/IBossControllerServices.h"
#include "units/boss/skills/ranged/BossRangedSelfBuffAttackDefinition.h"
#include "units/core/entities/StopOption.h"

namespace Corvane::Gameplay::Unit::Controllers {

namespace {

// The boss travels as an ObjectRef and is looked up again after the wait, since a raw pointer kept
// across co_yield could dangle. The generation is a by-value parameter, so the coroutine keeps the
// number it was started with.
Platform::Task AddThenAdjust(Platform::ObjectRef<Bosses::Boss> ref, std::uint32_t generation) {
    Bosses::Boss* boss = ref.Get();
    if (boss == nullptr) co_return;
    auto add = BossController::AddBossEntity(*boss);
    co_yield std::move(add);
    // The boss or the level may have gone while the player controller took it over.
    boss = ref.Get();
    // Both checks are needed. If Setup drew 7 and Release then draws 8, an add stamped 7 fails
    // IsCurrent; an add started after that Release carries 8 and matches, but IsSetup is false and
    // stops it.
    if (boss == nullptr || !InitialTutorialBossController::IsCurrent(generation) || !InitialTutorialBossController::IsSetup()) co_return;
    // Written after the add, so it overrides whatever the add left there, and written to the field
    // directly, so OnToggleAutoFight is not raised.
    boss->AutoAttack = false;
    InitialTutorialBossController::StrengthenSelfBuff(*boss);
}

}  // namespace

InitialTutorialBossController::Tutorial& InitialTutorialBossController::S() { return UnitContext::StateOf<Tutorial>(); }

bool InitialTutorialBossController::IsCurrent(std::uint32_t generation) { return generation == S().Generation; }

// Release clears SetUp, so the taps are taken off here only when the fight ends without it.
// UnregisterTaps must not use S(), because the state is already being destroyed.
InitialTutorialBossController::Tutorial::~Tutorial() {
    if (SetUp) UnregisterTaps();
}

// Nothing remembers which services Setup registered with, so those same services must still be the
// current ones here.
void InitialTutorialBossController::UnregisterTaps() {
    auto& services = Bosses::IBossControllerServices::Current();
    services.OnFloorTapped().Unregister(TappedAction());
    services.OnFloorTappedContinuous().Unregister(TappedContinuousAction());
}

void InitialTutorialBossController::Setup() {
    Tutorial& state = S();
    state.HandleInput = true;
    state.Generation = Generations::Next();
    BossController::Setup();
    // Taps are meant to arrive through this class's own handlers, which look at HandleInput before
    // passing them on.
    BossController::IgnoreInput();
    auto& services = Bosses::IBossControllerServices::Current();
    services.OnFloorTapped().Register(TappedAction());
    services.OnFloorTappedContinuous().Register(TappedContinuousAction());
    state.SetUp = true;
}

void InitialTutorialBossController::Release() {
    Tutorial& state = S();
    // A second Release, or one without a Setup, skips only this step; the rest runs again.
    if (state.SetUp) UnregisterTaps();
    // All three, so that no subscriber of the tutorial script is kept past the level.
    OnToggleAutoFight().Clear();
    OnCastSkill().Clear();
    OnSkillCanceled().Clear();
    state.SetUp = false;
    state.Generation = Generations::Next();
    BossController::Release();
}

Bosses::Boss* InitialTutorialBossController::PlayerControlledBoss() { return BossController::PlayerControlledBoss(); }

std::function<void(Bosses::Boss&, Platform::Vector3)>& InitialTutorialBossController::GoToPositionMethod() {
    return BossController::GoToPositionMethod();
}

Callback<>& InitialTutorialBossController::OnPlayerControlledDie() { return BossController::OnPlayerControlledDie(); }

Callback<>& InitialTutorialBossController::OnPlayerControlledBossAdded() { return BossController::OnPlayerControlledBossAdded; }

// An entity that is not a boss gets an empty task and is not added. The generation is read when
// this is called, not when the task first runs.
Platform::Task InitialTutorialBossController::AddBossEntity(IEntity& entity) {
    auto* boss = dynamic_cast<Bosses::Boss*>(&entity);
    if (boss == nullptr) return Platform::Task();
    return AddThenAdjust(Platform::ObjectRef<Bosses::Boss>(boss), S().Generation);
}

// The search skips null skills and ends at the first self-buff, returning true even if that buff
// has no attack-power effect. The modifier is assigned, not added, so 500 becomes 3000 rather than
// 3500 and a repeated call changes nothing more.
bool InitialTutorialBossController::StrengthenSelfBuff(Bosses::Boss& boss) {
    for (Skills::IBossSkillComponent* skill : boss.SkillCasterComponent.Skills) {
        auto* buff = skill != nullptr ? dynamic_cast<BossSkills::BossRangedSelfBuffAttackDefinition*>(skill->GetDefinition()) : nullptr;
        if (buff == nullptr) continue;
        for (AttributeEffect& effect : buff->AttributeEffects) {
            if (effect.Type == AttributeType::AttackPower) effect.AdditiveModifier = TutorialAttackPowerModifier;
        }
        return true;
    }
    return false;
}

// Subscribers hear of the toggle before the controller applies it and are not told the new state.
// The inner block ends the call scope before the controller is called.
void InitialTutorialBossController::SetAutoAttack(bool state) {
    {
        const Util::ContextStates::CallScope calling;
        OnToggleAutoFight().Call();
    }
    BossController::SetAutoAttack(state);
}

bool InitialTutorialBossController::SkillButtonClicked(Skills::IBossSkillComponent& skill) {
    Bosses::Boss* boss = BossController::PlayerControlledBoss();
    // Read before the click is passed on, because the click itself may end the cast. A click that
    // starts a cast raises OnCastSkill, one that starts none during a cast raises OnSkillCanceled,
    // and one that starts none while idle raises nothing.
    const bool wasCasting = boss != nullptr && boss->SkillCasterComponent.Casting;
    const bool cast = BossController::SkillButtonClicked(skill);
    const Util::ContextStates::CallScope calling;
    if (cast) {
        OnCastSkill().Call(&skill);
    } else if (wasCasting) {
        OnSkillCanceled().Call();
    }
    return cast;
}

void InitialTutorialBossController::StopBoss(Bosses::Boss& boss) { BossController::StopBoss(boss, StopOption::All); }

void InitialTutorialBossController::StopAndPauseAll() { BossController::StopAndPauseAll(StopOption::All); }

void InitialTutorialBossController::UnpauseAll() { BossController::UnpauseAll(); }

void InitialTutorialBossController::OnGroundTapped(Platform::Vector3 position) {
    if (!HandleInput()) return;
    // Without a controller instance the tap is dropped.
    if (auto* controller = BossController::Instance()) controller->OnGroundTapped(position);
}

void InitialTutorialBossController::OnGroundTappedContinuous(Platform::Vector3 position) {
    if (!HandleInput()) return;
    if (auto* controller = BossController::Instance()) controller->OnGroundTappedContinuous(position);
}

}  // namespace Corvane::Gameplay::Unit::Controllers
