#pragma once

namespace Platform {

class TaskYield;

// Anything that can be stepped frame by frame like a task: a coroutine Task, or a hand-written
// step object (a reusable wait, a wrapper). MoveNext runs to the next yield and returns false once
// the work has ended; Current is what that step yielded.
class IEnumerator {
public:
    virtual ~IEnumerator() = default;
    virtual bool MoveNext() = 0;
    virtual TaskYield& Current() = 0;
    virtual void Reset() {}
};

}  // namespace Platform
