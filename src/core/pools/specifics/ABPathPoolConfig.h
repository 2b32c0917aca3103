#pragma once

#include <concepts>
#include <cstdint>

#include "core/pools/IPoolableIdentifier.h"
#include "core/pools/IPoolableReseter.h"
#include "core/pools/IPoolableSetuper.h"

namespace Corvane::Gameplay::Pool::Specifics {

// What a path-finding path must offer to live in a pool: an integer pool id, a pooled flag, the
// library's reset and its enter-pool operation (`Platform::Pathfinding::Path` is one).
template <class P>
concept PoolablePath = requires(P& path) {
    { path.PoolInstanceId } -> std::convertible_to<int32_t>;
    { path.Pooled } -> std::convertible_to<bool>;
    path.Reset();
    path.EnterPool();
};

// Identifier, setuper and reseter of pooled path requests. Ids come from one counter per path type,
// starting at 1.
template <PoolablePath P>
class ABPathPoolConfig final : public IPoolableIdentifier<P>, public IPoolableSetuper<P>, public IPoolableReseter<P> {
public:
    void SetId(P* path) override { path->PoolInstanceId = _nextId++; }
    int32_t GetId(P* path) override { return path->PoolInstanceId; }
    void Setup(CVPool<P>*, P* path) override {
        path->Reset();
        path->Pooled = false;
    }
    void Reset(P* path) override {
        path->EnterPool();
        path->Pooled = true;
    }

private:
    static inline int32_t _nextId = 1;
};

}  // namespace Corvane::Gameplay::Pool::Specifics
