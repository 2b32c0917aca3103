#pragma once

#include "core/loop/LoopForget.h"
#include "units/boss/skills/minigame/IHammerTimeMinigame.h"
#include "units/npc/encounters/hammertime/HammerTimeMoleType.h"

#include <memory>

#include "core/loop/IUpdatable.h"
#include "platform/engine/ObjectRef.h"
#include "units/core/Entity.h"
#include "units/npc/encounters/hammertime/HammerTimeData.h"
#include "core/registry/ContextStates.h"
#include "units/UnitStateSlot.h"

namespace Corvane::Gameplay::Unit::Encounters {

class HammerTimeHoleUnit;

// The Hammer Time game: a clock counts down from the configured seconds; hits on moles add vouchers
// or change the clock; at 0 the level is won with the vouchers gathered. Class-wide, set up by the
// level scene once the player's boss has arrived and released with the scene.
//
// Lifetime contract: the boss is held weakly; hits arriving before the set-up, after the release or
// once the clock has run out change nothing.
// The running game is also what the boss's hammer strike asks about holes and reports its hits to.
class HammerTimeController final : public GameLoop::IUpdatable, public BossSkills::IHammerTimeMinigame {
public:
    static void Setup();
    static void Release();
    static HammerTimeController* Instance() { return S()._instance.get(); }

    // The boss's hammer landed on the hole.
    static void OnTakeHit(HammerTimeHoleUnit& holeUnit);
    bool MoleIn(const IEntity& unit, HammerTimeMoleType& mole) const override;
    void OnTakeHit(IEntity& hole) override;

    // Read by the HUD and tests.
    static int Vouchers() { return S()._vouchers; }
    static int CountTimeRemaining() { return S()._countTimeRemaining; }

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

private:
    static void HideInGameDefaultElements();
    static void FinishGame();

    bool _registeredOnUpdate = false;

    // What one fight (or level) keeps of it, in the running context; see UnitContext.
    struct State final : Util::ContextStates::State {
        static constexpr UnitStateSlot Slot = UnitStateSlot::HammerTimeController;
        // A context that ends before its release takes the controller off the frame loop first.
        ~State() override { GameLoop::ForgetInLoop(_instance.get()); }
        std::unique_ptr<HammerTimeController> _instance;
        HammerTimeData _minigameData;
        Platform::ObjectRef<Entity> _bossCache;
        int _vouchers = 0;
        float _startTime = 0.0f;
        int _countInitialTime = 0;
        int _countTimeRemaining = 0;
        bool _finished = false;
    };
    static State& S();
};

}  // namespace Corvane::Gameplay::Unit::Encounters
