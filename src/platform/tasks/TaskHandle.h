#pragma once

namespace Platform {

// Names a started task. Id 0 means none; ids are never reused during a run.
struct TaskHandle {
    int Id = 0;

    bool IsNone() const { return Id == 0; }
    // Started and neither ended nor stopped yet.
    bool IsRunning() const;

    friend bool operator==(const TaskHandle&, const TaskHandle&) = default;
};

}  // namespace Platform
