#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/collections/CVCollection.h"
#include "core/collections/CVHash.h"
#include "core/collections/CVStack.h"
#include "core/loop/CVTask.h"
#include "core/loop/IUpdatable.h"
#include "core/pools/CVPool.h"
#include "platform/tasks/IEnumerator.h"
#include "platform/tasks/Task.h"

namespace Corvane::Gameplay::Tasks {

// The game's own task scheduler: waiting work that must follow the frame loop (and stop with it while
// the game is paused) and must not depend on a scene component being alive. Each started task keeps a
// stack of the nested tasks it is inside; only the innermost one is stepped, once per scheduler pass.
// Starts and stops made while the scheduler is stepping take effect at its next pass.
//
// Tasks are the engine's step objects (Platform::IEnumerator): coroutine Tasks, reusable waits such as
// CVWaitForSeconds, wrappers. Inside this scheduler a yielded step object runs as a nested task, a
// yielded CVTask is a task the yielder may not end before, and anything else (nothing, the engine's own
// wait objects) means "step me again next frame".
//
// A task started by reference stays its caller's, who keeps it alive while it runs; a Task or a
// unique_ptr handed over belongs to the scheduler, which deletes it once it has ended, been stopped, or
// been abandoned by Release.
class TaskUtil final : public GameLoop::IUpdatable {
public:
    using IEnumerator = Platform::IEnumerator;
    using StepStack = Collections::CVStack<IEnumerator*>;
    using AwaitedStack = Collections::CVStack<CVTask>;

    static inline int32_t TaskPoolDefaultSize = 100;

    static void Setup();
    static void Release();
    static bool IsSetUp() { return _instance != nullptr; }

    static CVTask StartCVTask(IEnumerator& task);
    static CVTask StartCVTask(std::unique_ptr<IEnumerator> task);
    static CVTask StartCVTask(Platform::Task&& task);
    static void StopCVTask(CVTask handle);
    static bool IsValid(CVTask handle);
    // The innermost task being stepped for the handle; null when invalid or still pending.
    static IEnumerator* GetTaskEnumerator(CVTask handle);

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

    // For tests and diagnostics.
    static TaskUtil* Instance() { return _instance; }
    static const Pool::CVPool<StepStack>* EnumeratorsPool() { return _enumeratorsPool.get(); }
    static const Pool::CVPool<AwaitedStack>* TasksPool() { return _tasksPool.get(); }
    static int32_t RunningCount() { return _taskByTask ? _taskByTask->Count() : 0; }
    static int32_t PendingCount() { return _toAdd ? _toAdd->Count() : 0; }

private:
    TaskUtil() = default;

    static CVTask Start(IEnumerator* task, bool owned);
    static void AddTask(int32_t id, IEnumerator* task);
    static void RemoveTask(int32_t id);
    static void DeleteOwned(int32_t id);
    static void ValidateEnumeratorReturn(Platform::TaskYield& value, StepStack* steps, AwaitedStack* awaited);
    static void StepTask(int32_t id, AwaitedStack* awaited, std::uint32_t generation);
    static void BuryOrDelete(IEnumerator* task);
    static void FlushGraveyard();

    bool _registeredOnUpdate = false;

    // The scheduler object is registered with the frame loop by address; it lives for the whole run so
    // that a pass still walking after a Release never reads freed memory.
    static TaskUtil _scheduler;
    static TaskUtil* _instance;
    static std::unique_ptr<Collections::CVCollection<StepStack*>> _enumeratorByTask;
    static std::unique_ptr<Collections::CVCollection<AwaitedStack*>> _taskByTask;
    static std::unique_ptr<Collections::CVHash> _toRemove;
    static std::unique_ptr<Collections::CVCollection<IEnumerator*>> _toAdd;
    static std::unique_ptr<Collections::CVCollection<IEnumerator*>> _ownedTasks;
    static std::unique_ptr<Pool::CVPool<StepStack>> _enumeratorsPool;
    static std::unique_ptr<Pool::CVPool<AwaitedStack>> _tasksPool;
    // Owned tasks let go while one of them was being stepped; deleted once the step has returned.
    static std::vector<IEnumerator*> _graveyard;
    static bool _updating;
    // Inside OnUpdate; unlike _updating it survives a Release made from inside a step.
    static bool _inPass;
    static int32_t _nextTask;
    static std::uint32_t _generation;
};

}  // namespace Corvane::Gameplay::Tasks
