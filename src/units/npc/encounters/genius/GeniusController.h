#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/ObjectRef.h"
#include "platform/math/AnimationCurve.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"
#include "units/boss/skills/minigame/IGeniusMinigame.h"
#include "units/core/Entity.h"
#include "units/npc/encounters/genius/GeniusRingType.h"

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
    static GeniusController* Instance() { return _instance.get(); }

    // The colour of the first ring the boss's shot hit.
    void OnHitRing(GeniusRingType ringType);
    bool RingTypeOf(const IEntity& unit, int& ringType) const override;
    void OnHitRing(int ringType) override;

    // Read by the HUD and tests.
    static const std::vector<GeniusRingType>& Sequence() { return _sequence; }
    static int SequencePosition() { return _sequencePosition; }
    static int ChancesQuantity() { return _chancesQuantity; }
    static bool PlayerTurn() { return _playerTurn; }
    static bool RunningSequence() { return _runningSequence; }
    static int Vouchers() { return _vouchers; }

private:
    static void RunSequence(float delay);
    static Platform::Task InnerRunSequence(float delay);
    static void HideInGameDefaultPanelElements();
    static void OnMissSequence();
    static void OnHitSequence();
    static void FinishGame();
    static void AppendRandomRing();

    static inline std::unique_ptr<GeniusController> _instance;
    static inline std::vector<GeniusRingType> _sequence;
    static inline Platform::AnimationCurve _difficultyCurve;
    static inline int _sequencePosition = 0;
    static inline int _chancesQuantity = 0;
    static inline bool _playerTurn = false;
    static inline bool _runningSequence = false;
    static inline int _vouchers = 0;
    static inline int _voucherCap = 0;
    static inline float _damage = 0.0f;
    static inline Platform::ObjectRef<Entity> _bossCache;
    static inline Platform::ObjectRef<Platform::GameObject> _bossDeathGfx;
    static inline Platform::ObjectRef<Jobs::JobManager> _taskHost;
    static inline Platform::TaskHandle _sequenceTask;
};

}  // namespace Corvane::Gameplay::Unit::Encounters
