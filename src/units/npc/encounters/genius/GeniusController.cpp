#include "units/npc/encounters/genius/GeniusController.h"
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
#include "units/core/skills/IBossSkillComponent.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/MinigamesConfigurationAsset.h"
#include "units/npc/encounters/genius/GeniusRingController.h"
#include "units/npc/encounters/minigames/IMinigameServices.h"
#include "units/npc/encounters/minigames/MinigameBoss.h"

namespace Corvane::Gameplay::Unit::Encounters {

namespace {

Components::BossSkillCasterComponent* CasterOf(Entity& boss) {
    return boss.GetEntityComponent<Components::BossSkillCasterComponent>(EntityComponentIds::SkillCasterComponent);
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
    Release();
    _instance = std::make_unique<GeniusController>();
    IGeniusMinigame::Instance = _instance.get();
    _sequence.clear();
    _sequence.reserve(INITIAL_SEQUENCES_QUANTITY);
    _chancesQuantity = DEFAULT_PLAYER_CHANCES;
    const auto config = Util::Alias::Get<Units::MinigamesConfigurationAsset>();
    const GeniusData data = config != nullptr ? config->GeniusData : GeniusData{};
    _difficultyCurve = data.DifficultyCurve;
    _voucherCap = data.VoucherCap;
    _bossDeathGfx = data.BossDeathGfx;
    Entity* boss = MinigameBoss::Current();
    _bossCache = Platform::ObjectRef<Entity>(boss);
    _damage = 0.0f;
    if (boss != nullptr) {
        if (Components::AttributeComponent* attributes = EntityUtil::GetAttribute(*boss)) {
            _damage = AttributeUtil::GetAttributeDefaultValue(*attributes, AttributeType::Health) / static_cast<float>(_chancesQuantity);
            // The boss stands still for the whole game.
            AttributeUtil::SetAttributeCurrentAndDefaultValue(*attributes, AttributeType::Speed, 0.0f);
        }
    }
    Npc::INpcPresentation::BakeGfxIfAny(_bossDeathGfx.Get());
    AppendRandomRing();
    RunSequence(data.InitialDelay);
    HideInGameDefaultPanelElements();
    if (IMinigameServices* services = IMinigameServices::Current) {
        if (config != nullptr) {
            services->AddPanelElement(config->CounterPanel);
            services->AddPanelElement(config->VisualPanel);
        }
        services->ShowCounter(_vouchers, InGameCounterTween::NONE);
        services->SetGizmoSpeeds(4.0f, 4.0f);
    }
}

void GeniusController::Release() {
    if (Jobs::JobManager* host = _taskHost.Get(); host != nullptr && !_sequenceTask.IsNone()) host->StopCoroutine(_sequenceTask);
    _sequenceTask = {};
    _taskHost = {};
    _sequence.clear();
    _difficultyCurve = {};
    _sequencePosition = 0;
    _chancesQuantity = 0;
    _vouchers = 0;
    _voucherCap = 0;
    _damage = 0.0f;
    _playerTurn = false;
    _runningSequence = false;
    _bossCache = {};
    _bossDeathGfx = {};
    if (IGeniusMinigame::Instance == _instance.get()) IGeniusMinigame::Instance = nullptr;
    _instance.reset();
}

bool GeniusController::RingTypeOf(const IEntity& unit, int& ringType) const {
    const auto* ring = dynamic_cast<const GeniusRingUnit*>(&unit);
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
    _sequence.push_back(static_cast<GeniusRingType>(Wrappers::CVRandom::GlobalRandom().RangeI(DEFAULT_RINGS_QUANTITY)));
}

void GeniusController::HideInGameDefaultPanelElements() {
    IMinigameServices* services = IMinigameServices::Current;
    if (services == nullptr) return;
    services->SetDefaultWidgetAlpha(InGameDefaultWidget::Consumable, 0.0f);
    services->SetDefaultWidgetAlpha(InGameDefaultWidget::LevelCondition, 0.0f);
    services->SetDefaultWidgetAlpha(InGameDefaultWidget::AutoFight, 0.0f);
}

void GeniusController::RunSequence(float delay) {
    _runningSequence = true;
    if (IMinigameServices::Current != nullptr) IMinigameServices::Current->ShowSkillBar(false);
    Jobs::JobManager* host = Jobs::JobManager::Instance();
    if (Jobs::JobManager* previous = _taskHost.Get(); previous != nullptr && !_sequenceTask.IsNone()) previous->StopCoroutine(_sequenceTask);
    _taskHost = Platform::ObjectRef<Jobs::JobManager>(host);
    _sequenceTask = host->StartCoroutine(InnerRunSequence(delay));
}

Platform::Task GeniusController::InnerRunSequence(float delay) {
    if (Entity* boss = _bossCache.Get()) {
        SetPaused(*boss, true);
        Components::BossSkillCasterComponent* caster = CasterOf(*boss);
        if (caster != nullptr && caster->IsCasting() && caster->CurrentSkill != nullptr) caster->CurrentSkill->CancelCast();
    }
    co_yield Platform::WaitForSeconds{delay};
    const float t = _difficultyCurve.Evaluate(static_cast<float>(_sequence.size()));
    for (std::size_t i = 0; i < _sequence.size(); ++i) {
        co_yield Platform::WaitForSeconds{t};
        GeniusRingController::TurnOn(_sequence[i]);
        co_yield Platform::WaitForSeconds{t};
    }
    if (IMinigameServices::Current != nullptr) IMinigameServices::Current->ShowSkillBar(true);
    if (Entity* boss = _bossCache.Get()) {
        Components::BossSkillCasterComponent* caster = CasterOf(*boss);
        if (caster != nullptr && !caster->Skills.empty() && caster->Skills.front() != caster->CurrentSkill) caster->Skills.front()->Cast();
    }
    _playerTurn = true;
    _sequencePosition = 0;
    _runningSequence = false;
    if (Entity* boss = _bossCache.Get()) SetPaused(*boss, false);
    _sequenceTask = {};
}

void GeniusController::OnHitRing(GeniusRingType ringType) {
    if (!_playerTurn || _chancesQuantity == 0 || _runningSequence) return;
    const int length = static_cast<int>(_sequence.size());
    if (_sequencePosition < length) {
        if (ringType == _sequence[static_cast<std::size_t>(_sequencePosition)]) {
            GeniusRingController::OnHit(ringType);
            ++_sequencePosition;
        } else {
            OnMissSequence();
            return;
        }
    }
    if (_sequencePosition == length) OnHitSequence();
}

void GeniusController::OnMissSequence() {
    Entity* boss = _bossCache.Get();
    if (boss != nullptr) {
        if (Platform::GameObject* gfx = _bossDeathGfx.Get(); gfx != nullptr && Npc::INpcPresentation::Current != nullptr) {
            Npc::INpcPresentation::Current->PlayPooledGfxAt(*gfx, *boss->GetTransform(), Platform::Vector3{1.0f, 1.0f, 1.0f}, 1.0f);
        }
        if (Components::AttributeComponent* attributes = EntityUtil::GetAttribute(*boss)) {
            AttributeUtil::AddAttributeCurrentValue(*attributes, AttributeType::Health, -_damage);
        }
    }
    --_chancesQuantity;
    if (_chancesQuantity > 0) {
        RunSequence(1.0f);
        return;
    }
    if (boss != nullptr) {
        if (Components::AttributeComponent* attributes = EntityUtil::GetAttribute(*boss)) {
            AttributeUtil::SetAttributeCurrentValue(*attributes, AttributeType::Health, -1.0f);
        }
    }
    FinishGame();
}

void GeniusController::OnHitSequence() {
    _playerTurn = false;
    ++_vouchers;
    if (IMinigameServices::Current != nullptr) IMinigameServices::Current->ShowCounter(_vouchers, InGameCounterTween::POP);
    if (_vouchers >= _voucherCap) {
        FinishGame();
        return;
    }
    AppendRandomRing();
    RunSequence(1.0f);
}

void GeniusController::FinishGame() {
    IMinigameServices* services = IMinigameServices::Current;
    if (services == nullptr) return;
    services->SetLevelVouchers(_vouchers);
    services->FinishLevel(true);
}

}  // namespace Corvane::Gameplay::Unit::Encounters
