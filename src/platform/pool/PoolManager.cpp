/*
 * Maps pool names to the pools registered under them, without owning the pools. SpawnPool adds
 * itself on waking and removes itself on destruction; lookups in between hide a pool that is
 * already marked for destruction.
 */
#include "platform/pool/PoolManager.h"

#include <map>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "platform/pool/SpawnPool.h"

namespace Platform {

namespace {

// The transparent comparator lets find take a string_view without building a string.
std::map<std::string, SpawnPool*, std::less<>>& Pools() {
    static std::map<std::string, SpawnPool*, std::less<>> pools;
    return pools;
}

}  // namespace

SpawnPool* PoolManager::Get(std::string_view poolName) {
    auto it = Pools().find(poolName);
    if (it == Pools().end()) return nullptr;
    // A pool on its way out (destroyed this frame) is no longer handed out.
    SpawnPool* pool = it->second;
    if (pool->IsDestroyPending() || pool->GetGameObject()->IsDestroyPending()) return nullptr;
    return pool;
}

bool PoolManager::TryGetValue(std::string_view poolName, SpawnPool*& pool) {
    pool = Get(poolName);
    return pool != nullptr;
}

bool PoolManager::ContainsKey(std::string_view poolName) { return Get(poolName) != nullptr; }

// Counts registered entries, including a pool pending destruction that Get no longer returns.
std::size_t PoolManager::Count() { return Pools().size(); }

void PoolManager::Add(std::string_view poolName, SpawnPool* pool) {
    auto& pools = Pools();
    auto it = pools.find(poolName);
    if (it != pools.end()) {
        // The old pool is on its way out, so taking over its name is expected and logs no warning.
        if (Get(poolName) == nullptr) {
            it->second = pool;
            return;
        }
        Debug::LogWarning("PoolManager: a second pool registered as \"" + std::string(poolName) +
                          "\" replaces the first");
        it->second = pool;
        return;
    }
    pools.emplace(std::string(poolName), pool);
}

void PoolManager::Remove(std::string_view poolName, const SpawnPool* pool) {
    auto& pools = Pools();
    auto it = pools.find(poolName);
    // The pointer check matters when a name has been taken over: the old pool's late removal must
    // not erase its successor's entry.
    if (it != pools.end() && it->second == pool) pools.erase(it);
}

}  // namespace Platform
