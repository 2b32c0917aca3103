/*
 * Computes the level that spawned units should have, and in ramp mode also raises units already
 * alive. The relative mode sets the target once from boss strengths and a tier multiplier. The
 * ramp mode listens to the unit register, records the units that have attributes, and lets the
 * frame loop call OnUpdate, which recomputes the target at a frame interval and applies it to the
 * records. Both modes share the target and the loop instance in the context's State, so Setup must
 * come before loop registration and Stop before Release.
 */
#include "level/flow/spawn/UnitLevelController.h"

#include <algorithm>
#include <cmath>

#include "core/loop/GameLoopManager.h"
#include "level/flow/spawn/IDifficultyWarning.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/rules/EntityUtil.h"
#include "level/LevelContext.h"

namespace Corvane::Gameplay::Level {

UnitLevelController::State& UnitLevelController::S() { return ::Corvane::Level::LevelContext::StateOf<State>(); }

UnitLevelController* UnitLevelController::Controller() {
    State& state = S();
    // Release clears only _instance, so a later Setup in the same context gets this same object
    // back.
    if (state._controller == nullptr) state._controller = std::make_unique<UnitLevelController>();
    return state._controller.get();
}

namespace {
using UnitAction = Callbacks::Action<Unit::Components::IUnitComponent*>;
}

void UnitLevelController::Setup() { S()._instance = Controller(); }

void UnitLevelController::Release() { S()._instance = nullptr; }

float UnitLevelController::TierMultiplier(int experienceLevel, std::span<const float> tiers) {
    if (tiers.empty()) {
        Platform::Debug::LogError("UnitLevelController: the level has no difficulty tiers; multiplier 1");
        return 1.0f;
    }
    int tier = 1;
    if (FindDesiredTier) {
        tier = FindDesiredTier(experienceLevel);
    } else {
        Platform::Debug::LogError("UnitLevelController: no difficulty tier rule is installed; the first tier");
    }
    const auto index = static_cast<std::size_t>(tier - 1);
    if (index < tiers.size()) return tiers[index];
    // Past the table, the line through zero and the last entry goes on: with 4 tiers ending in
    // 2.0, tier 7 has index 6 and gives 6 * (2.0 / 4) = 3.0.
    return static_cast<float>(index) * (tiers.back() / static_cast<float>(tiers.size()));
}

void UnitLevelController::SetupRelativeDifficulty(const DifficultyBossStrength& boss, const DifficultyBossStrength* hiredBoss,
                                                  std::span<const float> tiers) {
    Setup();
    // The two maxima are taken separately, so experience may come from one boss and items from the
    // other.
    const int xp = std::max(boss.ExperienceLevel, hiredBoss != nullptr ? hiredBoss->ExperienceLevel : 0);
    const int items = std::max(boss.TotalItemLevel, hiredBoss != nullptr ? hiredBoss->TotalItemLevel : 0);
    const float multiplier = TierMultiplier(xp, tiers);
    // For example, items 40, experience 10 and multiplier 1.5 give (40 + 60) * 1.5 = 150.
    TargetLevelToSpawn() = Platform::Mathf::RoundToInt(static_cast<float>(items + 6 * xp) * multiplier);
}

void UnitLevelController::SetupDifficultyRamp(const DifficultyRamperConfig& config) {
    // A ramp already running would register its handlers a second time: end it first.
    if (S()._ramping) ReleaseDifficultyRamp();
    Setup();
    Config() = config;
    S()._startTime = Platform::Time::time();
    S()._instances.clear();
    S()._instances.reserve(TrackedCapacity);
    S()._nextFrameToUpdate = Config().UpdateFrameInterval;
    TargetLevelToSpawn() = Config().MinimumLevel;
    Unit::UnitRegister::OnUnitAdded().Register(UnitAction(&UnitLevelController::OnUnitRegistered));
    Unit::UnitRegister::OnUnitRemoved().Register(UnitAction(&UnitLevelController::OnUnitUnregistered));
    S()._ramping = true;
    // Comes after Setup, which fills the _instance passed here.
    GameLoop::GameLoopManager::RegisterUpdate(S()._instance);
}

void UnitLevelController::Stop() {
    if (S()._instance != nullptr && S()._instance->RegisteredOnUpdate()) GameLoop::GameLoopManager::UnregisterUpdate(S()._instance);
}

void UnitLevelController::ReleaseRelativeDifficulty() {
    TargetLevelToSpawn() = -1;
    Release();
}

void UnitLevelController::ReleaseDifficultyRamp() {
    // The relative mode shares the target and _instance, so going on without a ramp would wipe its
    // target.
    if (!S()._ramping) return;
    // Stop finds the controller through _instance, so it must run before Release clears that
    // pointer.
    Stop();
    Unit::UnitRegister::StopHearingAdded(UnitAction(&UnitLevelController::OnUnitRegistered));
    Unit::UnitRegister::StopHearingRemoved(UnitAction(&UnitLevelController::OnUnitUnregistered));
    TargetLevelToSpawn() = -1;
    S()._instances.clear();
    Config() = DifficultyRamperConfig{};
    S()._ramping = false;
    Release();
}

void UnitLevelController::OnUnitRegistered(Unit::Components::IUnitComponent* unit) {
    if (unit == nullptr || unit->Entity() == nullptr) return;
    auto* attributes = Unit::EntityUtil::GetAttribute(*unit->Entity());
    // A unit without attributes is not tracked, so the ramp never changes its level.
    if (attributes == nullptr) return;
    S()._instances.push_back(DifficultyRampedUnitInstance{unit->Entity()->Id(), attributes, unit});
}

void UnitLevelController::OnUnitUnregistered(Unit::Components::IUnitComponent* unit) {
    if (unit == nullptr || unit->Entity() == nullptr) return;
    const int id = unit->Entity()->Id();
    for (auto it = S()._instances.begin(); it != S()._instances.end(); ++it) {
        if (it->Id == id) {
            S()._instances.erase(it);
            // Erasing invalidates the iterator, so the loop must end here.
            return;
        }
    }
}

void UnitLevelController::OnUpdate() {
    const std::uint32_t frame = GameLoop::GameLoopManager::FrameCount();
    if (frame < S()._nextFrameToUpdate) return;
    // Counted from the current frame, so steps missed during a pause in updates are not made up.
    S()._nextFrameToUpdate = frame + Config().UpdateFrameInterval;
    const int previous = TargetLevelToSpawn();

    const float elapsed = Platform::Time::time() - S()._startTime;
    float t = elapsed / Config().DurationUntilMaxLevel;
    const auto& keys = Config().DifficultyCurve.keys();
    // No duration reads the curve at its end, also at no elapsed time (0 / 0).
    if (!std::isfinite(t)) t = keys.empty() ? 0.0f : keys.back().time;
    const float c = Config().DifficultyCurve.Evaluate(t);
    // With levels 10 to 30, a curve value of 0.5 gives 10 + 20 * 0.5 = 20.
    TargetLevelToSpawn() = Config().MinimumLevel +
                         Platform::Mathf::RoundToInt(c * static_cast<float>(Config().MaximumLevel - Config().MinimumLevel));

    // Only a rise is announced; a falling curve still lowers the units below, without a warning.
    if (Config().ShowWarning && previous < TargetLevelToSpawn() && IDifficultyWarning::Current != nullptr) {
        IDifficultyWarning::Current->ShowWarning(WarningTextKey, TargetLevelToSpawn(), WarningSeconds);
    }
    // Runs even when the target is unchanged, which brings units recorded since the last step to
    // it. The team is read at each step, so a tracked unit that changes sides is skipped or
    // included from then on.
    for (const auto& record : S()._instances) {
        if (record.UnitComponent->GetTeam() == Unit::Teams::PlayerTeam) continue;
        Unit::AttributeUtil::UpdateLevel(*record.AttributeComponent, TargetLevelToSpawn());
        record.UnitComponent->SetLevel(TargetLevelToSpawn());
    }
}

}  // namespace Corvane::Gameplay::Level
