#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

#include "platform/tasks/IEnumerator.h"
#include "platform/tasks/TaskHandle.h"

namespace Platform {

// Waits a task can yield. The engine's runner honours them; a hand-stepping scheduler sees them
// as plain values in Current().
struct WaitForSeconds {
    float seconds = 0.0f;  // scaled game time
};
struct WaitForSecondsRealtime {
    float seconds = 0.0f;  // real time, ignores the time scale
};
struct WaitUntil {
    std::function<bool()> predicate;  // checked once per frame from the next frame on
};
struct WaitWhile {
    std::function<bool()> predicate;
};
struct WaitForEndOfFrame {};

// A frame-stepped task written as a C++20 coroutine:
//
//   Task Blink(Light* l) { while (true) { l->Toggle(); co_yield WaitForSeconds{0.5f}; } }
//
// Inside: `co_yield nullptr` (next frame), a wait above, `co_yield std::move(nested)` (runs the
// nested task to its end first), `co_yield handle` (waits for another started task), or
// `co_yield stepObject` (an IEnumerator stepped like a nested task; borrowed, or owned when passed
// as unique_ptr). The body does not run until the first MoveNext (or until a runner starts it).
// Destroying a Task frees its coroutine frame and everything nested in it.
// Parameters are copied into the frame, but what references and pointers name must outlive the
// task; a lambda coroutine must not capture (the captures die with the lambda object).
class Task final : public IEnumerator {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : h_(std::exchange(other.h_, {})) {}
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() override;

    // Runs the body to its next yield; false once it has returned. An exception escaping the body
    // ends the task and is rethrown here.
    bool MoveNext() override;
    // What the last step yielded; empty before the first step and after the end.
    TaskYield& Current() override;

    bool Valid() const { return static_cast<bool>(h_); }
    bool Done() const { return !h_ || h_.done(); }
    explicit operator bool() const { return Valid(); }

private:
    explicit Task(Handle h) : h_(h) {}
    Handle h_{};
};

// One yielded value.
class TaskYield {
public:
    using Value = std::variant<std::monostate, WaitForSeconds, WaitForSecondsRealtime, WaitUntil, WaitWhile,
                               WaitForEndOfFrame, Task, TaskHandle, IEnumerator*, std::unique_ptr<IEnumerator>>;

    TaskYield() = default;
    template <class V>
        requires(std::is_constructible_v<Value, V &&> && !std::is_same_v<std::decay_t<V>, std::nullptr_t> &&
                 !std::is_same_v<std::decay_t<V>, TaskYield>)
    TaskYield(V&& v) : value_(std::forward<V>(v)) {}  // NOLINT: implicit on purpose

    bool IsNone() const { return std::holds_alternative<std::monostate>(value_); }
    template <class T>
    bool Is() const { return std::holds_alternative<T>(value_); }
    template <class T>
    T* As() { return std::get_if<T>(&value_); }
    template <class T>
    const T* As() const { return std::get_if<T>(&value_); }

    // The step object to run as nested work, if this value is one (a Task, or an IEnumerator).
    IEnumerator* Enumerator();

    Value& Raw() { return value_; }
    void Clear() { value_ = std::monostate{}; }

private:
    Value value_;
};

struct Task::promise_type {
    TaskYield current;
    std::exception_ptr error;

    // A task started every few frames (a shake, a panel's one-frame wait) would otherwise ask the heap
    // for its frame each time: frames are kept by size once freed and handed to the next task of that
    // size, so a steady frame allocates none. Main thread only, as every task is.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    std::suspend_always yield_value(std::nullptr_t) { current.Clear(); return {}; }
    std::suspend_always yield_value(WaitForSeconds w) { current = w; return {}; }
    std::suspend_always yield_value(WaitForSecondsRealtime w) { current = w; return {}; }
    std::suspend_always yield_value(WaitUntil w) { current = std::move(w); return {}; }
    std::suspend_always yield_value(WaitWhile w) { current = std::move(w); return {}; }
    std::suspend_always yield_value(WaitForEndOfFrame w) { current = w; return {}; }
    std::suspend_always yield_value(Task&& nested) { current = std::move(nested); return {}; }
    std::suspend_always yield_value(TaskHandle h) { current = h; return {}; }
    std::suspend_always yield_value(IEnumerator& e) { current = &e; return {}; }
    std::suspend_always yield_value(IEnumerator* e) {
        if (e != nullptr) current = e; else current.Clear();
        return {};
    }
    std::suspend_always yield_value(std::unique_ptr<IEnumerator> e) { current = std::move(e); return {}; }
    // Passes on what another task yielded (a wrapper stepping a task by hand).
    std::suspend_always yield_value(TaskYield&& y) { current = std::move(y); return {}; }
};

}  // namespace Platform
