/*
 * Drives a coroutine one yield at a time and recycles its frame memory. Creating a task takes a
 * frame from a per-size free list or the heap, MoveNext resumes the body, and Current exposes what
 * it yielded. Destroying the task returns the frame to its list. The lists are shared by all tasks
 * without a lock.
 */
#include "platform/tasks/Task.h"

#include <array>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define PLATFORM_TASK_FRAME_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define PLATFORM_TASK_FRAME_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define PLATFORM_TASK_FRAME_POISON(p, n) ((void)(p), (void)(n))
#define PLATFORM_TASK_FRAME_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace Platform {

namespace {
TaskYield& EmptyYield() {
    static TaskYield empty;
    empty.Clear();
    return empty;
}
// Freed coroutine frames by size, in steps of FrameStep bytes up to LargestKept; larger frames are
// the heap's. A kept frame is poisoned under AddressSanitizer but for its link, so a use of a task's
// frame after its end is still caught.
struct FreeFrame {
    FreeFrame* next;
};
constexpr std::size_t FrameStep = 64;
constexpr std::size_t LargestKept = 4096;
std::array<FreeFrame*, LargestKept / FrameStep>& FreeFrames() {
    static std::array<FreeFrame*, LargestKept / FrameStep> lists{};
    return lists;
}
// Rounds up to a zero-based class: 1 to 64 bytes give 0, 65 gives 1, 4096 gives 63. Size 0 would
// wrap, so callers rule it out first.
std::size_t FrameClass(std::size_t size) { return (size + FrameStep - 1) / FrameStep - 1; }
}  // namespace

void* Task::promise_type::operator new(std::size_t size) {
    if (size == 0 || size > LargestKept) return ::operator new(size);
    const std::size_t cls = FrameClass(size);
    FreeFrame*& head = FreeFrames()[cls];
    // Allocates the whole class size, not just the request, so the block later fits any frame of
    // its class.
    if (head == nullptr) return ::operator new((cls + 1) * FrameStep);
    FreeFrame* frame = head;
    head = frame->next;
    PLATFORM_TASK_FRAME_UNPOISON(frame, (cls + 1) * FrameStep);
    return frame;
}

void Task::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    if (frame == nullptr) return;
    if (size == 0 || size > LargestKept) {
        ::operator delete(frame);
        return;
    }
    const std::size_t cls = FrameClass(size);
    auto* kept = static_cast<FreeFrame*>(frame);
    kept->next = FreeFrames()[cls];
    FreeFrames()[cls] = kept;
    // The link at the start stays readable because operator new follows it before unpoisoning the
    // block.
    PLATFORM_TASK_FRAME_POISON(reinterpret_cast<unsigned char*>(frame) + sizeof(FreeFrame), (cls + 1) * FrameStep - sizeof(FreeFrame));
}

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        if (h_) h_.destroy();
        h_ = std::exchange(other.h_, {});
    }
    return *this;
}

Task::~Task() {
    if (h_) h_.destroy();
}

bool Task::MoveNext() {
    if (!h_ || h_.done()) return false;
    h_.resume();
    // The body has returned or thrown. The exchange hands an error out once; later calls stop at
    // the done check and return false.
    if (h_.done()) {
        h_.promise().current.Clear();
        if (auto err = std::exchange(h_.promise().error, nullptr)) std::rethrow_exception(err);
        return false;
    }
    return true;
}

TaskYield& Task::Current() {
    if (!h_) return EmptyYield();
    return h_.promise().current;
}

IEnumerator* TaskYield::Enumerator() {
    // An empty Task has no frame to step, so it counts as no nested work.
    if (auto* t = std::get_if<Task>(&value_)) return t->Valid() ? t : nullptr;
    if (auto* e = std::get_if<IEnumerator*>(&value_)) return *e;
    if (auto* u = std::get_if<std::unique_ptr<IEnumerator>>(&value_)) return u->get();
    return nullptr;
}

}  // namespace Platform
