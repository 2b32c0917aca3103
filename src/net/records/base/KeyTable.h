#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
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

namespace Detail {

template <std::size_t I, class T>
struct EntrySlot {
    T Value;
};

template <class S, class... E>
struct EntrySlots;
template <std::size_t... I, class... E>
struct EntrySlots<std::index_sequence<I...>, E...> : EntrySlot<I, E>... {
    constexpr EntrySlots(const E&... entries) : EntrySlot<I, E>{entries}... {}
};

template <std::size_t I, class T>
T SlotType(const EntrySlot<I, T>&);

}  // namespace Detail

// The entries of a key table, each in a slot of its own position. Not a std::tuple: the profile's
// table has over a hundred entries, and std::tuple's nested bases and constructor checks cost seconds
// of compile time in every source that includes a record; flat slots cost a fraction of one.
template <class... E>
struct EntryList : Detail::EntrySlots<std::index_sequence_for<E...>, E...> {
    static constexpr std::size_t Count = sizeof...(E);
    using Detail::EntrySlots<std::index_sequence_for<E...>, E...>::EntrySlots;
};

// The type of entry I of list L.
template <std::size_t I, class L>
using EntryAt = decltype(Detail::SlotType<I>(std::declval<const L&>()));

// Calls f with every entry of the list, in order.
template <class F, std::size_t... I, class... E>
constexpr decltype(auto) Apply(F&& f, const Detail::EntrySlots<std::index_sequence<I...>, E...>& entries) {
    return std::forward<F>(f)(static_cast<const Detail::EntrySlot<I, E>&>(entries).Value...);
}

// The entries of a, then those of b.
template <class... A, class... B>
constexpr EntryList<A..., B...> Concat(const EntryList<A...>& a, const EntryList<B...>& b) {
    return Apply([&b](const A&... first) {
        return Apply([&first...](const B&... second) { return EntryList<A..., B...>(first..., second...); }, b);
    }, a);
}

// The keys of record R in ascending order. Its own table is what makes a type a record; derived
// records name the table of their base first.
template <class R, class... E>
struct KeyTable {
    using Record = R;
    static constexpr std::size_t Count = sizeof...(E);

    EntryList<E...> Entries;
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
    return KeyTable<R, E...>{EntryList<E...>(entries...)};
}

// The keys of a base record followed by the derived record's own.
template <class R, class Base, class... B, class... E>
constexpr KeyTable<R, B..., E...> Keys(const KeyTable<Base, B...>& base, E... entries) {
    static_assert(Detail::StrictlyAscending<B..., E...>(), "wire keys must be unique and in ascending order");
    return KeyTable<R, B..., E...>{Concat(base.Entries, EntryList<E...>(entries...))};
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
