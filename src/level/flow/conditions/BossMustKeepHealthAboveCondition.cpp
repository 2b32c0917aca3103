/*
 * Follows the health of the player-controlled boss and fails the condition when it drops too low.
 * Register either uses a boss that is already present or waits for the added event; both paths
 * meet in OnBossSpawn, which moves the health handler to that boss and schedules a first check for
 * the next frame. From then on each health change recomputes the share, drives the HUD state and
 * may call Complete(false).
 */
#include "level/flow/conditions/BossMustKeepHealthAboveCondition.h"

#include "level/flow/conditions/ConditionScene.h"
#include "level/flow/conditions/LevelConditionManager.h"
#include "platform/log/LogSink.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/EntityComponentIds.h"

namespace Corvane::Gameplay::Level {

namespace {
using Unit::Controllers::BossController;
using HealthAction = Callbacks::Action<Unit::Components::AliveEntityComponent*>;

Unit::Components::AliveEntityComponent* AliveOf(Unit::IEntity* entity) {
    return entity != nullptr
               ? entity->GetEntityComponent<Unit::Components::AliveEntityComponent>(Unit::EntityComponentIds::AliveEntityComponent)
               : nullptr;
}
}  // namespace

void BossMustKeepHealthAboveCondition::ReadFields(LevelConditionFields& fields) {
    fields.Float("Percentage", Percentage);
    fields.Float("WarningPercentage", WarningPercentage);
    fields.Float("CurrentPercentage", CurrentPercentage);
}

void BossMustKeepHealthAboveCondition::Register() {
    // The limit becomes a fraction because ComputeShare gives one: Percentage 30 is stored as 0.3,
    // so a boss at 250 of 1000 health has 0.25 and fails.
    _percentageCache = Percentage / 100.0f;
    _hasGuiExpanded = false;
    _listening = true;
    LevelCondition::Register();
    // If the base registration leaves the condition ended, no boss handler is attached.
    if (HasEnded()) return;
    if (BossController::PlayerControlledBoss() != nullptr) {
        OnBossSpawn();
    } else {
        BossController::OnPlayerControlledBossAdded.Register(Callbacks::Action<>(this, &BossMustKeepHealthAboveCondition::OnBossSpawn));
    }
}

void BossMustKeepHealthAboveCondition::OnBossSpawn() {
    // One added event is enough, so the handler comes off before anything else.
    BossController::OnPlayerControlledBossAdded.Unregister(Callbacks::Action<>(this, &BossMustKeepHealthAboveCondition::OnBossSpawn));
    Unit::Bosses::Boss* boss = BossController::PlayerControlledBoss();
    if (boss == nullptr || !_listening) return;
    Platform::Debug::LogWarning("BOSS SPAWNED");
    // The old unit must lose the handler before _bossUnit is overwritten, because the reference to
    // it is gone afterwards.
    if (auto* alive = AliveOf(_bossUnit.Get())) alive->OnHealthChange.Unregister(HealthAction(this, &BossMustKeepHealthAboveCondition::OnHealthChange));
    _bossUnit = WatchedUnit(boss);
    if (auto* alive = AliveOf(boss)) alive->OnHealthChange.Register(HealthAction(this, &BossMustKeepHealthAboveCondition::OnHealthChange));
    // The weak reference keeps the pending check from extending the condition's life.
    LevelConditionManager::Instance()->RunNextFrame(weak_from_this(), &BossMustKeepHealthAboveCondition::CheckAfterSpawn);
}

void BossMustKeepHealthAboveCondition::CheckAfterSpawn(LevelCondition& self) {
    auto& condition = static_cast<BossMustKeepHealthAboveCondition&>(self);
    // During the frame in between the condition may have ended or the boss may have gone.
    if (condition.HasEnded() || !condition._bossUnit) return;
    if (condition.ComputeShare() < condition._percentageCache) condition.Complete(false);
    if (!condition.HasEnded()) condition.CallOnStateChange(false);
}

float BossMustKeepHealthAboveCondition::ComputeShare() {
    Unit::IEntity* boss = _bossUnit.Get();
    // Holds a fraction despite the name, 0.25 for a quarter; a boss that is gone counts as 0.
    CurrentPercentage = boss != nullptr ? ConditionScene::HealthShare(*boss) : 0.0f;
    return CurrentPercentage;
}

void BossMustKeepHealthAboveCondition::OnHealthChange(Unit::Components::AliveEntityComponent*) {
    const float share = ComputeShare();
    if (share <= WarningPercentage) {
        // True is passed only on crossing into the warning range, and leaving it arms the flag
        // again. With a warning at 0.5, the shares 0.6, 0.45, 0.4, 0.55, 0.48 give no call, true,
        // false, no call, true.
        CallOnStateChange(!_hasGuiExpanded);
        _hasGuiExpanded = true;
    } else {
        _hasGuiExpanded = false;
    }
    // The comparison is strict: a share exactly at the limit still passes.
    if (share < _percentageCache) Complete(false);
}

void BossMustKeepHealthAboveCondition::Unregister() {
    // Handlers are taken off once per registration; a repeated call goes straight to the base.
    if (_listening) {
        _listening = false;
        BossController::OnPlayerControlledBossAdded.Unregister(Callbacks::Action<>(this, &BossMustKeepHealthAboveCondition::OnBossSpawn));
        if (auto* alive = AliveOf(_bossUnit.Get())) alive->OnHealthChange.Unregister(HealthAction(this, &BossMustKeepHealthAboveCondition::OnHealthChange));
    }
    LevelCondition::Unregister();
}

}  // namespace Corvane::Gameplay::Level
