#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <span>

#include "platform/msgpack/Reader.h"
#include "platform/msgpack/Value.h"

// The member types that keep the null of the wire: a member of one of these types writes nil
// when it holds none and reads nil back as none. Records and table rows use these names, so
// that a member and the row of its type name the same type.
namespace Wire {

// A text that may be null.
using Text = std::optional<std::string>;
// A list or array that may be null.
template <class E>
using List = std::optional<std::vector<E>>;
// A dictionary that may be null; its entries are written in key order.
template <class K, class V>
using Dictionary = std::optional<std::map<K, V>>;
// A value of any kind.
using Untyped = Platform::MsgPack::Value;

// One value kept as the very bytes that arrived and written back as they are, whatever forms they
// use (a value the client carries without reading it). Empty until read: written as nil.
//
// A value that is a list can be looked into without reading its elements: its length, and each
// element as the bytes it covers. Both read the kept bytes afresh under the reader's own limits, so
// bytes put there by hand that do not form one value fail as a DecodeError rather than being trusted.
struct RawValue {
    std::vector<std::uint8_t> Bytes;
    bool IsNil() const { return Bytes.empty() || (Bytes.size() == 1 && Bytes[0] == 0xc0); }
    // The number of elements of a list (a map's entries are not a list); none for nil or any other kind.
    std::optional<std::uint32_t> ListLength() const {
        if (IsNil()) return std::nullopt;
        Platform::MsgPack::Reader r(Bytes);
        if (r.PeekType() != Platform::MsgPack::ValueType::Array) return std::nullopt;
        return r.ReadArrayHeader();
    }
    // The elements of a list, each as the exact bytes it covers (views into Bytes); empty for nil or
    // any other kind.
    std::vector<std::span<const std::uint8_t>> Elements() const {
        std::vector<std::span<const std::uint8_t>> out;
        const auto n = ListLength();
        if (!n) return out;
        Platform::MsgPack::Reader r(Bytes);
        r.ReadArrayHeader();
        auto scope = r.Nest();
        out.reserve(*n);
        for (std::uint32_t i = 0; i < *n; ++i) out.push_back(r.ReadRaw());
        return out;
    }
    bool operator==(const RawValue&) const = default;
};

// An array that may be null: the same bytes as a list, but a type of its own, so that the type
// tables can hold an array and a list of one element type as two rows.
template <class E>
struct Array : std::optional<std::vector<E>> {
    using std::optional<std::vector<E>>::optional;
    using std::optional<std::vector<E>>::operator=;
};

// A key that the record reserves without a member: always written as nil, and whatever stands
// there is skipped on reading. Only needed where reserved keys come last and the array must still
// reach its full length.
struct Reserved {
    bool operator==(const Reserved&) const = default;
};

}  // namespace Wire
