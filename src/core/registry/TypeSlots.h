#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

// At global scope, so that the compiler spells the type in full (inside a namespace it leaves that
// namespace out).
template <class K>
std::string_view CorvaneTypeNameOf() {
    constexpr std::string_view pretty = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "K = ";
    constexpr auto begin = pretty.find(marker) + marker.size();
    constexpr auto end = pretty.find_first_of(";]", begin);
    return pretty.substr(begin, end - begin);
}

namespace Corvane::Util {

// What a slot keyed by K stores: K itself, or, for a key struct that says `using Slot = ...;`, that
// type (a table derived from an asset, or a second slot of a type another slot already stores).
template <class K>
struct SlotTraits {
    using Type = K;
};
template <class K>
    requires requires { typename K::Slot; }
struct SlotTraits<K> {
    using Type = typename K::Slot;
};
template <class K>
using SlotOf = typename SlotTraits<K>::Type;

// "Namespace::Type" of K, for the messages that name a type.
template <class K>
std::string_view TypeNameOf() {
    return CorvaneTypeNameOf<K>();
}

// Shared objects keyed by type: the registry and the asset holder keep what they hold here, so that
// neither needs to know the types of the folders above it.
class TypeSlots {
public:
    // The object of slot K, or null while nothing was set.
    template <class K>
    std::shared_ptr<SlotOf<K>> Get() const {
        auto it = _slots.find(std::type_index(typeid(K)));
        return it != _slots.end() ? std::static_pointer_cast<SlotOf<K>>(it->second) : nullptr;
    }

    template <class K>
    void Set(std::shared_ptr<SlotOf<K>> value) {
        if (value) {
            _slots[std::type_index(typeid(K))] = std::move(value);
        } else {
            _slots.erase(std::type_index(typeid(K)));
        }
    }

    // The object of slot K, made empty first when the slot has none.
    template <class K>
    SlotOf<K>& Edit() {
        auto& slot = _slots[std::type_index(typeid(K))];
        if (!slot) slot = std::make_shared<SlotOf<K>>();
        return *std::static_pointer_cast<SlotOf<K>>(slot);
    }

    void Clear() { _slots.clear(); }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> _slots;
};

}  // namespace Corvane::Util
