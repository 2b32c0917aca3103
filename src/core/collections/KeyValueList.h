#pragma once

#include "core/collections/KeyNotFoundError.h"
#include "core/collections/ValueText.h"

#include <any>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Ordered list of key/value pairs kept as two parallel lists: access by key as in a dictionary, by
// position to values, insertion at a position. Writing an absent key appends it. Lists adopted through
// the constructor are shared with the caller and used as they are, repeated keys and unequal lengths
// included. A failed operation changes nothing.
template <typename K, typename V>
class KeyValueList {
public:
    using KeyValuePair = std::pair<K, V>;

    KeyValueList() : keyList(std::make_shared<std::vector<K>>()), valList(std::make_shared<std::vector<V>>()) {}

    // Adopts both lists; the caller sees every later change.
    KeyValueList(std::shared_ptr<std::vector<K>> keys, std::shared_ptr<std::vector<V>> values)
        : keyList(keys ? std::move(keys) : std::make_shared<std::vector<K>>()),
          valList(values ? std::move(values) : std::make_shared<std::vector<V>>()) {}

    // Two new lists, then every pair of the other written by key.
    KeyValueList(const KeyValueList& other) : KeyValueList() { AddRange(other); }
    KeyValueList& operator=(const KeyValueList& other) {
        if (this != &other) {
            KeyValueList copy(other);
            std::swap(keyList, copy.keyList);
            std::swap(valList, copy.valList);
            ++_version;
        }
        return *this;
    }
    // The moved-from list is left empty and usable.
    KeyValueList(KeyValueList&& other) : KeyValueList() {
        std::swap(keyList, other.keyList);
        std::swap(valList, other.valList);
        ++other._version;
    }
    KeyValueList& operator=(KeyValueList&& other) {
        if (this != &other) {
            std::swap(keyList, other.keyList);
            std::swap(valList, other.valList);
            ++_version;
            ++other._version;
        }
        return *this;
    }

    // A key that is present without a value at its position (adopted lists of unequal length)
    // throws std::out_of_range: it is there, as ContainsKey says, and its value is missing.
    bool TryGetValue(const K& key, V& value) const {
        const int32_t i = IndexOf(key);
        if (i < 0) {
            value = V{};
            return false;
        }
        value = ValueSlot(i);
        return true;
    }

    // The value of the first equal key; an absent key throws KeyNotFoundError.
    V Item(const K& key) const {
        V value{};
        if (!TryGetValue(key, value)) throw Corvane::Gameplay::Collections::KeyNotFoundError("key not found");
        return value;
    }

    // Replaces the value of the first equal key, or appends the pair.
    void SetItem(const K& key, const V& value) {
        const int32_t i = IndexOf(key);
        if (i >= 0) {
            ValueSlot(i) = value;
            return;
        }
        // The value may be one of an adopted key list's own: it is copied before that list grows,
        // which would leave the reference pointing at freed memory.
        if (keyList->size() == keyList->capacity()) {
            V copy(value);
            keyList->push_back(key);
            valList->push_back(std::move(copy));
        } else {
            keyList->push_back(key);
            valList->push_back(value);
        }
        ++_version;
    }

    // A position not below Count throws std::out_of_range.
    const V& GetAt(int32_t index) const { return (*valList)[CheckPosition(index)]; }
    void SetAt(int32_t index, const V& value) { (*valList)[CheckPosition(index)] = value; }

    bool ContainsKey(const K& key) const { return IndexOf(key) >= 0; }

    bool Contains(const V& value) const {
        for (const auto& v : *valList) {
            if (v == value) return true;
        }
        return false;
    }

    int32_t IndexOf(const K& key) const {
        for (std::size_t i = 0; i < keyList->size(); ++i) {
            if ((*keyList)[i] == key) return static_cast<int32_t>(i);
        }
        return -1;
    }

    // A present key throws std::runtime_error("Cannot insert duplicate key."); a position outside
    // either list throws std::out_of_range.
    void Insert(int32_t index, const K& key, const V& value) {
        if (ContainsKey(key)) throw std::runtime_error("Cannot insert duplicate key.");
        if (index < 0 || static_cast<std::size_t>(index) > keyList->size() ||
            static_cast<std::size_t>(index) > valList->size()) {
            throw std::out_of_range("index " + std::to_string(index) + " is out of range");
        }
        // Copied first: a value of an adopted key list's own would be moved by the key's insertion.
        V copy(value);
        keyList->insert(keyList->begin() + index, key);
        valList->insert(valList->begin() + index, std::move(copy));
        ++_version;
    }
    void Insert(int32_t index, const KeyValuePair& pair) { Insert(index, pair.first, pair.second); }

    // An absent key throws KeyNotFoundError.
    void Remove(const K& key) {
        const int32_t i = IndexOf(key);
        if (i < 0) throw Corvane::Gameplay::Collections::KeyNotFoundError("key not found");
        RemoveAt(i);
    }

    // A position outside either list throws std::out_of_range.
    void RemoveAt(int32_t index) {
        if (index < 0 || static_cast<std::size_t>(index) >= keyList->size() ||
            static_cast<std::size_t>(index) >= valList->size()) {
            throw std::out_of_range("index " + std::to_string(index) + " is out of range");
        }
        keyList->erase(keyList->begin() + index);
        valList->erase(valList->begin() + index);
        ++_version;
    }

    void Clear() {
        keyList->clear();
        valList->clear();
        ++_version;
    }

    // Copies the values into the array from start on; too little room throws std::out_of_range.
    void CopyTo(std::span<V> array, int32_t start) const {
        if (start < 0 || static_cast<std::size_t>(start) + valList->size() > array.size()) {
            throw std::out_of_range("destination too small");
        }
        for (std::size_t i = 0; i < valList->size(); ++i) array[static_cast<std::size_t>(start) + i] = (*valList)[i];
    }

    // Writes every pair of this list into other by key, in this list's order; the position plays no part.
    void CopyTo(KeyValueList& other, int32_t /*position*/) const {
        for (const auto& [key, value] : *this) other.SetItem(key, value);
    }

    void AddRange(const KeyValueList& other) { other.CopyTo(*this, 0); }

    int32_t Count() const { return static_cast<int32_t>(valList->size()); }

    bool IsFixedSize() const { return false; }
    bool IsReadOnly() const { return false; }

    // The untyped members of a general list are refused, naming the typed member to use.
    [[noreturn]] void UntypedAdd(const std::any&) { throw std::logic_error("Use KeyValueList[key] = value or insert"); }
    [[noreturn]] void UntypedInsert(int32_t, const std::any&) {
        throw std::logic_error("Use Insert(K key, V value) or Insert(KeyValuePair<K, V>)");
    }
    [[noreturn]] void UntypedRemove(const std::any&) { throw std::logic_error("Use Remove(K key)"); }

    // "[k1:v1, k2:v2]" over the walk.
    std::string ToString() const {
        std::string text = "[";
        bool first = true;
        for (const auto& [key, value] : *this) {
            if (!first) text += ", ";
            first = false;
            text += Corvane::Gameplay::Collections::ValueText(key);
            text += ':';
            text += Corvane::Gameplay::Collections::ValueText(value);
        }
        text += ']';
        return text;
    }

    // Walks the key list and yields (key, value of the first equal key). Changing the key list through
    // this object during a walk makes the walk throw std::logic_error at its next step.
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = KeyValuePair;
        using difference_type = std::ptrdiff_t;
        using pointer = const KeyValuePair*;
        using reference = const KeyValuePair&;

        Iterator() = default;
        explicit Iterator(const KeyValueList* owner) : _owner(owner), _version(owner->_version) { Load(); }

        reference operator*() const { return _current; }
        pointer operator->() const { return &_current; }
        Iterator& operator++() {
            ++_index;
            Load();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return _done; }

    private:
        void Load() {
            if (_owner->_version != _version) throw std::logic_error("the key list changed during the walk");
            if (_index >= _owner->keyList->size()) {
                _done = true;
                return;
            }
            const K& key = (*_owner->keyList)[_index];
            _current = KeyValuePair(key, _owner->Item(key));
        }

        const KeyValueList* _owner = nullptr;
        std::size_t _index = 0;
        uint64_t _version = 0;
        bool _done = false;
        KeyValuePair _current{};
    };

    Iterator begin() const { return Iterator(this); }
    std::default_sentinel_t end() const { return {}; }

protected:
    std::shared_ptr<std::vector<K>> keyList;
    std::shared_ptr<std::vector<V>> valList;

private:
    std::size_t CheckPosition(int32_t index) const {
        if (index < 0 || index >= Count()) throw std::out_of_range("index " + std::to_string(index) + " is out of range");
        return static_cast<std::size_t>(index);
    }

    V& ValueSlot(int32_t index) const {
        if (static_cast<std::size_t>(index) >= valList->size()) {
            throw std::out_of_range("no value at position " + std::to_string(index));
        }
        return (*valList)[static_cast<std::size_t>(index)];
    }

    uint64_t _version = 0;
};
