#pragma once

namespace Platform {

// The engine's unloading of the loaded assets nothing refers to any more. Headless, every template and
// table the game reads is held by the cache that read it and goes with its owner, so the engine holds
// nothing of its own to free: it counts each request (tests read the count) and, as an engine's
// unloading does, reports the request done on a later frame, never in the frame it was asked in.
class UnusedAssets {
public:
    // One request's progress: done once a frame after the one it was asked in has begun.
    class Unloading {
    public:
        bool IsDone() const;

    private:
        friend class UnusedAssets;
        explicit Unloading(int askedInFrame) : askedInFrame_(askedInFrame) {}
        int askedInFrame_ = 0;
    };

    static Unloading Unload();
    // Requests since the program started.
    static int Requests() { return requests_; }

private:
    static inline int requests_ = 0;
};

}  // namespace Platform
