#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Wire {

// One member of a record at its wire key: the position of the member in the record's array.
// Name is the member's own name, for the JSON form and for messages; it may be left empty.
template <std::size_t K, class C, class M>
struct KeyEntry {
    static constexpr std::size_t Index = K;
    using Class = C;
    using Member = M;

    M C::*Pointer;
    std::string_view Name;
};

template <std::size_t K, class C, class M>
constexpr KeyEntry<K, C, M> Key(M C::*member, std::string_view name = {}) {
    return KeyEntry<K, C, M>{member, name};
}

// The keys of record R in ascending order. Its own table is what makes a type a record; derived
// records name the table of their base first.
template <class R, class... E>
struct KeyTable {
    using Record = R;
    static constexpr std::size_t Count = sizeof...(E);

    std::tuple<E...> Entries;
};

namespace Detail {

template <class... E>
constexpr bool StrictlyAscending() {
    constexpr std::array<std::size_t, sizeof...(E)> keys{E::Index...};
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (keys[i] <= keys[i - 1]) {
            return false;
        }
    }
    return true;
}

template <class T>
struct IsKeyTable : std::false_type {};
template <class R, class... E>
struct IsKeyTable<KeyTable<R, E...>> : std::true_type {};

}  // namespace Detail

template <class R, class... E>
constexpr KeyTable<R, E...> Keys(E... entries) {
    static_assert(Detail::StrictlyAscending<E...>(), "wire keys must be unique and in ascending order");
    return KeyTable<R, E...>{std::tuple<E...>(entries...)};
}

// The keys of a base record followed by the derived record's own.
template <class R, class Base, class... B, class... E>
constexpr KeyTable<R, B..., E...> Keys(const KeyTable<Base, B...>& base, E... entries) {
    static_assert(Detail::StrictlyAscending<B..., E...>(), "wire keys must be unique and in ascending order");
    return KeyTable<R, B..., E...>{std::tuple_cat(base.Entries, std::tuple<E...>(entries...))};
}

// A record: a type that declares its own key table as WireKeys.
template <class T>
concept Record = requires {
    requires Detail::IsKeyTable<std::remove_cvref_t<decltype(T::WireKeys)>>::value;
};

// Whether T (and not only a base of it) declares WireKeys.
template <class T>
concept RecordWithOwnKeys = Record<T> && std::is_same_v<typename std::remove_cvref_t<decltype(T::WireKeys)>::Record, T>;

// A record that carries an envelope: its base declares `using WireEnvelope = Base;` and the
// envelope's keys as WireEnvelopeKeys, which follow the record's own keys in the array.
template <class T>
concept RecordWithEnvelope = Record<T> && requires {
    typename T::WireEnvelope;
    requires Detail::IsKeyTable<std::remove_cvref_t<decltype(T::WireEnvelope::WireEnvelopeKeys)>>::value;
};

}  // namespace Wire
