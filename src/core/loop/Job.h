#pragma once

#include "platform/tasks/Task.h"

#include <memory>
#include <vector>

namespace Corvane::Jobs {

// A task that can be started, paused, resumed and killed from outside, with child jobs that run
// after it, the last added first. It runs on the job manager's host. A Job is a handle: copies
// name the same job, and the running work keeps the job alive until it ends.
class Job {
public:
    explicit Job(Platform::Task task, bool shouldStart = true);

    static Job Make(Platform::Task task, bool shouldStart = true) { return Job(std::move(task), shouldStart); }

    bool Running() const { return _state->running; }
    bool Paused() const { return _state->paused; }

    void Start();
    // A task whose first step starts the job and then waits until its work has ended.
    Platform::Task StartAsTask();
    void Pause() { _state->paused = true; }
    void Unpause() { _state->paused = false; }
    void Kill();
    // Kills once `waitTime` seconds (whole milliseconds) of real time have passed, from a frame-stepped
    // timer on the main thread.
    void Kill(float waitTime);

    Job CreateAndAddChildJob(Platform::Task task);
    void AddChildJob(const Job& childJob);
    void RemoveChildJob(const Job& childJob);
    std::size_t ChildJobCount() const { return _state->children ? _state->children->size() : 0; }

    friend bool operator==(const Job& a, const Job& b) { return a._state == b._state; }

private:
    struct State {
        bool running = false;
        bool paused = false;
        Platform::Task task;
        std::unique_ptr<std::vector<Job>> children;  // a stack: the back is the top
    };

    static Platform::Task DoWork(std::shared_ptr<State> state);
    static Platform::Task RunChildJobs(std::shared_ptr<State> state);
    static Platform::Task StartAndWait(std::shared_ptr<State> state);
    static Platform::Task KillAfter(std::shared_ptr<State> state, float seconds);

    std::shared_ptr<State> _state;
};

}  // namespace Corvane::Jobs
