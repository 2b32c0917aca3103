#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/log/LogSink.h"

namespace Corvane::Util {

// The entries of a registration list keyed by type (the registry's assets, the holder's authored slots,
// the pools' kinds and slots), in registration order. A second entry of a type is refused with an
// error that names it. An entry has `std::type_index Key` and `std::string TypeName`.
template <class Entry>
class TypeRegistry {
public:
    explicit TypeRegistry(std::string_view owner) : _owner(owner) {}

    bool Add(Entry entry) {
        if (Find(entry.Key) != nullptr) {
            Platform::Debug::LogError(_owner + ": " + entry.TypeName + " is registered twice; the second is ignored");
            return false;
        }
        _entries.push_back(std::move(entry));
        return true;
    }
    const Entry* Find(std::type_index key) const {
        const std::size_t index = IndexOf(key);
        return index < _entries.size() ? &_entries[index] : nullptr;
    }
    // The position of the entry of the key; Size() when there is none.
    std::size_t IndexOf(std::type_index key) const {
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            if (_entries[i].Key == key) return i;
        }
        return _entries.size();
    }

    std::size_t Size() const { return _entries.size(); }
    const Entry& operator[](std::size_t index) const { return _entries[index]; }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    auto rbegin() const { return _entries.rbegin(); }
    auto rend() const { return _entries.rend(); }
    void Clear() { _entries.clear(); }

private:
    std::string _owner;
    std::vector<Entry> _entries;
};

}  // namespace Corvane::Util
