/*
 * Runs a ring memory game as a loop between a timed coroutine and the shots that hit rings. Setup
 * draws the first ring and starts RunSequence, whose coroutine pauses the boss, lights the rings
 * in order and then opens the player's turn. OnHitRing moves a position along the sequence until
 * OnHitSequence pays a voucher and adds a ring, or OnMissSequence takes health and a chance; both
 * then show the sequence again or call FinishGame. The turn and showing flags in the shared state
 * decide whether a hit counts.
 */
#include "units/npc/encounters/genius/GeniusController.h"
#include "core/pools/scene/ScenePool.h"
#include "units/npc/encounters/genius/GeniusRingUnit.h"

#include "core/loop/JobManager.h"
#include "core/registry/Alias.h"
#include "core/util/CVRandom.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/skills/BossSkillCasterComponent.h"
#include "units/boss/skills/minigame/MinionGeniusComponent.h"
#include "units/core/skills/IBossSkillComponent.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/MinigamesConfigurationAsset.h"
#include "units/npc/encounters/genius/GeniusRingController.h"
#include "units/npc/encounters/minigames/IMinigameServices.h"
#include "units/npc/encounters/minigames/MinigameBoss.h"
#include "units/UnitContext.h"

namespace Corvane::Gameplay::Unit::Encounters {

GeniusController::State& GeniusController::S() { return UnitContext::StateOf<State>(); }

namespace {

Components::BossSkillCasterComponent* CasterOf(Entity& boss) {
    return boss.GetEntityComponent<Components::BossSkillCasterComponent>(EntityComponentIds::SkillCasterComponent);
}

// The skill readied for the player's turn: the genius shot the level lends the boss, which its first
// skill is only on a boss that carries nothing else; a boss with its own skills before it (every
// player's boss: its equipped skills come first) would otherwise cast its class skill at each turn
// and be left without its aim on the rings.
Skills::IBossSkillComponent* TurnSkillOf(Components::BossSkillCasterComponent& caster) {
    for (Skills::IBossSkillComponent* skill : caster.Skills) {
        if (dynamic_cast<BossSkills::MinionGeniusComponent*>(skill) != nullptr) return skill;
    }
    return caster.Skills.empty() ? nullptr : caster.Skills.front();
}

void SetPaused(Entity& boss, bool paused) {
    Components::StatusComponent* status = EntityUtil::GetStatus(boss);
    if (status == nullptr) return;
    if (paused) {
        StatusUtil::AddStatus(*status, EntityStatus::Paused);
    } else {
        StatusUtil::RemoveStatus(*status, EntityStatus::Paused);
    }
}

}  // namespace

void GeniusController::Setup() {
    // Release stops the showing of an earlier game and zeroes the vouchers, which are shown below
    // without being set in Setup.
    Release();
    S()._instance = std::make_unique<GeniusController>();
    IGeniusMinigame::Instance = S()._instance.get();
    S()._sequence.clear();
    S()._sequence.reserve(INITIAL_SEQUENCES_QUANTITY);
    S()._chancesQuantity = DEFAULT_PLAYER_CHANCES;
    const auto config = Util::Alias::Get<Units::MinigamesConfigurationAsset>();
    // Without a configuration the defaults give no delay and a voucher cap of 0, so the game ends
    // at the first repeated sequence, as 1 voucher already passes the cap.
    const GeniusData data = config != nullptr ? config->GeniusData : GeniusData{};
    S()._difficultyCurve = data.DifficultyCurve;
    S()._voucherCap = data.VoucherCap;
    S()._bossDeathGfx = data.BossDeathGfx;
    Entity* boss = MinigameBoss::Current();
    S()._bossCache = Platform::ObjectRef<Entity>(boss);
    S()._damage = 0.0f;
    if (boss != nullptr) {
        if (Components::AttributeComponent* attributes = EntityUtil::GetAttribute(*boss)) {
            // A miss costs an equal share of the default health, not of what is left: 900 health
            // and 3 chances make it 300. The chances must be set before this line, as Release left
            // the divisor at 0.
            S()._damage = AttributeUtil::GetAttributeDefaultValue(*attributes, AttributeType::Health) / static_cast<float>(S()._chancesQuantity);
            // The boss stands still for the whole game.
            AttributeUtil::SetAttributeCurrentAndDefaultValue(*attributes, AttributeType::Speed, 0.0f);
        }
    }
    Pool::Scene::ScenePool::AddGFXToBeBaked(S()._bossDeathGfx.Get(), 1);
    AppendRandomRing();
    RunSequence(data.InitialDelay);
    HideInGameDefaultPanelElements();
    if (IMinigameServices* services = IMinigameServices::Current) {
        if (config != nullptr) {
            services->AddPanelElement(config->CounterPanel);
            services->AddPanelElement(config->VisualPanel);
        }
        services->ShowCounter(S()._vouchers, InGameCounterTween::NONE);
        services->SetGizmoSpeeds(4.0f, 4.0f);
    }
}

void GeniusController::Release() {
    // The coroutine works on the state cleared below, so it is stopped first. The host is held
    // weakly and may already be gone.
    if (Jobs::JobManager* host = S()._taskHost.Get(); host != nullptr && !S()._sequenceTask.IsNone()) host->StopCoroutine(S()._sequenceTask);
    S()._sequenceTask = {};
    S()._taskHost = {};
    S()._sequence.clear();
    S()._difficultyCurve = {};
    S()._sequencePosition = 0;
    S()._chancesQuantity = 0;
    S()._vouchers = 0;
    S()._voucherCap = 0;
    S()._damage = 0.0f;
    S()._playerTurn = false;
    S()._runningSequence = false;
    S()._bossCache = {};
    S()._bossDeathGfx = {};
    // The shared pointer is cleared only while it names this game, and before the instance is
    // destroyed, so it is not left dangling.
    if (IGeniusMinigame::Instance == S()._instance.get()) IGeniusMinigame::Instance = nullptr;
    S()._instance.reset();
}

bool GeniusController::RingTypeOf(const IEntity& unit, int& ringType) const {
    const auto* ring = dynamic_cast<const GeniusRingUnit*>(&unit);
    // For a unit that is no ring, ringType keeps the caller's value.
    if (ring == nullptr) return false;
    ringType = static_cast<int>(ring->Type);
    return true;
}

void GeniusController::OnHitRing(int ringType) {
    // Only the four colours are rings; anything else reported is not one of this game's.
    if (ringType < static_cast<int>(GeniusRingType::BLUE) || ringType > static_cast<int>(GeniusRingType::PURPLE)) return;
    OnHitRing(static_cast<GeniusRingType>(ringType));
}

void GeniusController::AppendRandomRing() {
    // RangeI(3) yields 0 to 3, the ends half as often as the inner colours.
    S()._sequence.push_back(static_cast<GeniusRingType>(Wrappers::CVRandom::GlobalRandom().RangeI(DEFAULT_RINGS_QUANTITY)));
}

void GeniusController::HideInGameDefaultPanelElements() {
    IMinigameServices* services = IMinigameServices::Current;
    if (services == nullptr) return;
    services->SetDefaultWidgetAlpha(InGameDefaultWidget::Consumable, 0.0f);
    services->SetDefaultWidgetAlpha(InGameDefaultWidget::LevelCondition, 0.0f);
    services->SetDefaultWidgetAlpha(InGameDefaultWidget::AutoFight, 0.0f);
}

// Starts a showing and replaces one still pending. The running flag is raised here, not in the
// coroutine, so hits are refused from this call on, even though a miss leaves the turn flag set.
void GeniusController::RunSequence(float delay) {
    S()._runningSequence = true;
    if (IMinigameServices::Current != nullptr) IMinigameServices::Current->ShowSkillBar(false);
    Jobs::JobManager* host = Jobs::JobManager::Instance();
    if (Jobs::JobManager* previous = S()._taskHost.Get(); previous != nullptr && !S()._sequenceTask.IsNone()) previous->StopCoroutine(S()._sequenceTask);
    S()._taskHost = Platform::ObjectRef<Jobs::JobManager>(host);
    S()._sequenceTask = host->StartCoroutine(InnerRunSequence(delay));
}

Platform::Task GeniusController::InnerRunSequence(float delay) {
    if (Entity* boss = S()._bossCache.Get()) {
        SetPaused(*boss, true);
        Components::BossSkillCasterComponent* caster = CasterOf(*boss);
        if (caster != nullptr && caster->IsCasting() && caster->CurrentSkill != nullptr) caster->CurrentSkill->CancelCast();
    }
    co_yield Platform::WaitForSeconds{delay};
    // The curve is read once per showing, at the sequence length. Each ring takes t twice, before
    // and after it lights: 4 rings with t at 0.5 take 4 seconds, and the last wait keeps the turn
    // from opening the moment the last ring lights.
    const float t = S()._difficultyCurve.Evaluate(static_cast<float>(S()._sequence.size()));
    for (std::size_t i = 0; i < S()._sequence.size(); ++i) {
        co_yield Platform::WaitForSeconds{t};
        GeniusRingController::TurnOn(S()._sequence[i]);
        co_yield Platform::WaitForSeconds{t};
    }
    if (IMinigameServices::Current != nullptr) IMinigameServices::Current->ShowSkillBar(true);
    // The boss is fetched anew after the waits, because it may have been destroyed while the
    // coroutine was suspended.
    if (Entity* boss = S()._bossCache.Get()) {
        Components::BossSkillCasterComponent* caster = CasterOf(*boss);
        Skills::IBossSkillComponent* shot = caster != nullptr ? TurnSkillOf(*caster) : nullptr;
        if (shot != nullptr && shot != caster->CurrentSkill) shot->Cast();
    }
    // The position returns to 0 before the running flag drops, so the first accepted hit is
    // compared with the first ring.
    S()._playerTurn = true;
    S()._sequencePosition = 0;
    S()._runningSequence = false;
    if (Entity* boss = S()._bossCache.Get()) SetPaused(*boss, false);
    S()._sequenceTask = {};
}

void GeniusController::OnHitRing(GeniusRingType ringType) {
    // Hits are ignored during a showing and after the end of the game: the last miss leaves the
    // chances at 0, and reaching the cap leaves the turn flag false.
    if (!S()._playerTurn || S()._chancesQuantity == 0 || S()._runningSequence) return;
    const int length = static_cast<int>(S()._sequence.size());
    if (S()._sequencePosition < length) {
        // For blue then green, a blue hit moves the position to 1 and a green one to 2, which
        // equals the length and wins the round. Green first is a miss at once.
        if (ringType == S()._sequence[static_cast<std::size_t>(S()._sequencePosition)]) {
            GeniusRingController::OnHit(ringType);
            ++S()._sequencePosition;
        } else {
            OnMissSequence();
            return;
        }
    }
    if (S()._sequencePosition == length) OnHitSequence();
}

void GeniusController::OnMissSequence() {
    Entity* boss = S()._bossCache.Get();
    if (boss != nullptr) {
        if (Platform::GameObject* gfx = S()._bossDeathGfx.Get(); gfx != nullptr && Npc::INpcPresentation::Current != nullptr) {
            Npc::INpcPresentation::Current->PlayPooledGfxAt(*gfx, *boss->GetTransform(), Platform::Vector3{1.0f, 1.0f, 1.0f}, 1.0f);
        }
        if (Components::AttributeComponent* attributes = EntityUtil::GetAttribute(*boss)) {
            AttributeUtil::AddAttributeCurrentValue(*attributes, AttributeType::Health, -S()._damage);
        }
    }
    --S()._chancesQuantity;
    if (S()._chancesQuantity > 0) {
        RunSequence(1.0f);
        return;
    }
    if (boss != nullptr) {
        if (Components::AttributeComponent* attributes = EntityUtil::GetAttribute(*boss)) {
            // The last miss sets the health outright, because three thirds taken off in floating
            // point, or health changed in between, need not end below zero.
            AttributeUtil::SetAttributeCurrentValue(*attributes, AttributeType::Health, -1.0f);
        }
    }
    FinishGame();
}

void GeniusController::OnHitSequence() {
    S()._playerTurn = false;
    ++S()._vouchers;
    if (IMinigameServices::Current != nullptr) IMinigameServices::Current->ShowCounter(S()._vouchers, InGameCounterTween::POP);
    // The cap is tested before a ring is added: with a cap of 5, the fifth repeated sequence ends
    // the game and no sixth ring is drawn.
    if (S()._vouchers >= S()._voucherCap) {
        FinishGame();
        return;
    }
    AppendRandomRing();
    RunSequence(1.0f);
}

void GeniusController::FinishGame() {
    IMinigameServices* services = IMinigameServices::Current;
    if (services == nullptr) return;
    // The vouchers are handed over before the level is finished. The level is finished as won
    // after three misses too.
    services->SetLevelVouchers(S()._vouchers);
    services->FinishLevel(true);
}

}  // namespace Corvane::Gameplay::Unit::Encounters
