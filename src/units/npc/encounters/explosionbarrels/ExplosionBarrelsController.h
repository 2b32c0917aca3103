#pragma once

#include <array>
#include <memory>

#include "core/loop/LoopForget.h"
#include "core/loop/IUpdatable.h"
#include "core/loop/WaitForSecondsManager.h"
#include "platform/engine/ObjectRef.h"
#include "units/core/Entity.h"
#include "units/npc/encounters/explosionbarrels/Collectable.h"
#include "units/npc/encounters/explosionbarrels/CollectableType.h"
#include "units/npc/encounters/explosionbarrels/ExplosionBarrelsData.h"
#include "core/registry/ContextStates.h"
#include "units/UnitStateSlot.h"

namespace Corvane::Gameplay::Unit::Encounters {

// The Explosion Barrels game: the boss runs about collecting vouchers that show up one at a time at
// random places within the level radius, with a speed power-up after every few vouchers, while the
// cannons fire at it. When the boss dies the level is won with the vouchers gathered. Class-wide, set
// up by the level scene once the player's boss has arrived and released with the scene.
//
// Lifetime contract: the collectables are held weakly (they go with the scene); Release leaves the
// boss's death event and cancels a voucher respawn still pending.
class ExplosionBarrelsController final : public GameLoop::IUpdatable {
public:
    static void Setup();
    // The level's own pick-up templates, where it has them, take the place of the configuration's.
    static void Setup(const Platform::ObjectRef<Platform::GameObject>& coin, const Platform::ObjectRef<Platform::GameObject>& powerUp);
    static void Release();
    static ExplosionBarrelsController* Instance() { return S()._instance.get(); }

    static Collectable* GetCollectable(CollectableType type);
    static int Vouchers() { return S()._vouchers; }
    static int NextPowerUp() { return S()._nextPowerUp; }
    static bool HasPowerUpSpawned() { return S()._hasPowerUpSpawned; }

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

private:
    static void InstantiateCollectable(CollectableType type);
    static void HideInGameDefaultPanelElements();
    static void OnSpawnCollectable(CollectableType type);
    static bool CheckCollisionWithBoss(const Collectable& collectable);
    static void OnPickUpCollectable(CollectableType type);
    static void TrySpawnPowerUp();
    static void FinishGame();
    static std::size_t SlotOf(CollectableType type) { return static_cast<std::size_t>(type) - 1; }

    bool _registeredOnUpdate = false;

    // What one fight (or level) keeps of it, in the running context; see UnitContext.
    struct State final : Util::ContextStates::State {
        static constexpr UnitStateSlot Slot = UnitStateSlot::ExplosionBarrelsController;
        // A context that ends before its release takes the controller off the frame loop first.
        ~State() override { GameLoop::ForgetInLoop(_instance.get()); }
        std::unique_ptr<ExplosionBarrelsController> _instance;
        std::array<Platform::ObjectRef<Collectable>, 2> _collectables;
        ExplosionBarrelsData _minigameData;
        Platform::ObjectRef<Entity> _bossCache;
        int _vouchers = 0;
        int _nextPowerUp = 0;
        bool _hasPowerUpSpawned = false;
        bool _listeningToDeath = false;
        Tasks::WaitForSecondsManager::WaitForSecondsInstance _waitForSecondsInstance;
    };
    static State& S();
};

}  // namespace Corvane::Gameplay::Unit::Encounters
