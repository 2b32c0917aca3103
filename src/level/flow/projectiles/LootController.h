#pragma once

#include <memory>
#include <vector>

#include "core/loop/IUpdatable.h"
#include "level/flow/ILootController.h"
#include "level/flow/projectiles/LootInstance.h"
#include "core/loop/LoopForget.h"
#include "core/registry/ContextStates.h"
#include "level/LevelStateSlot.h"

namespace Corvane::Gameplay::Level {

// Runs the loot chests of a level on the frame loop, from the level scene's Setup to its Release:
// a chest is placed where an enemy died, opens after its delay, flies its loot to the player's boss
// (or keeps it at the chest when there is no boss), closes and goes back to the global pool. All
// times are game time; the spawn and loot effects play on unscaled time. While set up it is the
// framework's loot controller (ILootController::Current).
class LootController final : public GameLoop::IUpdatable, public ILootController {
public:
    static void Setup();
    // Every running chest is ended.
    static void Release();
    static bool IsSetup() { return S()._instance != nullptr; }
    static LootController* Instance() { return S()._instance; }

    void SpawnLoot(const Platform::Vector3& position, const Platform::Quaternion& rotation) override;
    static void FreeInstance(LootInstance& instance);
    static void MoveGfx(LootInstance& instance);
    static const std::vector<LootInstance>& Running() { return S()._instances; }

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

private:
    static void StopLootGfx(LootInstance& instance);

    // The controller of the running context, made with its state on first use.
    static LootController* Controller();
    bool _registeredOnUpdate = false;
    // What one fight (or level) keeps of it, in the running context; see LevelContext.
    struct State final : Util::ContextStates::State {
        static constexpr ::Corvane::Level::LevelStateSlot Slot = ::Corvane::Level::LevelStateSlot::Loot;
        // A context that ends before its release takes the controller off the frame loop and its seam
        // first.
        ~State() override {
            GameLoop::ForgetInLoop(_instance);
            if (_instance != nullptr && ILootController::Current == _instance) ILootController::Current = nullptr;
        }
        std::unique_ptr<LootController> _controller;
        LootController* _instance = nullptr;
        std::vector<LootInstance> _instances{};
        int _nextId = 0;
    };
    static State& S();
};

}  // namespace Corvane::Gameplay::Level
