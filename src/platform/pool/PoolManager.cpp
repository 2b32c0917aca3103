#include "platform/pool/PoolManager.h"

#include <map>
#include <string>

#include "platform/log/LogSink.h"

namespace Platform {

namespace {

std::map<std::string, SpawnPool*, std::less<>>& Pools() {
    static std::map<std::string, SpawnPool*, std::less<>> pools;
    return pools;
}

}  // namespace

SpawnPool* PoolManager::Get(std::string_view poolName) {
    auto it = Pools().find(poolName);
    return it == Pools().end() ? nullptr : it->second;
}

bool PoolManager::TryGetValue(std::string_view poolName, SpawnPool*& pool) {
    pool = Get(poolName);
    return pool != nullptr;
}

bool PoolManager::ContainsKey(std::string_view poolName) { return Get(poolName) != nullptr; }

std::size_t PoolManager::Count() { return Pools().size(); }

void PoolManager::Add(std::string_view poolName, SpawnPool* pool) {
    auto& pools = Pools();
    auto it = pools.find(poolName);
    if (it != pools.end()) {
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
    if (it != pools.end() && it->second == pool) pools.erase(it);
}

}  // namespace Platform
