#include "platform/tasks/TaskScheduler.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"

namespace Platform {
namespace {

// One level of a running task: the outer task or something it is inside of.
struct Level {
    Task task;
    std::unique_ptr<IEnumerator> owned;
    IEnumerator* borrowed = nullptr;

    IEnumerator& Get() {
        if (task.Valid()) return task;
        if (owned) return *owned;
        return *borrowed;
    }
};

enum class Wait { Frame, Seconds, Realtime, Until, While, EndOfFrame, Handle };

struct Entry {
    int id = 0;
    int host = 0;
    std::vector<Level> stack;  // outermost first; the last one is stepped
    Wait wait = Wait::Frame;
    double deadline = 0.0;
    int yieldFrame = 0;
    int endOfFrame = 0;  // frame whose end-of-frame pass resumes it
    TaskHandle awaited;
    bool ended = false;
    bool stepping = false;
};

struct SchedulerState {
    std::vector<std::unique_ptr<Entry>> active;  // ascending ids
    std::vector<std::unique_ptr<Entry>> spare;
    // Running tasks by host. A host whose tasks have all ended keeps its entry at 0, so that one that
    // starts a task every few frames (a camera shake, a panel's wait) makes no node each time; the
    // idle entries leave the map once there are many of them, but their nodes are kept for the next
    // hosts, so that a host forgotten so starts again without the heap.
    using HostCounts = std::unordered_map<int, int>;
    HostCounts perHost;
    std::vector<HostCounts::node_type> spareHosts;
    std::size_t idleHosts = 0;
    int nextId = 1;  // never reset: a stale handle never names a newer task
    int walkers = 0;
    bool needsSweep = false;
    int endOfFrameDone = -1;  // last frame whose end-of-frame pass has begun
};

constexpr std::size_t MaxIdleHosts = 256;

SchedulerState& S() {
    static SchedulerState state = [] {
        SchedulerState made;
        // Room for the idle records kept and the hosts running beside them, so that the map's
        // buckets do not grow in the middle of a level.
        made.perHost.reserve(2 * MaxIdleHosts);
        made.spareHosts.reserve(2 * MaxIdleHosts);
        return made;
    }();
    return state;
}

Entry* FindEntry(int id) {
    auto& a = S().active;
    auto it = std::lower_bound(a.begin(), a.end(), id, [](const std::unique_ptr<Entry>& e, int v) { return e->id < v; });
    return (it != a.end() && (*it)->id == id) ? it->get() : nullptr;
}

void MarkEnded(Entry& e) {
    if (e.ended) return;
    e.ended = true;
    auto& s = S();
    auto it = s.perHost.find(e.host);
    if (it != s.perHost.end() && it->second > 0 && --it->second == 0) {
        --Detail::TaskHostsInBucketOf(e.host);
        if (++s.idleHosts > MaxIdleHosts) {
            for (auto host = s.perHost.begin(); host != s.perHost.end();) {
                if (host->second == 0) {
                    s.spareHosts.push_back(s.perHost.extract(host++));
                } else {
                    ++host;
                }
            }
            s.idleHosts = 0;
        }
    }
    s.needsSweep = true;
}

// Frees the coroutine frames. Their locals' destructors may start or stop tasks.
void DropStack(Entry& e) {
    while (!e.stack.empty()) e.stack.pop_back();
}

void Sweep() {
    auto& s = S();
    if (s.walkers > 0 || !s.needsSweep) return;
    s.needsSweep = false;
    auto& a = s.active;
    std::size_t out = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i]->ended && !a[i]->stepping) {
            DropStack(*a[i]);
            s.spare.push_back(std::move(a[i]));
        } else {
            if (out != i) a[out] = std::move(a[i]);
            ++out;
        }
    }
    a.resize(out);
}

void LogFailure(const Entry& e, const char* what) {
    Debug::LogError("task " + std::to_string(e.id) + " failed: " + what);
}

// Steps the innermost level until something makes the task wait, then records the wait.
void Advance(Entry& e) {
    e.stepping = true;
    while (!e.ended) {
        if (e.stack.empty()) {
            MarkEnded(e);
            break;
        }
        bool more = false;
        try {
            more = e.stack.back().Get().MoveNext();
        } catch (const std::exception& ex) {
            LogFailure(e, ex.what());
            MarkEnded(e);
            break;
        } catch (...) {
            LogFailure(e, "unknown exception");
            MarkEnded(e);
            break;
        }
        if (e.ended) break;  // stopped from inside its own step
        if (!more) {
            e.stack.pop_back();  // the level below resumes in the same step
            continue;
        }
        TaskYield& y = e.stack.back().Get().Current();
        if (IEnumerator* nested = y.Enumerator()) {
            Level level;
            if (auto* t = y.As<Task>()) {
                level.task = std::move(*t);
            } else if (auto* u = y.As<std::unique_ptr<IEnumerator>>()) {
                level.owned = std::move(*u);
            } else {
                level.borrowed = nested;
            }
            y.Clear();
            e.stack.push_back(std::move(level));
            continue;  // its first step runs now
        }
        const int frame = Time::frameCount();
        e.yieldFrame = frame;
        if (auto* w = y.As<WaitForSeconds>()) {
            e.wait = Wait::Seconds;
            e.deadline = Time::TimeAsDouble() + std::max(0.0f, w->seconds);
        } else if (auto* r = y.As<WaitForSecondsRealtime>()) {
            e.wait = Wait::Realtime;
            e.deadline = Time::RealtimeAsDouble() + std::max(0.0f, r->seconds);
        } else if (y.Is<WaitUntil>()) {
            e.wait = Wait::Until;
        } else if (y.Is<WaitWhile>()) {
            e.wait = Wait::While;
        } else if (y.Is<WaitForEndOfFrame>()) {
            e.wait = Wait::EndOfFrame;
            e.endOfFrame = S().endOfFrameDone >= frame ? frame + 1 : frame;
        } else if (auto* h = y.As<TaskHandle>(); h != nullptr && h->Id != e.id && TaskScheduler::IsRunning(*h)) {
            e.wait = Wait::Handle;
            e.awaited = *h;
        } else {
            e.wait = Wait::Frame;
        }
        break;
    }
    e.stepping = false;
    if (e.ended) DropStack(e);
}

bool Ready(Entry& e) {
    if (e.yieldFrame >= Time::frameCount()) return false;
    switch (e.wait) {
        case Wait::Frame: return true;
        case Wait::Seconds: return Time::TimeAsDouble() >= e.deadline;
        case Wait::Realtime: return Time::RealtimeAsDouble() >= e.deadline;
        case Wait::Until:
        case Wait::While: {
            TaskYield& y = e.stack.back().Get().Current();
            const std::function<bool()>* pred = e.wait == Wait::Until ? (y.As<WaitUntil>() ? &y.As<WaitUntil>()->predicate : nullptr)
                                                                       : (y.As<WaitWhile>() ? &y.As<WaitWhile>()->predicate : nullptr);
            if (pred == nullptr || !*pred) return true;
            bool value = false;
            try {
                value = (*pred)();
            } catch (const std::exception& ex) {
                LogFailure(e, ex.what());
                MarkEnded(e);
                DropStack(e);
                return false;
            }
            return e.wait == Wait::Until ? value : !value;
        }
        case Wait::EndOfFrame: return false;
        case Wait::Handle: return !TaskScheduler::IsRunning(e.awaited);
    }
    return true;
}

SchedulerState::HostCounts::iterator RecordHost(int host) {
    auto& s = S();
    if (s.spareHosts.empty()) {
        // Every node made may later wait among the spares: their room grows with the nodes, not
        // while a prune hands them back.
        const std::size_t nodes = s.perHost.size() + 1;
        if (s.spareHosts.capacity() < nodes) s.spareHosts.reserve(std::max(nodes, 2 * s.spareHosts.capacity()));
        return s.perHost.try_emplace(host, 0).first;
    }
    auto node = std::move(s.spareHosts.back());
    s.spareHosts.pop_back();
    node.key() = host;
    node.mapped() = 0;
    return s.perHost.insert(std::move(node)).position;
}

Entry& NewEntry(int host) {
    auto& s = S();
    std::unique_ptr<Entry> e;
    if (!s.spare.empty()) {
        e = std::move(s.spare.back());
        s.spare.pop_back();
    } else {
        e = std::make_unique<Entry>();
        e->stack.reserve(4);
    }
    e->id = s.nextId++;
    e->host = host;
    e->wait = Wait::Frame;
    e->deadline = 0.0;
    e->yieldFrame = 0;
    e->endOfFrame = 0;
    e->awaited = {};
    e->ended = false;
    e->stepping = false;
    auto count = s.perHost.find(host);
    const bool made = count == s.perHost.end();
    if (made) count = RecordHost(host);
    if (count->second++ == 0) {
        if (!made) --s.idleHosts;
        ++Detail::TaskHostsInBucketOf(host);
    }
    s.active.push_back(std::move(e));
    return *s.active.back();
}

TaskHandle Launch(Entry& e) {
    const TaskHandle handle{e.id};
    ++S().walkers;  // keep the entry in place while its first step runs
    Advance(e);
    --S().walkers;
    Sweep();
    return handle;
}

}  // namespace

TaskHandle TaskScheduler::Start(int hostId, Task task) {
    if (!task.Valid()) return {};
    Entry& e = NewEntry(hostId);
    Level level;
    level.task = std::move(task);
    e.stack.push_back(std::move(level));
    return Launch(e);
}

TaskHandle TaskScheduler::Start(int hostId, std::unique_ptr<IEnumerator> steps) {
    if (!steps) return {};
    Entry& e = NewEntry(hostId);
    Level level;
    level.owned = std::move(steps);
    e.stack.push_back(std::move(level));
    return Launch(e);
}

void TaskScheduler::Stop(TaskHandle handle, int hostId) {
    Entry* e = FindEntry(handle.Id);
    if (e == nullptr || e->ended || e->host != hostId) return;
    MarkEnded(*e);
    if (!e->stepping) DropStack(*e);
    Sweep();
}

void TaskScheduler::StopHostTasks(int hostId) {
    auto& s = S();
    const auto tasks = s.perHost.find(hostId);
    if (tasks == s.perHost.end() || tasks->second == 0) return;
    ++s.walkers;
    for (std::size_t i = 0; i < s.active.size(); ++i) {
        Entry& e = *s.active[i];
        if (e.host != hostId || e.ended) continue;
        MarkEnded(e);
        if (!e.stepping) DropStack(e);
    }
    --s.walkers;
    Sweep();
}

bool TaskScheduler::IsRunning(TaskHandle handle) {
    const Entry* e = FindEntry(handle.Id);
    return e != nullptr && !e->ended;
}

bool TaskScheduler::HasTasks(int hostId) {
    auto& s = S();
    if (Detail::TaskHostsInBucketOf(hostId) == 0) return false;
    const auto tasks = s.perHost.find(hostId);
    return tasks != s.perHost.end() && tasks->second > 0;
}

std::size_t TaskScheduler::RunningCount() {
    std::size_t n = 0;
    for (const auto& e : S().active) n += e->ended ? 0 : 1;
    return n;
}

void TaskScheduler::StepFrame() {
    auto& s = S();
    ++s.walkers;
    for (std::size_t i = 0; i < s.active.size(); ++i) {
        Entry& e = *s.active[i];
        if (e.ended || e.wait == Wait::EndOfFrame || !Ready(e)) continue;
        if (!e.ended) Advance(e);
    }
    --s.walkers;
    Sweep();
}

void TaskScheduler::StepEndOfFrame() {
    auto& s = S();
    const int frame = Time::frameCount();
    s.endOfFrameDone = frame;
    ++s.walkers;
    for (std::size_t i = 0; i < s.active.size(); ++i) {
        Entry& e = *s.active[i];
        if (e.ended || e.wait != Wait::EndOfFrame || e.endOfFrame > frame) continue;
        Advance(e);
    }
    --s.walkers;
    Sweep();
}

void TaskScheduler::Reset() {
    auto& s = S();
    // Destructors of coroutine locals may start new tasks; drop those too.
    for (int round = 0; round < 8 && !s.active.empty(); ++round) {
        std::vector<std::unique_ptr<Entry>> dying;
        dying.swap(s.active);
        for (auto& e : dying) {
            e->ended = true;
            DropStack(*e);
        }
    }
    s.active.clear();
    s.spare.clear();
    s.perHost.clear();
    s.spareHosts.clear();
    s.idleHosts = 0;
    Detail::taskHostBuckets.fill(0);
    s.walkers = 0;
    s.needsSweep = false;
    s.endOfFrameDone = -1;
}

}  // namespace Platform
