#pragma once

#include "core/collections/CVList.h"
#include "core/collections/ICVCollection.h"
#include "core/collections/IIdentifier.h"
#include "core/collections/PrimeHelper.h"
#include "core/collections/SlotMath.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Corvane::Gameplay::Collections {

namespace Detail {

// Values that can be empty (pointers, smart pointers, weak handles) mark their own free slots.
template <typename T>
concept NullableValue = requires(const T& v) {
    { v == nullptr } -> std::convertible_to<bool>;
};

} // namespace Detail

// Hash table keyed by int32 for the per-frame paths. Keys are hashed as plain integers; the element
// type is never hashed or compared. Nothing is allocated after construction unless the table must grow.
// Its walk (StartIterator / Next / Current) hands out a snapshot taken at the start, so entries may be
// added or removed while walking; walks follow slot order, which is insertion order without removals.
// For nullable element types a slot holding null counts as empty in walks; for other element types a
// slot counts when it holds an entry.
template <typename T>
class CVCollection final : public ICVCollection<T>, public Gameplay::Utils::IIdentifier {
public:
    using PrimeHelper = Collections::PrimeHelper;

    // Throws std::invalid_argument("min < 0") for a negative capacity.
    explicit CVCollection(int32_t capacity) { Initialize(capacity); }

    CVCollection(const CVCollection&) = default;
    CVCollection& operator=(const CVCollection&) = default;
    CVCollection(CVCollection&&) noexcept = default;
    CVCollection& operator=(CVCollection&&) noexcept = default;

    int32_t Count() const override { return _count - _freeCount; }

    T Item(int32_t key) const override {
        const int32_t i = FindIndex(key);
        return i >= 0 ? _values[i] : T{};
    }
    T Item(int32_t key, const T& defaultValue) const {
        const int32_t i = FindIndex(key);
        return i >= 0 ? _values[i] : defaultValue;
    }
    void SetItem(int32_t key, const T& value) override { Insert(key, value); }
    void Add(int32_t key, const T& value) override { Insert(key, value); }

    bool Contains(int32_t id) const override { return FindIndex(id) >= 0; }

    bool TryGetValue(int32_t key, T& value) const {
        const int32_t i = FindIndex(key);
        if (i >= 0) {
            value = _values[i];
            return true;
        }
        value = T{};
        return false;
    }

    // The stored value, to read or change in place; nullptr when absent. Valid until the table next
    // changes.
    T* Find(int32_t key) {
        const int32_t i = FindIndex(key);
        return i >= 0 ? &_values[i] : nullptr;
    }

    void Remove(int32_t key) override { Take(key, nullptr); }

    // Removes the entry and hands its value out, in one look-up; false (and value empty) when absent.
    bool TryTake(int32_t key, T& value) {
        value = T{};
        return Take(key, &value);
    }

    void Clear() {
        if (_count <= 0) return;
        for (auto& b : _buckets) b = -1;
        for (int32_t i = 0; i < _count; ++i) {
            _keys[i] = 0;
            _values[i] = T{};
            _hashCodes[i] = 0;
            _next[i] = 0;
        }
        for (auto& v : _iterator) v = T{};
        // A walk over the cleared table ends rather than handing out emptied values.
        _iteratorCount = 0;
        _iteratorIndex = 0;
        _count = 0;
        _freeList = -1;
        _freeCount = 0;
    }

    const std::vector<int32_t>& Ids() const override { return _keys; }
    const std::vector<T>& UnderlayingArray() const override { return _values; }

    // Appends query(value) of every occupied value, in slot order; result is not cleared first.
    template <typename M, typename Query>
    void Select(Query&& query, CVList<M>& result) const {
        for (int32_t i = 0; i < _count; ++i) {
            if (Occupied(i)) result.Add(query(_values[i]));
        }
    }

    template <typename Method>
    void ExecuteOnAll(Method&& method) const {
        for (int32_t i = 0; i < _count; ++i) {
            if (Occupied(i)) method(_values[i]);
        }
    }

    // ExecuteOnAll for methods that read memory the values point to: the value `distance` slots on,
    // when there is one, is handed to ahead first (which asks for its memory, see Platform::Prefetch).
    template <typename Method, typename Ahead>
    void ExecuteOnAll(Method&& method, Ahead&& ahead, int32_t distance) const {
        for (int32_t i = 0; i < _count; ++i) {
            if (i + distance < _count && Occupied(i + distance)) ahead(_values[i + distance]);
            if (Occupied(i)) method(_values[i]);
        }
    }
    // One past the last slot in use: a walk by slot from 0 to here meets every value, each in the
    // slot it keeps until it is removed (values added meanwhile take freed slots or later ones).
    int32_t SlotEnd() const { return _count; }
    // The value in a slot (T's empty value in a free one); slot is below the table's size.
    const T& At(int32_t slot) const { return _values[static_cast<std::size_t>(slot)]; }
    // The same walk handing out each value to be changed in place (its key stays). A method that
    // adds to the collection may move its values: it must be done with the one it was handed first.
    template <typename Method>
    void ExecuteOnAllInPlace(Method&& method) {
        for (int32_t i = 0; i < _count; ++i) {
            if (Occupied(i)) method(_values[i]);
        }
    }

    template <typename Method>
    bool Any(Method&& method) const {
        for (int32_t i = 0; i < _count; ++i) {
            if (Occupied(i) && method(_values[i])) return true;
        }
        return false;
    }

    template <typename Method, typename M>
    bool AnyWithParameter(Method&& method, const M& parameter) const {
        for (int32_t i = 0; i < _count; ++i) {
            if (Occupied(i) && method(_values[i], parameter)) return true;
        }
        return false;
    }

    void StartIterator() override {
        BeginWalk();
        if (Count() == 0) return;
        // The snapshot's end is counted in a local: counted in the member, which a stored value may
        // alias, it was loaded and stored again for every slot, one long chain over the whole table.
        T* const snapshot = _iterator.data();
        int32_t taken = 0;
        for (int32_t i = 0; i < _count; ++i) {
            if (Occupied(i)) snapshot[taken++] = _values[i];
        }
        _iteratorCount = taken;
    }

    // The condition is asked once per occupied value now, never during the walk.
    template <typename Condition>
    void StartConditionalIterator(Condition&& nextCondition) {
        BeginWalk();
        if (Count() == 0) return;
        for (int32_t i = 0; i < _count; ++i) {
            if (Occupied(i) && nextCondition(_values[i])) _iterator[_iteratorCount++] = _values[i];
        }
    }

    template <typename Condition, typename M>
    void StartConditionalIteratorWithParameter(Condition&& nextCondition, const M& parameter) {
        BeginWalk();
        if (Count() == 0) return;
        for (int32_t i = 0; i < _count; ++i) {
            if (Occupied(i) && nextCondition(_values[i], parameter)) _iterator[_iteratorCount++] = _values[i];
        }
    }

    bool Next() override {
        if (_iteratorIndex >= _iteratorCount) return false;
        _current = _iterator[_iteratorIndex++];
        return true;
    }

    void ResetIterator() override { _iteratorCount = 0; }

    // The value the walk hands out `ahead` steps after the current one, or a default value past its
    // end: for a walker that asks for the memory of what comes next while it works on the current.
    T Ahead(int32_t ahead) const {
        const int32_t at = _iteratorIndex - 1 + ahead;
        return at >= 0 && at < _iteratorCount ? _iterator[static_cast<std::size_t>(at)] : T{};
    }

    const T& Current() const override { return _current; }

    int32_t Id() const override { return _id; }
    void SetId(int32_t id) override { _id = id; }

    // Number of slots (the table size); for tests and diagnostics.
    int32_t Size() const { return static_cast<int32_t>(_buckets.size()); }

    // Room for `capacity` entries, made now, so that adding up to that many later grows nothing.
    // Never shrinks; keeps every entry, its slot and a walk in progress.
    void Reserve(int32_t capacity) {
        if (capacity <= Size()) return;
        GrowTo(PrimeHelper::GetPrime(capacity));
    }

private:
    bool Take(int32_t key, T* taken) {
        const int32_t hash = SlotMath::Hash(key);
        const int32_t bucket = SlotMath::Bucket(hash, Size(), _multiplier);
        int32_t last = -1;
        for (int32_t i = _buckets[bucket]; i >= 0; last = i, i = _next[i]) {
            if (_hashCodes[i] != hash || _keys[i] != key) continue;
            if (last < 0) {
                _buckets[bucket] = _next[i];
            } else {
                _next[last] = _next[i];
            }
            if (taken != nullptr) *taken = std::move(_values[i]);
            _hashCodes[i] = -1;
            _keys[i] = 0;
            _values[i] = T{};
            _next[i] = _freeList;
            _freeList = i;
            ++_freeCount;
            return true;
        }
        return false;
    }

    void Initialize(int32_t capacity) {
        const int32_t size = PrimeHelper::GetPrime(capacity);
        _buckets.assign(size, -1);
        _hashCodes.assign(size, 0);
        _next.assign(size, 0);
        _keys.assign(size, 0);
        _values.assign(size, T{});
        _iterator.assign(size, T{});
        _multiplier = SlotMath::Multiplier(size);
        _count = 0;
        _freeList = -1;
        _freeCount = 0;
    }

    bool Occupied(int32_t slot) const {
        if constexpr (Detail::NullableValue<T>) {
            return !(_values[slot] == nullptr);
        } else {
            return _hashCodes[slot] >= 0;
        }
    }

    int32_t FindIndex(int32_t key) const {
        const int32_t hash = SlotMath::Hash(key);
        for (int32_t i = _buckets[SlotMath::Bucket(hash, Size(), _multiplier)]; i >= 0; i = _next[i]) {
            if (_hashCodes[i] == hash && _keys[i] == key) return i;
        }
        return -1;
    }

    void Insert(int32_t key, const T& value) {
        const int32_t hash = SlotMath::Hash(key);
        int32_t bucket = SlotMath::Bucket(hash, Size(), _multiplier);
        for (int32_t i = _buckets[bucket]; i >= 0; i = _next[i]) {
            if (_hashCodes[i] == hash && _keys[i] == key) {
                _values[i] = value;
                return;
            }
        }
        int32_t slot;
        if (_freeCount > 0) {
            slot = _freeList;
            _freeList = _next[slot];
            --_freeCount;
        } else {
            if (_count == Size()) {
                // The value may be one of the table's own (`At(i)`): copied before the values move to
                // their grown array, which would leave the reference pointing at freed memory.
                T copy(value);
                Resize();
                bucket = SlotMath::Bucket(hash, Size(), _multiplier);
                Place(_count++, hash, key, std::move(copy), bucket);
                return;
            }
            slot = _count++;
        }
        Place(slot, hash, key, value, bucket);
    }

    template <typename V>
    void Place(int32_t slot, int32_t hash, int32_t key, V&& value, int32_t bucket) {
        _hashCodes[slot] = hash;
        _keys[slot] = key;
        _values[slot] = std::forward<V>(value);
        _next[slot] = _buckets[bucket];
        _buckets[bucket] = slot;
    }

    void Resize() { GrowTo(PrimeHelper::ExpandPrime(_count)); }

    // Slots keep their indices, so the walk order and a walk in progress survive growth.
    void GrowTo(int32_t newSize) {
        const auto used = static_cast<std::size_t>(_count);
        _buckets.assign(newSize, -1);
        _hashCodes.resize(newSize, 0);
        _next.resize(newSize, 0);
        _keys.resize(newSize, 0);
        _values.resize(newSize, T{});
        _iterator.resize(newSize, T{});
        _multiplier = SlotMath::Multiplier(newSize);
        for (std::size_t i = 0; i < used; ++i) {
            // A freed slot (a reserve made with some free) stays on the free list, linked as it was.
            if (_hashCodes[i] < 0) continue;
            const int32_t bucket = SlotMath::Bucket(_hashCodes[i], newSize, _multiplier);
            _next[i] = _buckets[bucket];
            _buckets[bucket] = static_cast<int32_t>(i);
        }
    }

    void BeginWalk() {
        _current = T{};
        _iteratorCount = 0;
        _iteratorIndex = 0;
    }

    int32_t _id = 0;
    std::vector<int32_t> _buckets;
    std::vector<int32_t> _hashCodes;
    std::vector<int32_t> _next;
    int32_t _count = 0;
    int32_t _freeList = -1;
    int32_t _freeCount = 0;
    std::vector<int32_t> _keys;
    std::vector<T> _values;
    std::vector<T> _iterator;
    int32_t _iteratorCount = 0;
    int32_t _iteratorIndex = 0;
    T _current{};
    uint64_t _multiplier = 0;
};

} // namespace Corvane::Gameplay::Collections
