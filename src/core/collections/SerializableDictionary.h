#pragma once

#include "core/collections/KeyNotFoundError.h"
#include "core/collections/ValueText.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// Lookup table of configuration assets. Its whole state, at run time and in storage, is two parallel
// lists: entry i is (keys[i], values[i]). Lookups are linear and entries keep the order in which they
// were stored or added. Loaded lists are used as stored, repeated keys and unequal lengths included;
// an operation that then needs a value the value list does not have fails with std::out_of_range.
template <typename TKey, typename TValue>
class SerializableDictionary {
public:
    using KeyValuePair = std::pair<TKey, TValue>;

    SerializableDictionary() = default;

    // Adds each pair in order; a repeated key fails (std::invalid_argument).
    SerializableDictionary(std::initializer_list<KeyValuePair> pairs) : SerializableDictionary(std::span(pairs.begin(), pairs.size())) {}
    explicit SerializableDictionary(std::span<const KeyValuePair> pairs) {
        for (const auto& pair : pairs) Add(pair.first, pair.second);
    }

    // The live lists, not copies.
    std::vector<TKey>& Keys() { return keys; }
    const std::vector<TKey>& Keys() const { return keys; }
    void SetKeys(std::vector<TKey> value) {
        keys = std::move(value);
        ++_version;
    }
    std::vector<TValue>& Values() { return values; }
    const std::vector<TValue>& Values() const { return values; }
    void SetValues(std::vector<TValue> value) { values = std::move(value); }

    int32_t Count() const { return static_cast<int32_t>(keys.size()); }

    // The value of the first equal key; an absent key throws KeyNotFoundError("Key <key> not found").
    const TValue& Item(const TKey& key) const {
        const int32_t i = IndexOfKey(key);
        if (i < 0) throw Corvane::Gameplay::Collections::KeyNotFoundError("Key " + KeyText(key) + " not found");
        return ValueAt(i);
    }

    // Replaces the value of the first equal key; never adds (an absent key throws std::out_of_range).
    void SetItem(const TKey& key, const TValue& value) {
        const int32_t i = IndexOfKey(key);
        if (i < 0) throw std::out_of_range("no entry for the key to replace");
        ValueAt(i) = value;
    }

    // The pair at a position; a position outside [0, Count) throws std::out_of_range.
    KeyValuePair At(int32_t index) const {
        if (index < 0 || index >= Count()) {
            throw std::out_of_range("The index " + std::to_string(index) + " is out of range");
        }
        return KeyValuePair(keys[static_cast<std::size_t>(index)], ValueAt(index));
    }

    // Removes every later repetition of a key together with its value; the first entry of each key stays.
    void Update() {
        bool changed;
        do {
            changed = false;
            for (int32_t i = 0; i < Count() - 1; ++i) {
                for (int32_t j = i + 1; j < Count(); ++j) {
                    if (!(keys[static_cast<std::size_t>(i)] == keys[static_cast<std::size_t>(j)])) continue;
                    // Refused before touching the keys, so the lists never drift apart.
                    if (static_cast<std::size_t>(j) >= values.size()) throw ValueMissing(j);
                    keys.erase(keys.begin() + j);
                    values.erase(values.begin() + j);
                    ++_version;
                    changed = true;
                }
            }
        } while (changed);
    }

    // A present key throws std::invalid_argument("An element with the same key already exists").
    void Add(const TKey& key, const TValue& value) {
        if (ContainsKey(key)) throw std::invalid_argument("An element with the same key already exists");
        // The value may be one of the live key list's own (`d.Add(k, d.Keys()[0])`): it is copied
        // before the key list grows, which would leave the reference pointing at freed memory.
        if (keys.size() == keys.capacity()) {
            TValue copy(value);
            keys.push_back(key);
            values.push_back(std::move(copy));
        } else {
            keys.push_back(key);
            values.push_back(value);
        }
        ++_version;
    }
    void Add(const KeyValuePair& pair) { Add(pair.first, pair.second); }
    void Add() { Add(TKey{}, TValue{}); }

    void Clear() {
        keys.clear();
        values.clear();
        ++_version;
    }

    bool ContainsKey(const TKey& key) const { return IndexOfKey(key) >= 0; }

    bool ContainsValue(const TValue& value) const {
        for (const auto& v : values) {
            if (v == value) return true;
        }
        return false;
    }

    // Removes the first entry with the key.
    bool Remove(const TKey& key) {
        const int32_t i = IndexOfKey(key);
        if (i < 0) return false;
        ValueAt(i);
        values.erase(values.begin() + i);
        keys.erase(keys.begin() + i);
        ++_version;
        return true;
    }

    // Removes the first entry whose key equals the key at the position (with repeated keys, not
    // necessarily that position); a bad position throws as At does.
    bool RemoveAt(int32_t index) { return Remove(At(index).first); }

    bool TryGetValue(const TKey& key, TValue& value) const {
        const int32_t i = IndexOfKey(key);
        if (i < 0) {
            value = TValue{};
            return false;
        }
        value = ValueAt(i);
        return true;
    }

    std::vector<KeyValuePair> ToList() const {
        std::vector<KeyValuePair> list;
        list.reserve(keys.size());
        for (int32_t i = 0; i < Count(); ++i) list.emplace_back(keys[static_cast<std::size_t>(i)], ValueAt(i));
        return list;
    }

    // A repeated key throws std::invalid_argument.
    template <typename Hash = std::hash<TKey>>
    std::unordered_map<TKey, TValue, Hash> ToDictionary() const {
        std::unordered_map<TKey, TValue, Hash> map;
        for (int32_t i = 0; i < Count(); ++i) {
            const auto& key = keys[static_cast<std::size_t>(i)];
            if (!map.emplace(key, ValueAt(i)).second) {
                throw std::invalid_argument("An item with the key " + KeyText(key) + " has already been added");
            }
        }
        return map;
    }

    // Walking the dictionary yields its keys in stored order. Changing the key list through the
    // dictionary during a walk makes the walk throw std::logic_error at its next step.
    class KeyIterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = TKey;
        using difference_type = std::ptrdiff_t;
        using pointer = const TKey*;
        using reference = const TKey&;

        KeyIterator() = default;
        KeyIterator(const SerializableDictionary* owner, std::size_t index)
            : _owner(owner), _index(index), _version(owner->_version) {}

        reference operator*() const {
            Check();
            return _owner->keys[_index];
        }
        KeyIterator& operator++() {
            Check();
            ++_index;
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const {
            Check();
            return _index >= _owner->keys.size();
        }

    private:
        void Check() const {
            if (_owner->_version != _version) throw std::logic_error("the key list changed during the walk");
        }
        const SerializableDictionary* _owner = nullptr;
        std::size_t _index = 0;
        uint64_t _version = 0;
    };

    KeyIterator begin() const { return KeyIterator(this, 0); }
    std::default_sentinel_t end() const { return {}; }

private:
    int32_t IndexOfKey(const TKey& key) const {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] == key) return static_cast<int32_t>(i);
        }
        return -1;
    }

    static std::out_of_range ValueMissing(int32_t index) {
        return std::out_of_range("no value at position " + std::to_string(index));
    }

    const TValue& ValueAt(int32_t index) const {
        if (static_cast<std::size_t>(index) >= values.size()) throw ValueMissing(index);
        return values[static_cast<std::size_t>(index)];
    }
    TValue& ValueAt(int32_t index) {
        if (static_cast<std::size_t>(index) >= values.size()) throw ValueMissing(index);
        return values[static_cast<std::size_t>(index)];
    }

    static std::string KeyText(const TKey& key) { return Corvane::Gameplay::Collections::ValueText(key); }

    std::vector<TKey> keys;
    std::vector<TValue> values;
    uint64_t _version = 0;
};

// Stored as {"keys": [...], "values": [...]}; loaded exactly as stored.
template <typename TKey, typename TValue>
void to_json(nlohmann::json& j, const SerializableDictionary<TKey, TValue>& d) {
    j = nlohmann::json::object();
    j["keys"] = d.Keys();
    j["values"] = d.Values();
}

template <typename TKey, typename TValue>
void from_json(const nlohmann::json& j, SerializableDictionary<TKey, TValue>& d) {
    std::vector<TKey> keys;
    std::vector<TValue> values;
    if (auto it = j.find("keys"); it != j.end() && !it->is_null()) it->get_to(keys);
    if (auto it = j.find("values"); it != j.end() && !it->is_null()) it->get_to(values);
    d.SetKeys(std::move(keys));
    d.SetValues(std::move(values));
}
