#pragma once

#include "core/loop/IUpdatable.h"

namespace Corvane::Gameplay::Pool {

// What a warm-up driver fills: Instantiate makes one batch and tells whether instances remain to be made.
class IPoolBatchFiller {
public:
    virtual ~IPoolBatchFiller() = default;
    virtual bool Instantiate() = 0;
};

// A pool's warm-up driver: one batch at once, then one batch per frame through the frame loop until the
// pool is full.
//
// The frame loop keeps drivers by address and may still read one that left it earlier in the same walk,
// so a driver is never freed during the run: a released pool detaches its driver, which leaves the
// frame loop and waits for the next pool to warm up.
class PoolInstiateHelper final : public GameLoop::IUpdatable {
public:
    static PoolInstiateHelper* Acquire(IPoolBatchFiller* pool);

    PoolInstiateHelper(const PoolInstiateHelper&) = delete;
    PoolInstiateHelper& operator=(const PoolInstiateHelper&) = delete;

    // The pool lets go of its driver; a detached driver makes nothing more. It leaves the frame loop at
    // once, or (when the pool is destroyed without a release, as at exit) at its next update.
    void Detach(bool leaveFrameLoop = true);

    void StartInstantiation();

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

    IPoolBatchFiller* Pool() const { return _pool; }
    bool Running() const { return _running; }

    // Drivers made so far in the run and drivers waiting for a pool; for tests and diagnostics.
    static int CreatedCount();
    static int IdleCount();

private:
    PoolInstiateHelper() = default;

    IPoolBatchFiller* _pool = nullptr;
    bool _registeredOnUpdate = false;
    bool _running = false;
    bool _idle = false;
};

}  // namespace Corvane::Gameplay::Pool
