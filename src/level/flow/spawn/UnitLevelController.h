#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/loop/IUpdatable.h"
#include "level/flow/spawn/DifficultyRamperConfig.h"
#include "core/loop/LoopForget.h"
#include "core/registry/ContextStates.h"
#include "level/LevelSeams.h"
#include "level/LevelStateSlot.h"

namespace Corvane::Gameplay::Unit::Components {
class AttributeComponent;
class IUnitComponent;
}

namespace Corvane::Gameplay::Level {

// The level of the units spawned in a level, in one of two modes set up by the level scene just
// before the unit register, and released by the same mode when the level ends:
// - relative difficulty: one target computed at set-up from the player's boss and hired boss;
// - difficulty ramp: the target rises with game time along a curve, and every step rescales every
//   living non-player unit to it (keeping each unit's share of its health).
// Without either the target is -1 and units keep the level authored on their spawn point.
// A second ramp set-up ends the first; releasing a ramp that is not running does nothing.
class UnitLevelController final : public GameLoop::IUpdatable {
public:
    static constexpr const char* WarningTextKey = "WarningDifficultyChanged";
    static constexpr float WarningSeconds = 3.0f;
    static constexpr int TrackedCapacity = 35;

    // The running level's target level (-1: none) and ramp settings.
    static int& TargetLevelToSpawn() { return S().TargetLevelToSpawn; }
    static DifficultyRamperConfig& Config() { return S().Config; }

    static void Setup();
    // hiredBoss may be absent; tiers should hold at least one entry (none: multiplier 1, logged).
    static void SetupRelativeDifficulty(const DifficultyBossStrength& boss, const DifficultyBossStrength* hiredBoss,
                                        std::span<const float> tiers);
    static void SetupDifficultyRamp(const DifficultyRamperConfig& config);
    static void Stop();
    static void Release();
    static void ReleaseRelativeDifficulty();
    static void ReleaseDifficultyRamp();

    static void OnUnitRegistered(Unit::Components::IUnitComponent* unit);
    static void OnUnitUnregistered(Unit::Components::IUnitComponent* unit);

    // The tier multiplier of the relative mode: the table's entry for the experience level's tier, or a
    // straight-line extension past it. The tier is the game's one rule, installed above the level.
    static constexpr Util::TableSlot<&LevelSeams::FindDesiredTier> FindDesiredTier{};
    static float TierMultiplier(int experienceLevel, std::span<const float> tiers);
    static bool IsRamping() { return S()._ramping; }
    static std::size_t TrackedCount() { return S()._instances.size(); }

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

private:
    struct DifficultyRampedUnitInstance {
        int Id;
        Unit::Components::AttributeComponent* AttributeComponent;
        Unit::Components::IUnitComponent* UnitComponent;
    };

    // The controller of the running context, made with its state on first use.
    static UnitLevelController* Controller();

    bool _registeredOnUpdate = false;
    // What one fight (or level) keeps of it, in the running context; see LevelContext.
    struct State final : Util::ContextStates::State {
        static constexpr ::Corvane::Level::LevelStateSlot Slot = ::Corvane::Level::LevelStateSlot::DifficultyRamp;
        // A context that ends before its release takes the controller off the frame loop first.
        ~State() override { GameLoop::ForgetInLoop(_instance); }
        std::unique_ptr<UnitLevelController> _controller;
        UnitLevelController* _instance = nullptr;
        int TargetLevelToSpawn = -1;
        DifficultyRamperConfig Config{};
        bool _ramping = false;
        std::uint32_t _nextFrameToUpdate = 0;
        float _startTime = 0.0f;
        std::vector<DifficultyRampedUnitInstance> _instances{};
    };
    static State& S();
};

}  // namespace Corvane::Gameplay::Level
