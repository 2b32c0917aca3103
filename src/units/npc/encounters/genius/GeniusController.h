#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/loop/LoopForget.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/AnimationCurve.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"
#include "units/boss/skills/minigame/IGeniusMinigame.h"
#include "units/core/Entity.h"
#include "units/npc/encounters/genius/GeniusRingType.h"
#include "core/registry/ContextStates.h"
#include "units/UnitStateSlot.h"

namespace Corvane::Jobs {
class JobManager;
}

namespace Corvane::Gameplay::Unit::Encounters {

// The Genius memory game: it lights a growing sequence of rings and the player repeats it by hitting
// the rings with the boss's shot. A repeated sequence wins a voucher and grows by one ring; a miss
// costs a third of the boss's health and shows the sequence again; three misses or the voucher cap
// end the game, and the level is won with the vouchers gathered. Class-wide, set up by the level
// scene once the player's boss has arrived and released with the scene.
//
// Lifetime contract: the showing of the sequence runs on the persistent task host and is stopped by
// Release; the boss is held weakly, and a boss gone mid-sequence is simply not paused or resumed.
// The running game is also what the boss's Genius shot reports its rings to.
class GeniusController final : public BossSkills::IGeniusMinigame {
public:
    static constexpr int INITIAL_SEQUENCES_QUANTITY = 20;
    static constexpr int DEFAULT_PLAYER_CHANCES = 3;
    static constexpr int DEFAULT_RINGS_QUANTITY = 3;

    static void Setup();
    static void Release();
    static GeniusController* Instance() { return S()._instance.get(); }

    // The colour of the first ring the boss's shot hit.
    void OnHitRing(GeniusRingType ringType);
    bool RingTypeOf(const IEntity& unit, int& ringType) const override;
    void OnHitRing(int ringType) override;

    // Read by the HUD and tests.
    static const std::vector<GeniusRingType>& Sequence() { return S()._sequence; }
    static int SequencePosition() { return S()._sequencePosition; }
    static int ChancesQuantity() { return S()._chancesQuantity; }
    static bool PlayerTurn() { return S()._playerTurn; }
    static bool RunningSequence() { return S()._runningSequence; }
    static int Vouchers() { return S()._vouchers; }

private:
    static void RunSequence(float delay);
    static Platform::Task InnerRunSequence(float delay);
    static void HideInGameDefaultPanelElements();
    static void OnMissSequence();
    static void OnHitSequence();
    static void FinishGame();
    static void AppendRandomRing();

    // What one fight (or level) keeps of it, in the running context; see UnitContext.
    struct State final : Util::ContextStates::State {
        static constexpr UnitStateSlot Slot = UnitStateSlot::GeniusController;
        // A context that ends before its release takes the controller off the frame loop first.
        ~State() override { GameLoop::ForgetInLoop(_instance.get()); }
        std::unique_ptr<GeniusController> _instance;
        std::vector<GeniusRingType> _sequence;
        Platform::AnimationCurve _difficultyCurve;
        int _sequencePosition = 0;
        int _chancesQuantity = 0;
        bool _playerTurn = false;
        bool _runningSequence = false;
        int _vouchers = 0;
        int _voucherCap = 0;
        float _damage = 0.0f;
        Platform::ObjectRef<Entity> _bossCache;
        Platform::ObjectRef<Platform::GameObject> _bossDeathGfx;
        Platform::ObjectRef<Jobs::JobManager> _taskHost;
        Platform::TaskHandle _sequenceTask;
    };
    static State& S();
};

}  // namespace Corvane::Gameplay::Unit::Encounters
