/*
 * Runs the voucher game on two reusable collectables, one for each kind, that are shown and hidden
 * instead of being created anew. Setup makes both hidden and places the first voucher; OnUpdate
 * tests the shown ones against the boss and passes a hit to OnPickUpCollectable. A voucher hit
 * raises the score, may bring out the power-up and starts the timer that places the voucher again,
 * while a power-up hit applies its effect to the boss. The boss's death event leads to FinishGame,
 * which stops the pick-ups and reports the score; Release then clears the state.
 */
#include "units/npc/encounters/explosionbarrels/ExplosionBarrelsController.h"

#include "core/collections/Action.h"
#include "core/loop/GameLoopManager.h"
#include "core/pools/scene/ScenePool.h"
#include "core/registry/Alias.h"
#include "core/util/CVRandom.h"
#include "platform/engine/Object.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/rules/EntityUtil.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/MinigamesConfigurationAsset.h"
#include "units/npc/encounters/minigames/IMinigameServices.h"
#include "units/npc/encounters/minigames/MinigameBoss.h"
#include "units/UnitContext.h"

namespace Corvane::Gameplay::Unit::Encounters {

ExplosionBarrelsController::State& ExplosionBarrelsController::S() { return UnitContext::StateOf<State>(); }

void ExplosionBarrelsController::Setup() { Setup({}, {}); }

// The boss is taken here once and not looked up again, so it must be present by now; without one
// no pick-up can happen.
void ExplosionBarrelsController::Setup(const Platform::ObjectRef<Platform::GameObject>& coin,
                                       const Platform::ObjectRef<Platform::GameObject>& powerUp) {
    Release();
    S()._instance = std::make_unique<ExplosionBarrelsController>();
    S()._bossCache = Platform::ObjectRef<Entity>(MinigameBoss::Current());
    const auto config = Util::Alias::Get<Units::MinigamesConfigurationAsset>();
    S()._minigameData = config != nullptr ? config->ExplosionBarrelsData : ExplosionBarrelsData{};
    // Replaces the template in the state's own copy of the settings, so the configuration asset is
    // not changed. This has to come before the collectables are made from the templates.
    if (coin.Get() != nullptr) S()._minigameData.CoinTemplate = coin;
    if (powerUp.Get() != nullptr) S()._minigameData.PowerUpTemplate = powerUp;
    InstantiateCollectable(CollectableType::VOUCHER);
    InstantiateCollectable(CollectableType::POWER_UP_SPEED);
    HideInGameDefaultPanelElements();
    if (IMinigameServices* services = IMinigameServices::Current) {
        if (config != nullptr) {
            services->AddPanelElement(config->CounterPanel);
            services->AddPanelElement(config->VisualPanel);
        }
        services->ShowCounter(S()._vouchers, InGameCounterTween::NONE);
    }
    GameLoop::GameLoopManager::RegisterUpdate(S()._instance.get());
    Controllers::BossController::OnPlayerControlledDie().Register(&ExplosionBarrelsController::FinishGame);
    S()._listeningToDeath = true;
    // Only the voucher is placed at the start; the power-up stays hidden until TrySpawnPowerUp
    // shows it.
    OnSpawnCollectable(CollectableType::VOUCHER);
}

// Has no early return: each step copes with state that was never set up, and _listeningToDeath
// makes sure the death handler is taken off only if it was added.
void ExplosionBarrelsController::Release() {
    if (S()._instance != nullptr) GameLoop::GameLoopManager::UnregisterUpdate(S()._instance.get());
    if (S()._listeningToDeath) Controllers::BossController::OnPlayerControlledDie().Unregister(&ExplosionBarrelsController::FinishGame);
    S()._listeningToDeath = false;
    // A respawn left pending would place a collectable of a game that is gone.
    Tasks::WaitForSecondsManager::CancelInstance(S()._waitForSecondsInstance);
    S()._waitForSecondsInstance = {};
    for (auto& collectable : S()._collectables) collectable = {};
    S()._minigameData = {};
    S()._bossCache = {};
    S()._vouchers = 0;
    S()._nextPowerUp = 0;
    S()._hasPowerUpSpawned = false;
    S()._instance.reset();
}

Collectable* ExplosionBarrelsController::GetCollectable(CollectableType type) { return S()._collectables[SlotOf(type)].Get(); }

// Makes the one collectable of a kind and leaves it hidden and Disabled until OnSpawnCollectable.
// The template's own Type must match the kind asked for, because OnUpdate passes that Type on and
// the pick-up finds its slot by it. Without a template the slot stays empty and the kind does not
// appear.
void ExplosionBarrelsController::InstantiateCollectable(CollectableType type) {
    const Platform::GameObject* prototype =
        type == CollectableType::VOUCHER ? S()._minigameData.CoinTemplate.Get() : S()._minigameData.PowerUpTemplate.Get();
    if (prototype == nullptr) return;
    Platform::GameObject* object = Platform::Object::Instantiate(prototype);
    if (object == nullptr) return;
    object->GetTransform().SetPosition(Platform::Vector3{});
    object->GetTransform().SetRotation(Platform::Quaternion::identity);
    Collectable* collectable = object->GetComponent<Collectable>();
    // An object without the component could not be picked up, so it is destroyed and the slot
    // stays empty.
    if (collectable == nullptr) {
        Platform::Object::Destroy(object);
        return;
    }
    Pool::Scene::ScenePool::AddGFXToBeBaked(collectable->CollectGfx.Get(), 1);
    collectable->Disabled = true;
    object->SetActive(false);
    S()._collectables[SlotOf(type)] = Platform::ObjectRef<Collectable>(collectable);
}

// Sets the four standard widgets to alpha 0 and does nothing where there are no minigame services.
void ExplosionBarrelsController::HideInGameDefaultPanelElements() {
    IMinigameServices* services = IMinigameServices::Current;
    if (services == nullptr) return;
    services->SetDefaultWidgetAlpha(InGameDefaultWidget::Consumable, 0.0f);
    services->SetDefaultWidgetAlpha(InGameDefaultWidget::LevelCondition, 0.0f);
    services->SetDefaultWidgetAlpha(InGameDefaultWidget::AutoFight, 0.0f);
    services->SetDefaultWidgetAlpha(InGameDefaultWidget::SkillBar, 0.0f);
}

// Moves the collectable before showing it, so that it does not appear at its old place. Disabled
// is cleared last, and from then on OnUpdate tests it.
void ExplosionBarrelsController::OnSpawnCollectable(CollectableType type) {
    Collectable* collectable = GetCollectable(type);
    if (collectable == nullptr) return;
    collectable->GetTransform()->SetPosition(Wrappers::CVRandom::GlobalRandom().RandomVector3Flat(S()._minigameData.LevelRadius));
    collectable->GetGameObject()->SetActive(true);
    collectable->Disabled = false;
}

bool ExplosionBarrelsController::CheckCollisionWithBoss(const Collectable& collectable) {
    const Entity* boss = S()._bossCache.Get();
    if (boss == nullptr) return false;
    const Platform::Vector3 offset = boss->GetTransform()->Position() - collectable.GetTransform()->Position();
    // Avoids a square root, so the value acts as a squared reach: with a TriggerRadius of 4 the
    // boss picks up at a distance of 1.9 (3.61) but not at 2 (4). Height counts as well.
    return offset.sqrMagnitude() < collectable.TriggerRadius;
}

void ExplosionBarrelsController::OnUpdate() {
    const std::uint32_t frame = GameLoop::GameLoopManager::FrameCount();
    // A snapshot: a pick-up may show the other collectable.
    const std::array<Platform::ObjectRef<Collectable>, 2> snapshot = S()._collectables;
    for (const auto& ref : snapshot) {
        Collectable* collectable = ref.Get();
        // A hidden collectable is passed over, and so is one whose next test frame has not come.
        if (collectable == nullptr || collectable->Disabled || frame < collectable->NextUpdateFrame) continue;
        if (CheckCollisionWithBoss(*collectable)) OnPickUpCollectable(collectable->Type);
        // The pick-up calls out to effects and panels; if the game was released on the way, the
        // rest of the pass is dropped.
        if (S()._instance == nullptr) return;
        // With an interval of 5, a test at frame 100 is followed by one at frame 105; an interval
        // of 0 tests at every update.
        collectable->NextUpdateFrame = frame + collectable->TriggerCheckIntervalFrame;
    }
}

// Both kinds are disabled and hidden first, then the paths part: the power-up returns early and
// neither scores nor starts a timer.
void ExplosionBarrelsController::OnPickUpCollectable(CollectableType type) {
    Collectable* collectable = GetCollectable(type);
    if (collectable == nullptr) return;
    collectable->Disabled = true;
    if (Platform::GameObject* gfx = collectable->CollectGfx.Get(); gfx != nullptr && Npc::INpcPresentation::Current != nullptr) {
        Npc::INpcPresentation::Current->PlayPooledGfxAt(*gfx, *collectable->GetTransform(), Platform::Vector3{1.0f, 1.0f, 1.0f}, 1.0f);
    }
    collectable->GetGameObject()->SetActive(false);
    if (type == CollectableType::POWER_UP_SPEED) {
        if (Entity* boss = S()._bossCache.Get()) {
            if (Components::ApplicableEffectComponent* effects = EntityUtil::GetApplicableEffect(*boss)) {
                ApplicableEffectManager::ApplyAttributeEffect(boss, *effects, collectable->Effect);
            }
        }
        // Lets vouchers count towards the next power-up again.
        S()._hasPowerUpSpawned = false;
        return;
    }
    TrySpawnPowerUp();
    ++S()._vouchers;
    if (IMinigameServices::Current != nullptr) IMinigameServices::Current->ShowCounter(S()._vouchers, InGameCounterTween::POP);
    // One handle is enough, because the next voucher is placed only when this wait ends. It is
    // kept so that FinishGame and Release can cancel the wait.
    S()._waitForSecondsInstance =
        Tasks::WaitForSecondsManager::WaitForSeconds(collectable->DelayToSpawn, [] { OnSpawnCollectable(CollectableType::VOUCHER); });
}

// Vouchers picked while a power-up is out do not count. With VouchersToSpawnPowerUp at 3, the
// counter goes 1, 2, 3, the third voucher shows the power-up and the counter returns to 0. At 0 or
// 1, each voucher picked while none is out shows one.
void ExplosionBarrelsController::TrySpawnPowerUp() {
    if (S()._hasPowerUpSpawned) return;
    ++S()._nextPowerUp;
    if (S()._nextPowerUp < S()._minigameData.VouchersToSpawnPowerUp) return;
    OnSpawnCollectable(CollectableType::POWER_UP_SPEED);
    S()._nextPowerUp = 0;
    S()._hasPowerUpSpawned = true;
}

void ExplosionBarrelsController::FinishGame() {
    if (S()._instance == nullptr) return;
    if (Entity* boss = S()._bossCache.Get()) {
        if (Components::AttributeComponent* attributes = EntityUtil::GetAttribute(*boss)) {
            AttributeUtil::SetAttributeCurrentValue(*attributes, AttributeType::Health, -1.0f);
        }
    }
    // A voucher still waiting would otherwise appear after the end of the game.
    Tasks::WaitForSecondsManager::CancelInstance(S()._waitForSecondsInstance);
    S()._waitForSecondsInstance = {};
    // The instance stays on the frame loop until Release; with the collectables Disabled, OnUpdate
    // has nothing left to test.
    for (const auto& ref : S()._collectables) {
        if (Collectable* collectable = ref.Get()) {
            collectable->GetGameObject()->SetActive(false);
            collectable->Disabled = true;
        }
    }
    if (IMinigameServices* services = IMinigameServices::Current) {
        // The score is handed over before the level is finished. The true is passed although the
        // boss has died, since death is how this game ends.
        services->SetLevelVouchers(S()._vouchers);
        services->FinishLevel(true);
    }
}

}  // namespace Corvane::Gameplay::Unit::Encounters
