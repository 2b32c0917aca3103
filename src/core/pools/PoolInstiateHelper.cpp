#include "core/pools/PoolInstiateHelper.h"

#include <memory>
#include <vector>

#include "core/loop/GameLoopManager.h"

namespace Corvane::Gameplay::Pool {

namespace {

struct DriverStore {
    std::vector<std::unique_ptr<PoolInstiateHelper>> all;
    std::vector<PoolInstiateHelper*> idle;
};

// Never destroyed: pools held in static storage may still let go of their drivers while the
// program exits.
DriverStore& Store() {
    static DriverStore* store = new DriverStore();
    return *store;
}

}  // namespace

PoolInstiateHelper* PoolInstiateHelper::Acquire(IPoolBatchFiller* pool) {
    DriverStore& store = Store();
    PoolInstiateHelper* helper = nullptr;
    if (!store.idle.empty()) {
        helper = store.idle.back();
        store.idle.pop_back();
    } else {
        store.all.push_back(std::unique_ptr<PoolInstiateHelper>(new PoolInstiateHelper()));
        helper = store.all.back().get();
    }
    helper->_idle = false;
    helper->_pool = pool;
    return helper;
}

void PoolInstiateHelper::Detach(bool leaveFrameLoop) {
    if (_idle) return;
    _pool = nullptr;
    // Leaves at once; inside a pass the loop drops the entry at its next merge and never calls it.
    if (leaveFrameLoop && _registeredOnUpdate) GameLoop::GameLoopManager::UnregisterUpdate(this);
    _running = false;
    _idle = true;
    Store().idle.push_back(this);
}

void PoolInstiateHelper::StartInstantiation() {
    if (_pool == nullptr) return;
    if (_pool->Instantiate() && !_registeredOnUpdate) {
        GameLoop::GameLoopManager::RegisterUpdate(this);
        _running = _registeredOnUpdate;
    }
}

void PoolInstiateHelper::OnUpdate() {
    if (_pool != nullptr && _pool->Instantiate()) return;
    GameLoop::GameLoopManager::UnregisterUpdate(this);
    _running = false;
}

int PoolInstiateHelper::CreatedCount() { return static_cast<int>(Store().all.size()); }

int PoolInstiateHelper::IdleCount() { return static_cast<int>(Store().idle.size()); }

}  // namespace Corvane::Gameplay::Pool
