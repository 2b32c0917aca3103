/*
 * Runs a platform task under outside control by driving it from a wrapper coroutine, DoWork, which
 * looks at the shared running and paused flags before each step. Pause and Kill only change those
 * flags, so their effect comes when the wrapper next resumes. Each coroutine here takes the state
 * as a shared_ptr by value, so the state outlives the Job handles for as long as the work needs
 * it.
 */
#include "core/loop/Job.h"

#include "core/loop/JobManager.h"
#include "platform/math/Mathf.h"
#include "platform/tasks/TaskRunner.h"

#include <algorithm>

namespace Corvane::Jobs {

Job::Job(Platform::Task task, bool shouldStart) : _state(std::make_shared<State>()) {
    _state->task = std::move(task);
    if (shouldStart) Start();
}

void Job::Start() {
    _state->running = true;
    JobManager::Instance()->StartCoroutine(DoWork(_state));
}

Platform::Task Job::StartAsTask() { return StartAndWait(_state); }

Platform::Task Job::StartAndWait(std::shared_ptr<State> state) {
    state->running = true;
    co_yield JobManager::Instance()->StartCoroutine(DoWork(state));
}

void Job::Kill() {
    // A job killed before its task has ended leaves DoWork's loop without starting its children.
    _state->running = false;
    _state->paused = false;
}

void Job::Kill(float waitTime) {
    const float seconds = static_cast<float>(Platform::Mathf::FloatToInt(waitTime * 1000.0f)) / 1000.0f;
    // On the persistent host: a scene change destroys the manager, and the kill must still land.
    Platform::TaskRunner::Persistent().StartCoroutine(KillAfter(_state, seconds));
}

Platform::Task Job::KillAfter(std::shared_ptr<State> state, float seconds) {
    if (seconds > 0.0f) co_yield Platform::WaitForSecondsRealtime{seconds};
    state->running = false;
    state->paused = false;
}

Job Job::CreateAndAddChildJob(Platform::Task task) {
    Job child(std::move(task), false);
    AddChildJob(child);
    return child;
}

void Job::AddChildJob(const Job& childJob) {
    if (!_state->children) _state->children = std::make_unique<std::vector<Job>>();
    _state->children->push_back(childJob);
}

void Job::RemoveChildJob(const Job& childJob) {
    if (!_state->children) return;
    auto& stack = *_state->children;
    stack.erase(std::remove(stack.begin(), stack.end(), childJob), stack.end());
}

Platform::Task Job::DoWork(std::shared_ptr<State> state) {
    // The task's first step comes after this yield, so a Pause or Kill made right after Start
    // takes effect before any of the work has run.
    co_yield nullptr;
    while (state->running) {
        if (state->paused) {
            co_yield nullptr;
        } else if (state->task.MoveNext()) {
            co_yield std::move(state->task.Current());
        } else {
            if (state->children && !state->children->empty()) {
                co_yield JobManager::Instance()->StartCoroutine(RunChildJobs(state));
            }
            state->running = false;
        }
    }
}

Platform::Task Job::RunChildJobs(std::shared_ptr<State> state) {
    while (state->children && !state->children->empty()) {
        // Copied and popped before it runs, so a child added meanwhile goes on top and is next.
        // With A then B added, B runs first, then A.
        Job child = state->children->back();
        state->children->pop_back();
        co_yield JobManager::Instance()->StartCoroutine(child.StartAsTask());
    }
}

}  // namespace Corvane::Jobs
