/*
 * Replays skill timelines: it calls back once for each baked event and once at the end, at times
 * scaled by the animation speed. ExecuteSkillAnimation fills a pooled execution and files it in a
 * table with the time it is next due; OnUpdate walks that table each frame and hands due
 * executions to Step. Cancelling and finishing only mark an execution, and a later step of the
 * walk removes it and returns it to the pool. Callbacks may start, cancel or release replays, so
 * the walk checks the release count after each step.
 */
#include "units/core/skills/SkillAnimationManager.h"

#include <limits>

#include "core/loop/GameLoopManager.h"
#include "core/pools/specifics/DefaultPoolableIdentifier.h"
#include "core/pools/specifics/DefaultPoolableInstantiator.h"
#include "platform/engine/Prefetch.h"
#include "platform/engine/Time.h"
#include "units/core/entities/IEntity.h"
#include "units/UnitContext.h"

namespace Corvane::Gameplay::Unit::Skills {

SkillAnimationManager::State& SkillAnimationManager::S() { return UnitContext::StateOf<State>(); }

namespace {
constexpr std::int32_t PrefetchAhead = 4;
}  // namespace

void SkillAnimationManager::Setup() {
    // A repeated Setup starts from an empty state, dropping whatever was still running.
    Release();
    S()._instance = std::make_unique<SkillAnimationManager>();
    S()._pool = std::make_unique<Pool::CVPool<SkillAnimationExecution>>();
    S()._pool->WarmUp(std::make_shared<Pool::Specifics::DefaultPoolableInstantiator<SkillAnimationExecution>>(), nullptr, nullptr,
                  std::make_shared<Pool::Specifics::DefaultPoolableIdentifier<SkillAnimationExecution>>(), Capacity);
    GameLoop::GameLoopManager::RegisterUpdate(S()._instance.get());
    S()._instances = std::make_unique<Collections::CVCollection<Running>>(Capacity);
}

void SkillAnimationManager::Release() {
    // Counted before anything is torn down, so a walk whose callback led here can tell. A null
    // check on the table would miss a callback that releases and then sets up again.
    ++_releases;
    if (S()._instances != nullptr) {
        // Running executions go back first: the pool disposes only of what it holds.
        if (S()._pool != nullptr) {
            S()._instances->ExecuteOnAll([](const Running& r) {
                // Marking drops both callbacks, so replays cut short by a release never report
                // their end.
                MarkForRemoval(*r.Execution);
                S()._pool->FreeInstance(r.Execution);
            });
        }
        S()._instances->Clear();
    }
    S()._instances.reset();
    if (S()._pool != nullptr) S()._pool->Release();
    S()._pool.reset();
    // The loop holds a raw pointer to the instance, so it is unregistered before it is destroyed.
    if (S()._instance != nullptr && S()._instance->RegisteredOnUpdate()) GameLoop::GameLoopManager::UnregisterUpdate(S()._instance.get());
    S()._instance.reset();
}

int SkillAnimationManager::RunningCount() { return S()._instances != nullptr ? S()._instances->Count() : 0; }

// Returns 0, and never calls either callback, when the manager is not set up or the pool has no
// instance to give.
int SkillAnimationManager::ExecuteSkillAnimation(const IEntity& caster, const SkillAnimation& animation, float animationSpeed,
                                                 std::function<void(int)> eventCallback, std::function<void()> endExecutionCallback) {
    if (S()._instance == nullptr) return 0;
    SkillAnimationExecution* execution = S()._pool->UseInstance();
    if (execution == nullptr) return 0;
    const float now = Platform::Time::time();
    execution->CurrentEventIndex = -1;
    execution->SkillCasterId = caster.Id();
    execution->AnimationSpeed = animationSpeed;
    // Only the address is kept, so the animation must outlive the replay.
    execution->SkillAnimationDefition = &animation;
    execution->StartExecutionTime = now;
    // A 2 second clip started at time 10 with speed 2 ends at 11. The speed is a divisor and must
    // be above zero.
    execution->EndExecutionTime = now + animation.ClipDuration / animationSpeed;
    execution->EventCallback = std::move(eventCallback);
    execution->EndExecutionCallback = std::move(endExecutionCallback);
    // Needs the index, speed, definition and start time set above: it moves the index from -1 to 0
    // and computes the first event's time from them.
    GoToNextEvent(*execution);
    // Stamped with the current walk number, a replay started by a callback is passed over by the
    // walk in progress. One started between frames is not delayed, since the next walk has a new
    // number.
    S()._instances->Add(execution->Id(), Running{execution, DueOf(*execution), S()._instance->_walks});
    return execution->Id();
}

void SkillAnimationManager::CancelSkillAnimation(const IEntity& skillCaster, int& skillAnimationExecutionId) {
    if (S()._instances != nullptr) {
        Running* running = S()._instances->Find(skillAnimationExecutionId);
        // The caster is compared as well, so an id that now belongs to another caster's replay
        // cancels nothing.
        if (running != nullptr && running->Execution->SkillCasterId == skillCaster.Id()) {
            MarkForRemoval(*running->Execution);
            // Makes the entry due at once, so the next walk to reach it frees it instead of
            // waiting for its old event time.
            running->Due = DueOf(*running->Execution);
        }
    }
    skillAnimationExecutionId = -1;
}

float SkillAnimationManager::DueOf(const SkillAnimationExecution& execution) {
    switch (execution.CurrentState) {
        case SkillAnimationExecutionState::WaitEventTime: return execution.CurrentEventTime;
        case SkillAnimationExecutionState::WaitToFinished: return execution.EndExecutionTime;
        case SkillAnimationExecutionState::Finished: break;
    }
    // No time is below minus infinity, so a finished execution always counts as due.
    return -std::numeric_limits<float>::infinity();
}

// Due is a copy of the execution's next time, so it has to be refreshed after a change of state.
// The pointer comparison leaves the entry alone if its id now maps to another execution.
void SkillAnimationManager::Restamp(SkillAnimationExecution& execution) {
    if (S()._instances == nullptr) return;
    Running* running = S()._instances->Find(execution.Id());
    if (running != nullptr && running->Execution == &execution) running->Due = DueOf(execution);
}

void SkillAnimationManager::GoToNextEvent(SkillAnimationExecution& execution) {
    execution.CurrentEventIndex += 1;
    const auto& events = execution.SkillAnimationDefition->Events;
    if (events != nullptr && execution.CurrentEventIndex < static_cast<int>(events->size())) {
        // With start 10 and speed 2, an event at 0.5 falls due at 10.25. Only the current event is
        // waited for, so the list has to be in time order.
        execution.CurrentEventTime =
            (*events)[static_cast<std::size_t>(execution.CurrentEventIndex)].AnimationTime / execution.AnimationSpeed + execution.StartExecutionTime;
        execution.CurrentState = SkillAnimationExecutionState::WaitEventTime;
    } else {
        execution.CurrentState = SkillAnimationExecutionState::WaitToFinished;
    }
}

void SkillAnimationManager::MarkForRemoval(SkillAnimationExecution& execution) {
    execution.EndExecutionCallback = nullptr;
    execution.EventCallback = nullptr;
    execution.SkillCasterId = -1;
    execution.SkillAnimationDefition = nullptr;
    execution.CurrentState = SkillAnimationExecutionState::Finished;
}

void SkillAnimationManager::OnUpdate() {
    const auto* instances = S()._instances.get();
    if (instances == nullptr || instances->Count() == 0) return;
    const std::uint32_t walk = ++_walks;
    const std::uint64_t releases = _releases;
    const float now = Platform::Time::time();
    // Slots stay their values' while the walk runs, and only the walk removes a value, its own.
    const std::int32_t end = instances->SlotEnd();
    for (std::int32_t i = 0; i < end; ++i) {
        // A crowd's executions outgrow the cache: a due one a few steps on is asked for now.
        if (i + PrefetchAhead < end) {
            const Running& ahead = instances->At(i + PrefetchAhead);
            if (ahead.Execution != nullptr && !(now < ahead.Due)) Platform::Prefetch(ahead.Execution);
        }
        // Copied, because a step can remove this slot or make the table grow, which could leave a
        // reference dangling.
        const Running r = instances->At(i);
        if (r.Execution == nullptr || r.AddedInWalk == walk) continue;
        // Not yet due, the execution would do nothing this frame: its memory is not read.
        if (now < r.Due) continue;
        // Its callbacks may have released the whole manager (the level ended), and this walk with
        // it, or grown the table.
        if (!Step(*r.Execution, now, releases)) return;
        instances = S()._instances.get();
        if (instances == nullptr) return;
    }
}

// Makes at most one transition per call, so two events overdue in the same frame fire on
// successive frames. False means the manager was released and the caller must touch nothing of it.
bool SkillAnimationManager::Step(SkillAnimationExecution& e, float now, std::uint64_t releases) {
    SkillAnimationExecution* execution = &e;
    switch (execution->CurrentState) {
        case SkillAnimationExecutionState::Finished:
            S()._instances->Remove(execution->Id());
            S()._pool->FreeInstance(execution);
            break;
        case SkillAnimationExecutionState::WaitToFinished:
            if (now >= execution->EndExecutionTime) {
                // Taken out before marking, which would clear it. The execution is already marked
                // when the callback runs and is not read afterwards, so the callback may release
                // the manager.
                auto end = std::move(execution->EndExecutionCallback);
                MarkForRemoval(*execution);
                Restamp(*execution);
                if (end) end();
            }
            break;
        case SkillAnimationExecutionState::WaitEventTime:
            if (now >= execution->CurrentEventTime) {
                const int eventId = (*execution->SkillAnimationDefition->Events)[static_cast<std::size_t>(execution->CurrentEventIndex)].EventId;
                if (execution->EventCallback) {
                    // Moved out while it runs: the callback may cancel (and so clear) its execution.
                    auto callback = std::move(execution->EventCallback);
                    callback(eventId);
                    // Must precede any further use of the execution, which the release may have
                    // destroyed.
                    if (_releases != releases || S()._instances == nullptr) return false;
                    if (execution->CurrentState != SkillAnimationExecutionState::Finished) execution->EventCallback = std::move(callback);
                }
                // A cancelled execution has lost its definition, which GoToNextEvent would
                // dereference.
                if (execution->CurrentState != SkillAnimationExecutionState::Finished) {
                    GoToNextEvent(*execution);
                    Restamp(*execution);
                }
            }
            break;
    }
    return _releases == releases;
}

}  // namespace Corvane::Gameplay::Unit::Skills
