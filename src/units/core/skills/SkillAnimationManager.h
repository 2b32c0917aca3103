#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/loop/LoopForget.h"
#include "core/collections/CVCollection.h"
#include "core/loop/IUpdatable.h"
#include "core/pools/CVPool.h"
#include "units/core/skills/SkillAnimation.h"
#include "units/core/skills/SkillAnimationExecution.h"
#include "core/registry/ContextStates.h"
#include "units/UnitStateSlot.h"

namespace Corvane::Gameplay::Unit {
class IEntity;
}

namespace Corvane::Gameplay::Unit::Skills {

// Replays skills' animation timelines on the game clock, divided by the caster's attack speed: each
// baked event is handed to the skill's event callback (at most one per execution per frame, none
// skipped), then the end callback, no earlier than the frame after the last event. One per level
// scene, from Setup to Release.
//
// Lifetime contract: a skill cancels its execution (CancelSkillAnimation) before it or its unit goes
// away; after a cancel neither callback is called. The timeline is held by pointer: it must outlive
// the execution (skills keep it in their settings).
class SkillAnimationManager final : public GameLoop::IUpdatable {
public:
    static constexpr int Capacity = 40;

    static void Setup();
    static void Release();
    static bool IsSetup() { return S()._instance != nullptr; }

    // Starts a timeline and returns its execution id (1 or more); 0 when the manager is not set up.
    static int ExecuteSkillAnimation(const IEntity& caster, const SkillAnimation& animation, float animationSpeed,
                                     std::function<void(int)> eventCallback, std::function<void()> endExecutionCallback);
    // Ends the execution when it runs for that caster; in every case sets the id to -1.
    static void CancelSkillAnimation(const IEntity& skillCaster, int& skillAnimationExecutionId);
    static int RunningCount();

    bool RegisteredOnUpdate() const override { return _registered; }
    void SetRegisteredOnUpdate(bool value) override { _registered = value; }
    void OnUpdate() override;

private:
    // A running execution, the game time before which a frame has nothing to do for it (its next
    // event's or its end's; minus infinity once finished), and the walk it was added in: a crowd's
    // executions mostly wait, and the walk tells so from this table alone rather than from a line of
    // each execution, and passes over those added while it runs, as a walk of the ones there at its
    // start.
    struct Running {
        SkillAnimationExecution* Execution = nullptr;
        float Due = 0.0f;
        std::uint32_t AddedInWalk = 0;
        bool operator==(std::nullptr_t) const { return Execution == nullptr; }
    };
    static float DueOf(const SkillAnimationExecution& execution);
    // The table's due time of the execution brought up to date after its state or times changed.
    static void Restamp(SkillAnimationExecution& execution);
    static void GoToNextEvent(SkillAnimationExecution& execution);
    static void MarkForRemoval(SkillAnimationExecution& execution);
    // One due execution's turn; false when a callback released the manager the walk began with.
    bool Step(SkillAnimationExecution& execution, float now, std::uint64_t releases);

    // The walks begun: an execution added during one waits for the next.
    std::uint32_t _walks = 0;
    // The releases of the process's managers, by Release or by the end of their context: a walk that
    // finds the count moved after a callback knows its manager, table and executions are gone, though
    // a new manager may stand at the same address.
    static inline std::uint64_t _releases = 0;
    bool _registered = false;
    // What one fight (or level) keeps of it, in the running context; see UnitContext.
    struct State final : Util::ContextStates::State {
        static constexpr UnitStateSlot Slot = UnitStateSlot::SkillAnimationManager;
        // A context that ends before its release takes the controller off the frame loop first.
        ~State() override {
            ++_releases;
            GameLoop::ForgetInLoop(_instance.get());
        }
        std::unique_ptr<SkillAnimationManager> _instance;
        std::unique_ptr<Collections::CVCollection<Running>> _instances;
        std::unique_ptr<Pool::CVPool<SkillAnimationExecution>> _pool;
    };
    static State& S();
};

}  // namespace Corvane::Gameplay::Unit::Skills
