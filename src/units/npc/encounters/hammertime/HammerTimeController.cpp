/*
 * Runs a timed game in which hits on holes earn vouchers or move the clock. Setup stores the
 * configured time and registers the instance for updates; OnUpdate recomputes the time left each
 * frame and finishes the level once it is used up. Hits come in through OnTakeHit, which applies
 * the value of the struck mole and then tells the holes controller that it disappears. Both work
 * on the same total time, and the _finished flag stops both once the clock has run out.
 */
#include "units/npc/encounters/hammertime/HammerTimeController.h"

#include "core/loop/GameLoopManager.h"
#include "core/registry/Alias.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/MinigamesConfigurationAsset.h"
#include "units/npc/encounters/hammertime/HammerTimeHoleUnit.h"
#include "units/npc/encounters/hammertime/HammerTimeHolesController.h"
#include "units/npc/encounters/minigames/IMinigameServices.h"
#include "units/npc/encounters/minigames/MinigameBoss.h"
#include "units/UnitContext.h"

namespace Corvane::Gameplay::Unit::Encounters {

HammerTimeController::State& HammerTimeController::S() { return UnitContext::StateOf<State>(); }

void HammerTimeController::Setup() {
    // Release unregisters an earlier instance and zeroes the vouchers, which are shown below
    // without being set in Setup.
    Release();
    S()._instance = std::make_unique<HammerTimeController>();
    IHammerTimeMinigame::Instance = S()._instance.get();
    const auto config = Util::Alias::Get<Units::MinigamesConfigurationAsset>();
    S()._minigameData = config != nullptr ? config->HammerTimeData : HammerTimeData{};
    Entity* boss = MinigameBoss::Current();
    S()._bossCache = Platform::ObjectRef<Entity>(boss);
    S()._startTime = Platform::Time::time();
    S()._countInitialTime = S()._countTimeRemaining = S()._minigameData.Time;
    S()._finished = false;
    IMinigameServices* services = IMinigameServices::Current;
    if (services != nullptr && boss != nullptr) {
        for (const AdditionalVisual& visual : S()._minigameData.AdditionalVisual) services->ApplyAdditionalVisual(*boss, visual);
    }
    HideInGameDefaultElements();
    if (services != nullptr) {
        if (config != nullptr) {
            services->AddPanelElement(config->CounterPanel);
            services->AddPanelElement(config->TimerPanel);
        }
        services->ShowCounter(S()._vouchers, InGameCounterTween::NONE);
        services->ShowTimer(S()._countTimeRemaining, InGameCounterTween::NONE);
    }
    // Registered last, so the first OnUpdate finds the start time and the total in place.
    GameLoop::GameLoopManager::RegisterUpdate(S()._instance.get());
}

bool HammerTimeController::MoleIn(const IEntity& unit, HammerTimeMoleType& mole) const {
    const auto* hole = dynamic_cast<const HammerTimeHoleUnit*>(&unit);
    if (hole == nullptr) return false;
    // An empty hole also gives true, with NONE as the mole; only a unit that is no hole gives
    // false and leaves mole untouched.
    mole = hole->CurrentMole;
    return true;
}

void HammerTimeController::OnTakeHit(IEntity& hole) {
    if (auto* holeUnit = dynamic_cast<HammerTimeHoleUnit*>(&hole)) OnTakeHit(*holeUnit);
}

void HammerTimeController::Release() {
    // The frame loop must let go of the instance before it is destroyed below.
    if (S()._instance != nullptr) GameLoop::GameLoopManager::UnregisterUpdate(S()._instance.get());
    S()._minigameData = {};
    S()._bossCache = {};
    S()._vouchers = 0;
    S()._startTime = 0.0f;
    S()._countInitialTime = 0;
    S()._countTimeRemaining = 0;
    S()._finished = false;
    if (IHammerTimeMinigame::Instance == S()._instance.get()) IHammerTimeMinigame::Instance = nullptr;
    S()._instance.reset();
}

void HammerTimeController::HideInGameDefaultElements() {
    IMinigameServices* services = IMinigameServices::Current;
    if (services == nullptr) return;
    services->SetDefaultWidgetAlpha(InGameDefaultWidget::HealthBar, 0.0f);
    services->SetDefaultWidgetAlpha(InGameDefaultWidget::Consumable, 0.0f);
    services->SetDefaultWidgetAlpha(InGameDefaultWidget::LevelCondition, 0.0f);
    services->SetDefaultWidgetAlpha(InGameDefaultWidget::AutoFight, 0.0f);
}

void HammerTimeController::OnUpdate() {
    // Once at 0 the game is over; a clock that starts at 0 ends the game on the first frame.
    if (S()._finished) return;
    // The time left is derived from the total and the start time instead of being counted down, so
    // no error builds up over the frames. With a total of 30 and 12 seconds gone it is 18; a hit
    // that raises the total to 35 makes it 23.
    S()._countTimeRemaining = S()._countInitialTime - Platform::Mathf::FloatToInt(static_cast<double>(Platform::Time::time() - S()._startTime));
    // A penalty can push the count below 0, so anything under 1 counts as used up and is shown as
    // 0.
    const bool over = S()._countTimeRemaining < 1;
    if (over) S()._countTimeRemaining = 0;
    if (IMinigameServices::Current != nullptr) IMinigameServices::Current->ShowTimer(S()._countTimeRemaining, InGameCounterTween::NONE);
    if (over) {
        // Set before FinishGame, so the result is reported once even if frames keep coming after
        // the level is finished.
        S()._finished = true;
        FinishGame();
    }
}

void HammerTimeController::OnTakeHit(HammerTimeHoleUnit& holeUnit) {
    // Once the clock has run out the result is reported: later hits must not change it.
    if (S()._instance == nullptr || S()._finished) return;
    const HammerTimeMoleType type = holeUnit.CurrentMole;
    HammerTimeMoleReferences* references = HammerTimeHolesController::FindMoleReferencesByType(holeUnit, type);
    const Mole* setting = S()._minigameData.FindMoleByType(type);
    // An empty hole, or a kind the hole or the configuration does not know, is struck in vain.
    if (type == HammerTimeMoleType::NONE || references == nullptr || setting == nullptr) return;
    if (Platform::GameObject* gfx = references->HitGfx.Get(); gfx != nullptr && Npc::INpcPresentation::Current != nullptr) {
        Npc::INpcPresentation::Current->PlayPooledGfxAt(*gfx, *holeUnit.GetTransform(), Platform::Vector3{1.0f, 1.0f, 1.0f}, 1.0f);
    }
    IMinigameServices* services = IMinigameServices::Current;
    switch (type) {
        case HammerTimeMoleType::VOUCHER:
            S()._vouchers += setting->BuffValue;
            if (services != nullptr) services->ShowCounter(S()._vouchers, InGameCounterTween::POP);
            break;
        case HammerTimeMoleType::TIME_PLUS:
            // The total is changed and not the time left, because OnUpdate would overwrite the
            // latter. The count shown here is the last one computed; the added time appears with
            // the next update.
            S()._countInitialTime += setting->BuffValue;
            if (services != nullptr) services->ShowTimer(S()._countTimeRemaining, InGameCounterTween::POP);
            break;
        case HammerTimeMoleType::TIME_MINUS:
            // The setting's own sign decides which way the clock moves.
            S()._countInitialTime += setting->BuffValue;
            if (services != nullptr) services->ShowTimer(S()._countTimeRemaining, InGameCounterTween::SHAKE);
            break;
        case HammerTimeMoleType::NONE:
            break;
    }
    // Only a hit that counted gets here; one struck in vain leaves the hole as it was.
    HammerTimeHolesController::OnDisappear(holeUnit);
}

void HammerTimeController::FinishGame() {
    IMinigameServices* services = IMinigameServices::Current;
    if (services == nullptr) return;
    // The vouchers are handed over before the level is finished.
    services->SetLevelVouchers(S()._vouchers);
    services->FinishLevel(true);
}

}  // namespace Corvane::Gameplay::Unit::Encounters
