#pragma once

#include "core/collections/IIdentifier.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/math/Mathf.h"

namespace Corvane::Gameplay::Collections {

// Growable array list for the per-frame paths. Items and Count are public so that hot loops read
// Items[0..Count) directly; Items.size() is the capacity and the spare slots hold the empty value.
// A list made empty grows 0 -> 4 -> 8 -> 16...; one made with capacity n grows n -> 2n -> 4n.
// Removal keeps the order of the remaining items. Nothing guards against changes during a walk: loops
// that remove while walking go from the last index down.
template <typename T>
class CVList final : public Gameplay::Utils::IIdentifier {
public:
    std::vector<T> Items;
    int32_t Count = 0;

    CVList() = default;

    // Throws std::out_of_range for a negative capacity.
    explicit CVList(int32_t capacity) {
        if (capacity < 0) throw std::out_of_range("capacity must not be negative");
        if (capacity > 0) Items.resize(static_cast<std::size_t>(capacity));
    }

    int32_t Capacity() const { return static_cast<int32_t>(Items.size()); }

    // Never changes Count; a capacity below Count is refused (std::out_of_range).
    void SetCapacity(int32_t value) {
        if (value == Capacity()) return;
        if (value < Count) throw std::out_of_range("capacity below the item count");
        if (value < 1) {
            std::vector<T>().swap(Items);
            return;
        }
        std::vector<T> grown(static_cast<std::size_t>(value));
        for (int32_t i = 0; i < Count; ++i) grown[i] = std::move(Items[i]);
        Items.swap(grown);
    }

    // The index is checked against the capacity only; callers pass indices below Count.
    T& operator[](int32_t index) { return Items[CheckSlot(index)]; }
    const T& operator[](int32_t index) const { return Items[CheckSlot(index)]; }

    // The item may be one of the list's own (`list.Add(list[0])`): it is copied before the items move
    // to their grown array, which would leave the reference pointing at freed memory.
    void Add(const T& item) {
        if (Count == Capacity()) {
            T copy(item);
            EnsureCapacity(Count + 1);
            Items[Count++] = std::move(copy);
            return;
        }
        Items[Count++] = item;
    }
    void Add(T&& item) {
        if (Count == Capacity()) EnsureCapacity(Count + 1);
        Items[Count++] = std::move(item);
    }

    void Clear() {
        if (Count <= 0) return;
        for (int32_t i = 0; i < Count; ++i) Items[i] = T{};
        Count = 0;
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    int32_t IndexOf(const T& item) const {
        for (int32_t i = 0; i < Count; ++i) {
            if (Items[i] == item) return i;
        }
        return -1;
    }

    template <typename Match>
    T Find(Match&& match) const {
        for (int32_t i = 0; i < Count; ++i) {
            if (match(Items[i])) return Items[i];
        }
        return T{};
    }

    // Allocates a new list.
    template <typename Match>
    std::vector<T> FindAll(Match&& match) const {
        std::vector<T> found;
        for (int32_t i = 0; i < Count; ++i) {
            if (match(Items[i])) found.push_back(Items[i]);
        }
        return found;
    }

    bool Remove(const T& item) {
        const int32_t index = IndexOf(item);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }

    // Throws std::out_of_range for an index outside [0, Count).
    void RemoveAt(int32_t index) {
        if (index < 0 || index >= Count) throw std::out_of_range("index " + std::to_string(index) + " is out of range");
        --Count;
        std::move(Items.begin() + index + 1, Items.begin() + Count + 1, Items.begin() + index);
        Items[Count] = T{};
    }

    // Throws std::out_of_range when the Count items do not fit from arrayIndex on.
    void CopyTo(std::span<T> array, int32_t arrayIndex) const {
        if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) + static_cast<std::size_t>(Count) > array.size()) {
            throw std::out_of_range("destination too small");
        }
        for (int32_t i = 0; i < Count; ++i) array[static_cast<std::size_t>(arrayIndex + i)] = Items[i];
    }

    // Allocates an array of exactly Count items.
    std::vector<T> ToArray() const { return std::vector<T>(Items.begin(), Items.begin() + Count); }

    void TrimExcess() {
        const auto threshold = Platform::Mathf::FloatToInt<int32_t>(static_cast<double>(Capacity()) * 0.9);
        if (Count < threshold) SetCapacity(Count);
    }

    int32_t Id() const override { return _id; }
    void SetId(int32_t id) override { _id = id; }

private:
    static constexpr int32_t _defaultCapacity = 4;

    std::size_t CheckSlot(int32_t index) const {
        if (index < 0 || index >= Capacity()) {
            throw std::out_of_range("index " + std::to_string(index) + " is out of range");
        }
        return static_cast<std::size_t>(index);
    }

    void EnsureCapacity(int32_t min) {
        if (Capacity() >= min) return;
        int32_t grown = Capacity() == 0 ? _defaultCapacity : Capacity() * 2;
        if (grown < min) grown = min;
        SetCapacity(grown);
    }

    int32_t _id = 0;
};

} // namespace Corvane::Gameplay::Collections
