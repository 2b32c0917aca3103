/*
 * Steps cooperative tasks once per frame from the game loop, each with a stack of nested
 * enumerators and a stack of handles it waits for. Setup must run first, after the loop's own
 * Setup, which otherwise refuses the registration. OnUpdate applies the stops and starts queued
 * since the last pass, then walks the tables and lets StepTask advance each task. Starts and stops
 * made during that walk are queued, and owned tasks are deleted only after it, because their code
 * may still be on the call stack. Release may be called even from inside a step.
 */
#include "core/loop/TaskUtil.h"

#include "core/loop/GameLoopManager.h"
#include "core/pools/specifics/DefaultPoolableIdentifier.h"
#include "core/pools/specifics/DefaultPoolableInstantiator.h"
#include "platform/log/LogSink.h"

namespace Corvane::Gameplay::Tasks {

using Collections::CVCollection;
using Collections::CVHash;
using GameLoop::GameLoopManager;
using Pool::CVPool;
using Platform::IEnumerator;

TaskUtil TaskUtil::_scheduler;
// Points at `_scheduler` between Setup and Release and is null otherwise, so it doubles as the
// set-up flag.
TaskUtil* TaskUtil::_instance = nullptr;
std::unique_ptr<CVCollection<TaskUtil::StepStack*>> TaskUtil::_enumeratorByTask;
std::unique_ptr<CVCollection<TaskUtil::AwaitedStack*>> TaskUtil::_taskByTask;
std::unique_ptr<CVHash> TaskUtil::_toRemove;
std::unique_ptr<CVCollection<IEnumerator*>> TaskUtil::_toAdd;
std::unique_ptr<CVCollection<IEnumerator*>> TaskUtil::_ownedTasks;
std::unique_ptr<CVPool<TaskUtil::StepStack>> TaskUtil::_enumeratorsPool;
std::unique_ptr<CVPool<TaskUtil::AwaitedStack>> TaskUtil::_tasksPool;
std::vector<IEnumerator*> TaskUtil::_graveyard;
bool TaskUtil::_updating = false;
// Not the same as `_updating`: Release inside a step clears `_updating`, while this stays true
// until OnUpdate returns, so deletions remain postponed.
bool TaskUtil::_inPass = false;
// Ids start at 1 because 0 marks an empty slot in the id arrays.
int32_t TaskUtil::_nextTask = 1;
// Raised by each Release, so a pass still on the call stack can tell that its tables are gone even
// if Setup has already built new ones.
std::uint32_t TaskUtil::_generation = 0;

namespace {

template <class S>
void WarmStackPool(CVPool<S>& pool, int32_t capacity) {
    pool.WarmUp(std::make_shared<Pool::Specifics::DefaultPoolableInstantiator<S>>(), nullptr, nullptr,
                std::make_shared<Pool::Specifics::DefaultPoolableIdentifier<S>>(), capacity);
}

}  // namespace

void TaskUtil::Setup() {
    if (_instance != nullptr) Release();
    // Inside a pass the buried tasks must wait, since one of them may be the caller of this Setup.
    if (!_inPass) FlushGraveyard();
    _instance = &_scheduler;
    GameLoopManager::RegisterUpdate(_instance);
    _enumeratorByTask = std::make_unique<CVCollection<StepStack*>>(TaskPoolDefaultSize);
    _taskByTask = std::make_unique<CVCollection<AwaitedStack*>>(TaskPoolDefaultSize);
    _toRemove = std::make_unique<CVHash>();
    _toAdd = std::make_unique<CVCollection<IEnumerator*>>(200);
    _ownedTasks = std::make_unique<CVCollection<IEnumerator*>>(TaskPoolDefaultSize);
    _enumeratorsPool = std::make_unique<CVPool<StepStack>>();
    WarmStackPool(*_enumeratorsPool, TaskPoolDefaultSize);
    _tasksPool = std::make_unique<CVPool<AwaitedStack>>();
    WarmStackPool(*_tasksPool, TaskPoolDefaultSize);
    _updating = false;
}

void TaskUtil::Release() {
    if (_instance == nullptr) return;
    GameLoopManager::UnregisterUpdate(_instance);
    _instance = nullptr;
    ++_generation;
    _updating = false;
    // Abandoned tasks are not stepped again; the ones the scheduler owns end here.
    const auto& owned = _ownedTasks->UnderlayingArray();
    for (IEnumerator* task : owned) {
        if (task == nullptr) continue;
        // With a pass under way the task is buried, because Release may have been called from its
        // own MoveNext.
        BuryOrDelete(task);
    }
    _ownedTasks.reset();
    // The pools leave stacks in use to their holder: the ones of live tasks go back first.
    if (_enumeratorByTask && _enumeratorsPool) {
        _enumeratorByTask->ExecuteOnAll([](StepStack* stack) { _enumeratorsPool->FreeInstance(stack); });
    }
    if (_taskByTask && _tasksPool) {
        _taskByTask->ExecuteOnAll([](AwaitedStack* stack) { _tasksPool->FreeInstance(stack); });
    }
    _enumeratorByTask.reset();
    _taskByTask.reset();
    _toRemove.reset();
    _toAdd.reset();
    if (_enumeratorsPool) _enumeratorsPool->Release();
    _enumeratorsPool.reset();
    if (_tasksPool) _tasksPool->Release();
    _tasksPool.reset();
}

CVTask TaskUtil::StartCVTask(IEnumerator& task) { return Start(&task, false); }

CVTask TaskUtil::StartCVTask(std::unique_ptr<IEnumerator> task) { return Start(task.release(), true); }

CVTask TaskUtil::StartCVTask(Platform::Task&& task) {
    if (!task.Valid()) return {};
    return Start(new Platform::Task(std::move(task)), true);
}

// An owned task belongs to the scheduler from this call on, even when the start is refused, and is
// then deleted here. A borrowed one must stay alive until it has ended or been stopped.
CVTask TaskUtil::Start(IEnumerator* task, bool owned) {
    if (task == nullptr) return {};
    if (_instance == nullptr) {
        Platform::Debug::LogError("TaskUtil.StartCVTask: the scheduler is not set up; task not started");
        if (owned) delete task;
        return {};
    }
    const int32_t id = _nextTask++;
    if (owned) _ownedTasks->Add(id, task);
    // Adding to the tables now would disturb the walk. The queued task already has a valid handle
    // and takes its first step in the next pass.
    if (_updating) {
        _toAdd->Add(id, task);
    } else {
        AddTask(id, task);
    }
    return CVTask{id};
}

void TaskUtil::StopCVTask(CVTask handle) {
    if (!IsValid(handle)) return;
    const int32_t id = handle.InstanceId;
    // A task still in the queue has no stacks yet, so taking it out of there is the whole stop. A
    // task already in the tables is only marked during a pass and removed when the next one
    // begins.
    if (_toAdd->Contains(id)) {
        _toAdd->Remove(id);
        DeleteOwned(id);
    } else if (_updating) {
        _toRemove->Add(id);
    } else {
        RemoveTask(id);
    }
}

bool TaskUtil::IsValid(CVTask handle) {
    if (_instance == nullptr) return false;
    const int32_t id = handle.InstanceId;
    // Tested first: a stopped or finished task stays in the tables until the next pass but counts
    // as gone from the moment it is marked.
    if (_toRemove->Contains(id)) return false;
    if (_toAdd->Contains(id)) return true;
    return _enumeratorByTask->Contains(id) && _taskByTask->Contains(id);
}

IEnumerator* TaskUtil::GetTaskEnumerator(CVTask handle) {
    if (!IsValid(handle) || _toAdd->Contains(handle.InstanceId)) return nullptr;
    StepStack* steps = _enumeratorByTask->Item(handle.InstanceId);
    // The top of the stack is the innermost nested step, which is the started task itself only
    // when nothing is nested in it.
    return steps != nullptr && steps->Count() > 0 ? steps->Peek() : nullptr;
}

void TaskUtil::AddTask(int32_t id, IEnumerator* task) {
    StepStack* steps = _enumeratorsPool->UseInstance();
    AwaitedStack* awaited = _tasksPool->UseInstance();
    // A task needs both stacks. When one is missing the task is dropped, an owned one is deleted,
    // and the handle given to the caller fails IsValid.
    if (steps == nullptr || awaited == nullptr) {
        Platform::Debug::LogError("TaskUtil: no task stack available; task dropped");
        _enumeratorsPool->FreeInstance(steps);
        _tasksPool->FreeInstance(awaited);
        DeleteOwned(id);
        return;
    }
    steps->Push(task);
    _enumeratorByTask->Add(id, steps);
    _taskByTask->Add(id, awaited);
}

void TaskUtil::RemoveTask(int32_t id) {
    StepStack* steps = _enumeratorByTask->Item(id);
    AwaitedStack* awaited = _taskByTask->Item(id);
    if (steps != nullptr) {
        // Emptied before it goes back to the pool, so the next task to use the stack does not
        // inherit old steps.
        steps->Clear();
        _enumeratorsPool->FreeInstance(steps);
    }
    if (awaited != nullptr) {
        awaited->Clear();
        _tasksPool->FreeInstance(awaited);
    }
    _enumeratorByTask->Remove(id);
    _taskByTask->Remove(id);
    DeleteOwned(id);
}

void TaskUtil::DeleteOwned(int32_t id) {
    IEnumerator* task = _ownedTasks->Item(id);
    // A borrowed task has no entry here, so it is left to its owner.
    if (task == nullptr) return;
    _ownedTasks->Remove(id);
    BuryOrDelete(task);
}

void TaskUtil::BuryOrDelete(IEnumerator* task) {
    if (_inPass) {
        _graveyard.push_back(task);
    } else {
        delete task;
    }
}

void TaskUtil::FlushGraveyard() {
    std::vector<IEnumerator*> dead;
    // The list is emptied before the first delete, so a task destructor that leads back here finds
    // no pointer to delete a second time.
    dead.swap(_graveyard);
    for (IEnumerator* task : dead) delete task;
}

void TaskUtil::OnUpdate() {
    if (_instance == nullptr) return;
    const std::uint32_t generation = _generation;
    struct PassScope {
        PassScope() { _inPass = true; }
        // Runs on every way out of OnUpdate, including the early return after a Release. `_inPass`
        // goes off before the flush, so an owned task stopped by one of those destructors is
        // deleted directly.
        ~PassScope() {
            _updating = false;
            _inPass = false;
            FlushGraveyard();
        }
    } pass;
    _updating = true;

    // Stops go before starts, so the freed stacks are back in their pools when new tasks ask for
    // some. RemoveTask only buries owned tasks during a pass, so no task destructor can change the
    // tables in these loops.
    if (_toRemove->Count() > 0) {
        for (int32_t id : _toRemove->Ids()) {
            if (id != 0) RemoveTask(id);
        }
        _toRemove->Clear();
    }

    if (_toAdd->Count() > 0) {
        const auto& ids = _toAdd->Ids();
        const auto& tasks = _toAdd->UnderlayingArray();
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            if (tasks[i] != nullptr) AddTask(ids[i], tasks[i]);
        }
        _toAdd->Clear();
    }

    // Starts and stops during the walk are deferred, so the tables keep their slots and their count
    // until it ends: the walk stops at the last running task instead of crossing the empty slots.
    const auto& ids = _taskByTask->Ids();
    const auto& awaitedStacks = _taskByTask->UnderlayingArray();
    // With three tasks in slots 0, 4 and 9 the walk ends after slot 9, however large the table is.
    int32_t left = _taskByTask->Count();
    for (std::size_t i = 0; left > 0 && i < awaitedStacks.size(); ++i) {
        AwaitedStack* awaited = awaitedStacks[i];
        if (awaited == nullptr) continue;
        --left;
        StepTask(ids[i], awaited, generation);
        // Released from inside a step: everything the walk held is gone.
        if (generation != _generation) return;
    }
}

void TaskUtil::StepTask(int32_t id, AwaitedStack* awaited, std::uint32_t generation) {
    while (awaited->Count() > 0 && !IsValid(awaited->Peek())) awaited->Pop();
    // The task may have been stopped by another one earlier in this same walk; it is then still in
    // the tables but must not be stepped.
    if (!IsValid(CVTask{id})) return;

    StepStack* steps = _enumeratorByTask->Item(id);
    if (steps == nullptr) return;
    // An ended step is popped and the one below resumes in the same frame. With B nested in A, the
    // end of B lets A move on at once, and the loop breaks at the first step that yields.
    while (steps->Count() > 0) {
        IEnumerator* top = steps->Peek();
        const bool more = top->MoveNext();
        // Release inside the step has handed back `steps` and `awaited`, so neither may be touched
        // after this point.
        if (generation != _generation) return;
        // Stopped from inside its own step: that step has finished, and the task is never stepped again.
        if (!IsValid(CVTask{id})) return;
        if (more) {
            Platform::TaskYield& value = top->Current();
            if (!value.IsNone()) ValidateEnumeratorReturn(value, steps, awaited);
            break;
        }
        steps->Pop();
    }
    // A task with no steps left stays alive while it waits for a handle: later passes pop handles
    // that are no longer valid, and the task ends when none remain. Marking it here makes its own
    // handle invalid at once, while its stacks are returned in the next pass.
    if (steps->Count() == 0 && awaited->Count() == 0) _toRemove->Add(id);
}

// Follows a yielded value down through nested enumerators and pushes each one, so the innermost
// ends on top. If A yields B and B already holds C as its current value, the stack becomes A, B, C
// and the next pass steps C first. No MoveNext is called here.
void TaskUtil::ValidateEnumeratorReturn(Platform::TaskYield& value, StepStack* steps, AwaitedStack* awaited) {
    Platform::TaskYield* current = &value;
    for (;;) {
        IEnumerator* task = current->Enumerator();
        // A yield without an enumerator adds nothing, so the task simply resumes in the next pass.
        if (task == nullptr) return;
        // A handle is remembered, not stepped: the yielder goes on next frame but cannot end before it.
        if (const auto* handle = dynamic_cast<const CVTask*>(task)) {
            // A handle whose task is already over is not pushed, as there is nothing left to wait
            // for.
            if (IsValid(*handle)) awaited->Push(*handle);
            return;
        }
        steps->Push(task);
        current = &task->Current();
        if (current->IsNone()) return;
    }
}

}  // namespace Corvane::Gameplay::Tasks
