#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "net/records/base/KeyTable.h"
#include "net/records/base/PrimitiveValue.h"
#include "net/records/base/UnreadElements.h"
#include "net/records/base/WireTypes.h"
#include "platform/msgpack/DecodeError.h"
#include "platform/msgpack/Reader.h"
#include "platform/msgpack/Timestamp.h"
#include "platform/msgpack/Value.h"
#include "platform/msgpack/Writer.h"
#include "platform/time/DateTime.h"

namespace Wire {

namespace Detail {
// A header's count is bounded by the bytes that remain, but one byte of input can stand for a much
// larger element; reserve at most this much up front and let real elements grow the rest.
inline constexpr std::size_t MaxReserveBytes = std::size_t{1} << 20;
template <class E>
constexpr std::size_t ReserveCount(std::uint32_t n) {
    return std::min<std::size_t>(n, MaxReserveBytes / sizeof(E) + 1);
}
}  // namespace Detail

using Platform::MsgPack::Reader;
using Platform::MsgPack::Writer;

// How a value of type T travels: Write and Read, chosen at build time from T. A type without a
// codec cannot be a member of a record, which is the build-time form of a missing formatter.
template <class T>
struct Codec;

template <class T>
concept Encodable = requires(Writer& w, Reader& r, const T& in, T& out) {
    Codec<T>::Write(w, in);
    Codec<T>::Read(r, out);
};

template <>
struct Codec<bool> {
    static void Write(Writer& w, bool v) { w.WriteBoolean(v); }
    static void Read(Reader& r, bool& v) { v = r.ReadBoolean(); }
};

template <std::integral T>
    requires(!std::is_same_v<T, bool>)
struct Codec<T> {
    static void Write(Writer& w, T v) { w.Write(v); }
    static void Read(Reader& r, T& v) { v = r.ReadInteger<T>(); }
};

template <>
struct Codec<float> {
    static void Write(Writer& w, float v) { w.WriteSingle(v); }
    static void Read(Reader& r, float& v) { v = r.ReadSingle(); }
};

template <>
struct Codec<double> {
    static void Write(Writer& w, double v) { w.WriteDouble(v); }
    static void Read(Reader& r, double& v) { v = r.ReadDouble(); }
};

// Enumerations travel as their number, a 32-bit integer; a number that names no member is kept.
template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    static_assert(sizeof(T) <= 4, "enumerations travel as 32-bit integers");
    static void Write(Writer& w, T v) { w.WriteInteger(static_cast<std::int64_t>(v)); }
    static void Read(Reader& r, T& v) { v = static_cast<T>(r.ReadInt32()); }
};

// A text that is never null: always written as a string; nil reads as empty.
template <>
struct Codec<std::string> {
    static void Write(Writer& w, const std::string& v) { w.WriteString(v); }
    static void Read(Reader& r, std::string& v) {
        if (r.TryReadNil()) {
            v.clear();
        } else {
            v.assign(r.ReadString());
        }
    }
};

// The date-time as the timestamp extension of its UTC instant; read back as UTC.
template <>
struct Codec<Platform::DateTime> {
    static void Write(Writer& w, const Platform::DateTime& v) {
        w.WriteTimestamp(Platform::MsgPack::Timestamp::FromDateTime(v));
    }
    static void Read(Reader& r, Platform::DateTime& v) {
        const std::size_t at = r.Position();
        const auto utc = r.ReadTimestamp().ToUtcDateTime();
        if (!utc) {
            r.FailAt(at, "timestamp outside the years 1 to 9999");
        }
        v = *utc;
    }
};

template <>
struct Codec<Platform::MsgPack::Value> {
    static void Write(Writer& w, const Platform::MsgPack::Value& v) { v.Write(w); }
    static void Read(Reader& r, Platform::MsgPack::Value& v) { v = Platform::MsgPack::Value::Read(r); }
};

// The value's own bytes, charged to the decode's budget like any other value.
template <>
struct Codec<RawValue> {
    static void Write(Writer& w, const RawValue& v) {
        if (v.Bytes.empty()) {
            w.WriteNil();
        } else {
            w.WriteRaw(v.Bytes);
        }
    }
    static void Read(Reader& r, RawValue& v) {
        const auto bytes = r.ReadRaw();
        r.Charge(bytes.size(), 1);
        v.Bytes.assign(bytes.begin(), bytes.end());
    }
};

template <>
struct Codec<PrimitiveValue> {
    static void Write(Writer& w, const PrimitiveValue& v) { v.Write(w); }
    static void Read(Reader& r, PrimitiveValue& v) { v = PrimitiveValue::Read(r); }
};

// Null is nil.
template <class T>
struct Codec<std::optional<T>> {
    static void Write(Writer& w, const std::optional<T>& v) {
        if (v) {
            Codec<T>::Write(w, *v);
        } else {
            w.WriteNil();
        }
    }
    static void Read(Reader& r, std::optional<T>& v) {
        if (r.TryReadNil()) {
            v.reset();
        } else {
            Codec<T>::Read(r, v.emplace());
        }
    }
};

// A list: the array of its elements. Nil reads as an empty list here; a list whose null must
// survive is an optional vector.
template <class E>
struct Codec<std::vector<E>> {
    static void Write(Writer& w, const std::vector<E>& v) {
        w.WriteArrayHeader(static_cast<std::uint32_t>(v.size()));
        auto scope = w.Nest();
        for (const auto& e : v) {
            Codec<E>::Write(w, e);
        }
    }
    static void Read(Reader& r, std::vector<E>& v) {
        v.clear();
        if (r.TryReadNil()) {
            return;
        }
        // The count is bounded by the bytes that remain before anything is reserved.
        const std::uint32_t n = r.ReadArrayHeader();
        r.Charge(n, sizeof(E));
        auto scope = r.Nest();
        v.reserve(Detail::ReserveCount<E>(n));
        for (std::uint32_t i = 0; i < n; ++i) {
            E e{};
            Codec<E>::Read(r, e);
            v.push_back(std::move(e));
        }
    }
};

// An array: the bytes of a list.
template <class E>
struct Codec<Array<E>> {
    static void Write(Writer& w, const Array<E>& v) { Codec<std::optional<std::vector<E>>>::Write(w, v); }
    static void Read(Reader& r, Array<E>& v) { Codec<std::optional<std::vector<E>>>::Read(r, v); }
};

// A reserved key: nil out, anything skipped in.
template <>
struct Codec<Reserved> {
    static void Write(Writer& w, const Reserved&) { w.WriteNil(); }
    static void Read(Reader& r, Reserved&) { r.Skip(); }
};

namespace Detail {

template <class MapT>
struct MapCodec {
    using K = typename MapT::key_type;
    using V = typename MapT::mapped_type;
    static void Write(Writer& w, const MapT& v) {
        w.WriteMapHeader(static_cast<std::uint32_t>(v.size()));
        auto scope = w.Nest();
        for (const auto& [key, value] : v) {
            Codec<K>::Write(w, key);
            Codec<V>::Write(w, value);
        }
    }
    static void Read(Reader& r, MapT& v) {
        v.clear();
        if (r.TryReadNil()) {
            return;
        }
        const std::uint32_t n = r.ReadMapHeader();
        // A tree node holds its entry and about four pointers beside it.
        r.Charge(n, sizeof(typename MapT::value_type) + 4 * sizeof(void*));
        auto scope = r.Nest();
        if constexpr (requires { v.reserve(n); }) {
            v.reserve(ReserveCount<typename MapT::value_type>(n));
        }
        for (std::uint32_t i = 0; i < n; ++i) {
            const std::size_t at = r.Position();
            K key{};
            Codec<K>::Read(r, key);
            V value{};
            Codec<V>::Read(r, value);
            if (!v.emplace(std::move(key), std::move(value)).second) {
                r.FailAt(at, "duplicate map key");
            }
        }
    }
};

}  // namespace Detail

// A dictionary: the map of its entries; a key twice is a decode error.
template <class K, class V, class C, class A>
struct Codec<std::map<K, V, C, A>> : Detail::MapCodec<std::map<K, V, C, A>> {};
template <class K, class V, class H, class Q, class A>
struct Codec<std::unordered_map<K, V, H, Q, A>> : Detail::MapCodec<std::unordered_map<K, V, H, Q, A>> {};

// A key-value pair: an array of exactly two elements.
template <class K, class V>
struct Codec<std::pair<K, V>> {
    static void Write(Writer& w, const std::pair<K, V>& v) {
        w.WriteArrayHeader(2);
        auto scope = w.Nest();
        Codec<K>::Write(w, v.first);
        Codec<V>::Write(w, v.second);
    }
    static void Read(Reader& r, std::pair<K, V>& v) {
        const std::size_t at = r.Position();
        if (r.ReadArrayHeader() != 2) {
            r.FailAt(at, "a key-value pair needs an array of two elements");
        }
        auto scope = r.Nest();
        Codec<K>::Read(r, v.first);
        Codec<V>::Read(r, v.second);
    }
};

// The layout of a record: its own keys, then the envelope's keys if it has one; the array has
// one element per key up to the last key, nil where no member sits.
template <Record T>
struct RecordLayout {
    static_assert(RecordWithOwnKeys<T>, "a record must declare its own WireKeys (derived records name the base table first)");

    static constexpr auto Own = T::WireKeys.Entries;
    static constexpr auto Envelope = [] {
        if constexpr (RecordWithEnvelope<T>) {
            return T::WireEnvelope::WireEnvelopeKeys.Entries;
        } else {
            return EntryList<>{};
        }
    }();
    static constexpr auto Entries = Concat(Own, Envelope);
    static constexpr std::size_t Count = std::remove_cvref_t<decltype(Entries)>::Count;

    static constexpr std::size_t LastKey(std::size_t fallback) {
        if constexpr (Count == 0) {
            return fallback;
        } else {
            return EntryAt<Count - 1, std::remove_cvref_t<decltype(Entries)>>::Index;
        }
    }
    static constexpr std::uint32_t Length = Count == 0 ? 0 : static_cast<std::uint32_t>(LastKey(0) + 1);

    static_assert([] {
        using OwnList = std::remove_cvref_t<decltype(Own)>;
        using EnvelopeList = std::remove_cvref_t<decltype(Envelope)>;
        if constexpr (RecordWithEnvelope<T> && OwnList::Count > 0 && EnvelopeList::Count > 0) {
            constexpr std::size_t lastOwn = EntryAt<OwnList::Count - 1, OwnList>::Index;
            constexpr std::size_t firstEnvelope = EntryAt<0, EnvelopeList>::Index;
            return lastOwn < firstEnvelope;
        } else {
            return true;
        }
    }(), "a record's own keys must stay below its envelope's keys");
};

// A record that keeps the elements it declares no member for (see UnreadElements).
template <class T>
concept RecordKeepingUnread = requires(T& v) {
    { v.*(T::WireUnread) } -> std::same_as<UnreadElements&>;
};

// A record whose members are read leniently (`static constexpr bool WireLenient = true;` beside its
// WireUnread): an element in another form than its member's is kept as an unread element at its own
// position, the member left at zero, instead of failing the whole answer, and it is written back in
// place of the member. For records whose layout the server may give otherwise than the client holds.
template <class T>
concept RecordReadingLeniently = RecordKeepingUnread<T> && requires {
    requires static_cast<bool>(T::WireLenient);
};

// A record one of whose lists of records skips its elements that are no record at all (a map, a
// number, a text) instead of failing the whole answer, each kept as the bytes that arrived at its
// place in the list and written back there:
//     Wire::UnreadElements Skipped;
//     static constexpr auto WireSkippingList = Wire::SkippingList(&ThisRecord::Items, &ThisRecord::Skipped);
// For answers whose lists the server may fill with elements of another layout. A nil element is still a
// null record, and broken bytes still fail the answer.
template <class T, class E>
struct SkippingListOf {
    List<std::shared_ptr<E>> T::*Items;
    UnreadElements T::*Skipped;
};
template <class T, class E>
constexpr SkippingListOf<T, E> SkippingList(List<std::shared_ptr<E>> T::*items, UnreadElements T::*skipped) {
    return SkippingListOf<T, E>{items, skipped};
}

namespace Detail {
template <class>
struct SkippingListTraits;
template <class T, class E>
struct SkippingListTraits<SkippingListOf<T, E>> {
    using Class = T;
    using Element = E;
};
}  // namespace Detail

template <class T>
concept RecordSkippingListElements = requires {
    requires std::is_same_v<typename Detail::SkippingListTraits<std::remove_cvref_t<decltype(T::WireSkippingList)>>::Class, T>;
};

// Writes and reads a record by its layout, position by position, with no table at run time.
// Reading resets every member to its zero value first, so a key missing from the array leaves
// the member at zero whatever the constructor set; positions without a member, and any beyond
// the last key, are skipped whole, or kept as they came by a record that keeps its unread elements.
template <Record T>
struct RecordCodec {
    using Layout = RecordLayout<T>;

    static void Write(Writer& w, const T& v) {
        std::uint32_t length = Layout::Length;
        if constexpr (RecordKeepingUnread<T>) length = std::max(length, (v.*(T::WireUnread)).End());
        w.WriteArrayHeader(length);
        auto scope = w.Nest();
        std::size_t pos = 0;
        std::size_t unread = 0;
        Apply([&](const auto&... e) { (WriteEntry(w, v, e, pos, unread), ...); }, Layout::Entries);
        WriteGap(w, v, pos, length, unread);
    }

    static void Read(Reader& r, T& v) {
        const std::uint32_t n = r.ReadArrayHeader();
        auto scope = r.Nest();
        Apply([&](const auto&... e) { ((v.*(e.Pointer) = typename std::remove_cvref_t<decltype(e)>::Member{}), ...); },
                   Layout::Entries);
        if constexpr (RecordKeepingUnread<T>) (v.*(T::WireUnread)).Elements.clear();
        if constexpr (RecordSkippingListElements<T>) (v.*(T::WireSkippingList.Skipped)).Elements.clear();
        std::size_t pos = 0;
        Apply([&](const auto&... e) { (ReadEntry(r, v, e, pos, n), ...); }, Layout::Entries);
        SkipTo(r, v, pos, n);
    }

private:
    // The positions from `pos` up to `end`: nil, or the unread element kept there.
    static void WriteGap(Writer& w, const T& v, std::size_t& pos, std::size_t end, std::size_t& unread) {
        if constexpr (RecordKeepingUnread<T>) {
            const auto& kept = (v.*(T::WireUnread)).Elements;
            while (unread < kept.size() && kept[unread].Position < end) {
                const auto& e = kept[unread++];
                if (e.Position < pos) continue;  // out of order or on a member's position: not written twice
                w.WriteNils(e.Position - pos);
                Codec<RawValue>::Write(w, e.Value);
                pos = e.Position + 1;
            }
        }
        if (end > pos) w.WriteNils(end - pos);
        pos = std::max(pos, end);
    }

    template <class E>
    static void WriteEntry(Writer& w, const T& v, const E& e, std::size_t& pos, std::size_t& unread) {
        WriteGap(w, v, pos, E::Index, unread);
        if constexpr (RecordReadingLeniently<T>) {
            // A member that came in another form goes back as it came.
            const auto& kept = (v.*(T::WireUnread)).Elements;
            if (unread < kept.size() && kept[unread].Position == E::Index) {
                Codec<RawValue>::Write(w, kept[unread++].Value);
                pos = E::Index + 1;
                return;
            }
        }
        if constexpr (IsSkippingList<E>) {
            if (e.Pointer == T::WireSkippingList.Items) {
                WriteSkippingList(w, v);
                pos = E::Index + 1;
                return;
            }
        }
        Codec<typename E::Member>::Write(w, v.*(e.Pointer));
        pos = E::Index + 1;
    }

    // Whether entry E may be the list that skips what is no record (the pointer tells at run time).
    template <class E>
    static constexpr bool IsSkippingList = [] {
        if constexpr (RecordSkippingListElements<T>) {
            using Traits = Detail::SkippingListTraits<std::remove_cvref_t<decltype(T::WireSkippingList)>>;
            return std::is_same_v<typename E::Class, T> &&
                   std::is_same_v<typename E::Member, List<std::shared_ptr<typename Traits::Element>>>;
        } else {
            return false;
        }
    }();

    // The list's records with the skipped elements back at their places among them.
    static void WriteSkippingList(Writer& w, const T& v) {
        const auto& items = v.*(T::WireSkippingList.Items);
        if (!items) {
            w.WriteNil();
            return;
        }
        const auto& kept = (v.*(T::WireSkippingList.Skipped)).Elements;
        const std::size_t total = items->size() + kept.size();
        w.WriteArrayHeader(static_cast<std::uint32_t>(total));
        auto scope = w.Nest();
        std::size_t item = 0;
        std::size_t skipped = 0;
        for (std::size_t at = 0; at < total; ++at) {
            if (skipped < kept.size() && (kept[skipped].Position <= at || item == items->size())) {
                Codec<RawValue>::Write(w, kept[skipped++].Value);
            } else {
                Codec<typename std::remove_cvref_t<decltype(*items)>::value_type>::Write(w, (*items)[item++]);
            }
        }
    }

    // The list's records; an element of another kind than a record's array (or nil) is kept aside at
    // its place. What cannot be told apart from broken bytes is left to the record's read, which fails.
    static void ReadSkippingList(Reader& r, T& v) {
        using Element = typename std::remove_cvref_t<decltype(*(v.*(T::WireSkippingList.Items)))>::value_type;
        auto& items = v.*(T::WireSkippingList.Items);
        auto& kept = (v.*(T::WireSkippingList.Skipped)).Elements;
        items.reset();
        kept.clear();
        if (r.TryReadNil()) {
            return;
        }
        const std::uint32_t n = r.ReadArrayHeader();
        r.Charge(n, sizeof(Element));
        auto scope = r.Nest();
        auto& out = items.emplace();
        out.reserve(Detail::ReserveCount<Element>(n));
        for (std::uint32_t i = 0; i < n; ++i) {
            using Platform::MsgPack::ValueType;
            const ValueType kind = r.PeekType();
            if (kind == ValueType::Array || kind == ValueType::Nil || kind == ValueType::Invalid) {
                Element e{};
                Codec<Element>::Read(r, e);
                out.push_back(std::move(e));
            } else {
                r.Charge(1, sizeof(UnreadElements::Element));
                kept.push_back(UnreadElements::Element{i, {}});
                Codec<RawValue>::Read(r, kept.back().Value);
            }
        }
    }

    // One member's element read by itself, under what is left of the outer reader's depth and
    // charged to its budget; one that does not hold the member's form is kept as it came.
    template <class E>
    static void ReadLeniently(Reader& r, T& v, const E& e, std::size_t pos) {
        using Member = typename E::Member;
        const auto bytes = r.ReadRaw();
        Reader element(bytes, r.MaxDepth() - std::min(r.MaxDepth(), r.Depth()));
        try {
            Codec<Member>::Read(element, v.*(e.Pointer));
            r.Charge(Reader::BudgetFor(bytes.size()) - element.RemainingBudget(), 1);
        } catch (const Platform::MsgPack::DecodeError&) {
            v.*(e.Pointer) = Member{};
            auto& kept = (v.*(T::WireUnread)).Elements;
            r.Charge(1, sizeof(UnreadElements::Element) + bytes.size());
            kept.push_back(UnreadElements::Element{static_cast<std::uint32_t>(pos), {}});
            kept.back().Value.Bytes.assign(bytes.begin(), bytes.end());
        }
    }

    // Steps over the positions up to `end`, runs of nils at once; a record that keeps its unread
    // elements keeps each one that is not nil.
    static void SkipTo(Reader& r, T& v, std::size_t& pos, std::size_t end) {
        while (pos < end) {
            pos += r.SkipNils(end - pos);
            if (pos < end) {
                if constexpr (RecordKeepingUnread<T>) {
                    auto& kept = (v.*(T::WireUnread)).Elements;
                    r.Charge(1, sizeof(UnreadElements::Element));
                    kept.push_back(UnreadElements::Element{static_cast<std::uint32_t>(pos), {}});
                    Codec<RawValue>::Read(r, kept.back().Value);
                } else {
                    r.Skip();
                }
                ++pos;
            }
        }
    }

    template <class E>
    static void ReadEntry(Reader& r, T& v, const E& e, std::size_t& pos, std::size_t n) {
        if (pos >= n) {
            return;
        }
        SkipTo(r, v, pos, std::min<std::size_t>(E::Index, n));
        if (pos == n) {
            return;
        }
        if constexpr (IsSkippingList<E>) {
            if (e.Pointer == T::WireSkippingList.Items) {
                ReadSkippingList(r, v);
                ++pos;
                return;
            }
        }
        if constexpr (RecordReadingLeniently<T>) {
            ReadLeniently(r, v, e, pos);
        } else {
            Codec<typename E::Member>::Read(r, v.*(e.Pointer));
        }
        ++pos;
    }
};

// A record held by value: its array; nil is a decode error.
template <Record T>
struct Codec<T> : RecordCodec<T> {};

// A record that may be null: nil for none.
template <Record T>
struct Codec<std::shared_ptr<T>> {
    static void Write(Writer& w, const std::shared_ptr<T>& v) {
        if (v) {
            RecordCodec<T>::Write(w, *v);
        } else {
            w.WriteNil();
        }
    }
    static void Read(Reader& r, std::shared_ptr<T>& v) {
        if (r.TryReadNil()) {
            v.reset();
            return;
        }
        // The record and the shared pointer's control block beside it.
        r.Charge(1, sizeof(T) + 2 * sizeof(void*));
        auto record = std::make_shared<T>();
        RecordCodec<T>::Read(r, *record);
        v = std::move(record);
    }
};

}  // namespace Wire
