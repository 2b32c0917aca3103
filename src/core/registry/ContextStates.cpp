#include "core/registry/ContextStates.h"

#include <utility>

#if defined(__has_include)
#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#endif
#endif

namespace Corvane::Util {

namespace {

struct Going {
    ContextStates::State* state;
    void (*recycle)(ContextStates::State*);
};

// Never destroyed: a list call may still be unwinding when the program's statics go.
std::vector<Going>& DeferredStates() {
    static auto* deferred = new std::vector<Going>();
    return *deferred;
}

}  // namespace

void ContextStates::Clear() {
    while (!_order.empty()) {
        const std::size_t kind = _order.back();
        _order.pop_back();
        // Out of its slot first: what its undoing asks of this kind finds no half-destroyed state.
        const Slot going = std::exchange(_slots[kind], Slot{});
        if (_calls > 0) {
            DeferredStates().push_back(Going{going.state, going.recycle});
        } else {
            going.recycle(going.state);
        }
    }
}

std::size_t ContextStates::Deferred() { return DeferredStates().size(); }

void ContextStates::DestroyDeferred() {
    if (DeferredStates().empty()) return;
    // Taken out first: an undoing that calls a list of its own defers into a fresh list.
    std::vector<Going> going = std::move(DeferredStates());
    DeferredStates().clear();
    for (const Going& state : going) state.recycle(state.state);
}

void ContextStates::Poison([[maybe_unused]] void* at, [[maybe_unused]] std::size_t size) {
#if defined(ASAN_POISON_MEMORY_REGION)
    ASAN_POISON_MEMORY_REGION(at, size);
#endif
}

void ContextStates::Unpoison([[maybe_unused]] void* at, [[maybe_unused]] std::size_t size) {
#if defined(ASAN_UNPOISON_MEMORY_REGION)
    ASAN_UNPOISON_MEMORY_REGION(at, size);
#endif
}

}  // namespace Corvane::Util
