#pragma once

#include <cstddef>
#include <string_view>

namespace Platform {

class SpawnPool;

// The registry of live spawn pools by pool name.
class PoolManager {
public:
    // Null when no live pool is registered under the name (a pool destroyed this frame counts as gone).
    static SpawnPool* Get(std::string_view poolName);
    static bool TryGetValue(std::string_view poolName, SpawnPool*& pool);
    static bool ContainsKey(std::string_view poolName);
    static std::size_t Count();

private:
    friend class SpawnPool;
    static void Add(std::string_view poolName, SpawnPool* pool);
    static void Remove(std::string_view poolName, const SpawnPool* pool);
};

}  // namespace Platform
