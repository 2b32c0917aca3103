#pragma once

#include <cstddef>

namespace Platform {

// Who hears of each object the engine's arena hands out: a diagnostic (the runner's allocation stack
// watch) that wants to know where a frame made an engine object. None is installed in a game; the
// arena then only counts.
class ObjectArenaObserver {
public:
    using Observer = void (*)(std::size_t bytes);
    static void Install(Observer observer) { current_ = observer; }
    static Observer Current() { return current_; }

private:
    static inline Observer current_ = nullptr;
};

}  // namespace Platform
