/*
 * Keeps a set of integers in parallel arrays, where each bucket holds the index of its chain's
 * first slot and the next links lead through the rest, ending at -1. Adding, removing and looking
 * up hash the value, pick a bucket and walk that chain. Removed slots form a second chain through
 * the same next links, and adding uses those up before it takes a new slot or grows the table.
 */
#include "core/collections/CVHash.h"

#include "core/collections/PrimeHelper.h"
#include "core/collections/SlotMath.h"

#include <cstddef>

namespace Corvane::Gameplay::Collections {

CVHash::CVHash(int32_t capacity) { Initialize(capacity); }

void CVHash::Initialize(int32_t capacity) {
    const int32_t size = PrimeHelper::GetPrime(capacity);
    _buckets.assign(size, -1);
    _hashCodes.assign(size, 0);
    _next.assign(size, 0);
    _keys.assign(size, 0);
    _multiplier = SlotMath::Multiplier(size);
    _count = 0;
    _freeList = -1;
    _freeCount = 0;
}

int32_t CVHash::FindIndex(int32_t key) const {
    const int32_t hash = SlotMath::Hash(key);
    for (int32_t i = _buckets[SlotMath::Bucket(hash, Size(), _multiplier)]; i >= 0; i = _next[i]) {
        if (_hashCodes[i] == hash && _keys[i] == key) return i;
    }
    return -1;
}

void CVHash::Add(int32_t value) {
    const int32_t hash = SlotMath::Hash(value);
    int32_t bucket = SlotMath::Bucket(hash, Size(), _multiplier);
    for (int32_t i = _buckets[bucket]; i >= 0; i = _next[i]) {
        if (_hashCodes[i] == hash && _keys[i] == value) return;
    }
    int32_t slot;
    // The slot freed last is reused first: after removing slots 2 and then 5, the next new value
    // takes 5.
    if (_freeCount > 0) {
        slot = _freeList;
        _freeList = _next[slot];
        --_freeCount;
    } else {
        if (_count == Size()) {
            Resize();
            // Growth changes both the size and the multiplier, so the earlier bucket would link
            // the value into a chain that look-ups don't walk.
            bucket = SlotMath::Bucket(hash, Size(), _multiplier);
        }
        slot = _count++;
    }
    _hashCodes[slot] = hash;
    _keys[slot] = value;
    _next[slot] = _buckets[bucket];
    _buckets[bucket] = slot;
}

void CVHash::Remove(int32_t entity) {
    const int32_t hash = SlotMath::Hash(entity);
    const int32_t bucket = SlotMath::Bucket(hash, Size(), _multiplier);
    int32_t last = -1;
    for (int32_t i = _buckets[bucket]; i >= 0; last = i, i = _next[i]) {
        if (_hashCodes[i] != hash || _keys[i] != entity) continue;
        if (last < 0) {
            _buckets[bucket] = _next[i];
        } else {
            _next[last] = _next[i];
        }
        // The hash of -1 marks the slot as free; the key can't, since 0 is also a valid value.
        _hashCodes[i] = -1;
        _keys[i] = 0;
        // The link is overwritten only after the chain has been joined around this slot.
        _next[i] = _freeList;
        _freeList = i;
        ++_freeCount;
        return;
    }
}

void CVHash::Clear() {
    if (_count <= 0) return;
    // Only the buckets of the live keys head a chain (a removed key's bucket was relinked past it):
    // resetting those rather than the whole table keeps clearing a roomy set as cheap as filling it.
    const int32_t size = Size();
    for (int32_t i = 0; i < _count; ++i) {
        if (_hashCodes[i] >= 0) _buckets[SlotMath::Bucket(_hashCodes[i], size, _multiplier)] = -1;
    }
    for (int32_t i = 0; i < _count; ++i) {
        _keys[i] = 0;
        _hashCodes[i] = 0;
        _next[i] = 0;
    }
    _count = 0;
    _freeList = -1;
    _freeCount = 0;
}

void CVHash::Resize() {
    const int32_t newSize = PrimeHelper::ExpandPrime(_count);
    _buckets.assign(newSize, -1);
    _hashCodes.resize(newSize, 0);
    _next.resize(newSize, 0);
    _keys.resize(newSize, 0);
    _multiplier = SlotMath::Multiplier(newSize);
    // Growth happens only with no free slots, so each slot below the count holds a live hash to
    // relink.
    for (int32_t i = 0; i < _count; ++i) {
        const int32_t bucket = SlotMath::Bucket(_hashCodes[i], newSize, _multiplier);
        _next[i] = _buckets[bucket];
        _buckets[bucket] = i;
    }
}

} // namespace Corvane::Gameplay::Collections
