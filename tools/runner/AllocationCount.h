#pragma once

#include <cstdint>

// Heap allocations the runner has made, for the level's figures in a benchmark. The release build
// counts every allocation (one relaxed increment each); a build under AddressSanitizer, which
// brings its own allocator, counts none unless TF_ALLOCATION_STACKS is set in the environment: then
// it counts through the sanitizer's hooks and prints the call stack of every allocation made while
// the stacks are watched (a level's steady frames), so that each one can be traced to its source.
class AllocationCount {
public:
    static bool Counting();
    static std::uint64_t Total();
    // Whether the stacks of allocations made from now on are printed (sanitized builds with
    // TF_ALLOCATION_STACKS only; elsewhere nothing happens).
    static void WatchStacks(bool watching);

    // What the runner allocates for its own record while a scope of this lives (a line of its log
    // written mid-level) is not the game's: it is left out of the count and its stacks are not printed.
    class RunnersOwn {
    public:
        RunnersOwn();
        ~RunnersOwn();
        RunnersOwn(const RunnersOwn&) = delete;
        RunnersOwn& operator=(const RunnersOwn&) = delete;

    private:
        std::uint64_t start_;
    };

private:
    static inline std::uint64_t runnersOwn_ = 0;
    // Scopes open now: only the outermost counts what they allocate, once.
    static inline int runnersOwnDepth_ = 0;
};
