#pragma once

#include <cstdint>
#include <vector>

namespace Corvane::Gameplay::Collections {

// Set of int32 for the per-frame paths: the key half of CVCollection (same hash, chains, free list and
// prime sizes). Owners keep one set and clear it around each use so queries do not allocate.
class CVHash {
public:
    // 5 gives 7 slots.
    CVHash() : CVHash(5) {}
    // Throws std::invalid_argument("min < 0") for a negative capacity.
    explicit CVHash(int32_t capacity);

    int32_t Count() const { return _count - _freeCount; }

    void Add(int32_t value);
    void Remove(int32_t entity);
    bool Contains(int32_t entity) const { return FindIndex(entity) >= 0; }
    void Clear();

    // The live slot array; free and never-used slots read 0; growth replaces it.
    const std::vector<int32_t>& Ids() const { return _keys; }

    // Number of slots; for tests and diagnostics.
    int32_t Size() const { return static_cast<int32_t>(_buckets.size()); }

private:
    void Initialize(int32_t capacity);
    int32_t FindIndex(int32_t key) const;
    void Resize();

    std::vector<int32_t> _buckets;
    std::vector<int32_t> _hashCodes;
    std::vector<int32_t> _next;
    int32_t _count = 0;
    int32_t _freeList = -1;
    int32_t _freeCount = 0;
    std::vector<int32_t> _keys;
    uint64_t _multiplier = 0;
};

} // namespace Corvane::Gameplay::Collections
