#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "RecordTestSupport.h"
#include "net/records/base/MemberKinds.h"
#include "net/records/base/Record.h"
#include "platform/time/DateTime.h"

namespace RecordTests {

// Records with every member set to a value of its type that differs from its zero, so that a
// round trip that drops or moves a member shows in the bytes. Nested records are filled two levels
// deep, lists hold two elements. Each nested record draws its values from the path that leads to it
// (`salt`), so two nested copies of one record type hold different values and a member swapped with
// another of its type, at any depth, shows too.
template <class T>
T Filled(int depth = 0, std::size_t salt = 0);

namespace FillDetail {

using namespace Wire::MemberKinds;

// The salt of a record nested at `key` of a record whose own salt is `salt`: kept small, so that every
// filler's value stays far from its type's limits, and never the same for two keys of one record.
inline std::size_t Nested(std::size_t salt, std::size_t key) { return (salt * 7 + (key + 1) * 1000) % 999983; }

template <class M>
void Fill(M& m, std::size_t key, int depth, std::size_t salt) {
    if constexpr (std::is_same_v<M, std::string>) {
        m = "v" + std::to_string(key + salt) + (key % 2 == 0 ? std::string(40, 'x') : "");
    } else if constexpr (std::is_same_v<M, bool>) {
        m = true;
    } else if constexpr (std::is_same_v<M, Platform::DateTime>) {
        m = Platform::DateTime(2030, 7, 1 + static_cast<int>(salt % 28), 8, static_cast<int>(salt / 28 % 60),
                               static_cast<int>(key % 60), Platform::DateTimeKind::Utc);
    } else if constexpr (std::is_same_v<M, float>) {
        m = -1.25f * static_cast<float>(key + salt + 1);
    } else if constexpr (std::is_same_v<M, double>) {
        m = 0.5 * static_cast<double>(key + salt + 1);
    } else if constexpr (std::is_enum_v<M>) {
        m = static_cast<M>((key + salt) % 3 + 1);
    } else if constexpr (std::is_integral_v<M>) {
        // Narrow types wrap; a wrapped zero would look like an unset member.
        const auto wide = static_cast<std::uint64_t>(300 * (key + salt + 1));
        m = static_cast<M>(wide);
        if (m == M{}) m = static_cast<M>(1 + key % 100);
    } else if constexpr (std::is_same_v<M, Wire::Untyped>) {
        m = Wire::Untyped(static_cast<std::int64_t>(key + salt));
    } else if constexpr (std::is_same_v<M, Wire::PrimitiveValue>) {
        m = Wire::PrimitiveValue::Of(static_cast<std::int32_t>(key + salt));
    } else if constexpr (std::is_same_v<M, Wire::RawValue>) {
        // An int16 form, longer than the shortest one, so a reader that normalised it would show.
        const std::size_t v = (key + salt) & 0x7fff;
        m.Bytes = {0xd1, static_cast<std::uint8_t>((v >> 8) & 0xff), static_cast<std::uint8_t>(v & 0xff)};
    } else if constexpr (std::is_same_v<M, Wire::Reserved>) {
    } else if constexpr (IsArray<M>::value) {
        Fill(static_cast<std::optional<typename M::value_type>&>(m), key, depth, salt);
    } else if constexpr (IsOptional<M>::value) {
        typename M::value_type v{};
        Fill(v, key, depth, salt);
        m = std::move(v);
    } else if constexpr (IsVector<M>::value) {
        // The two elements are two nestings of their own.
        m.resize(2);
        Fill(m[0], key, depth, Nested(salt, key));
        Fill(m[1], key + 1, depth, Nested(Nested(salt, key), key + 1));
    } else if constexpr (IsShared<M>::value) {
        if (depth < 2) {
            m = std::make_shared<typename M::element_type>(Filled<typename M::element_type>(depth + 1, Nested(salt, key)));
        } else {
            m.reset();
        }
    } else if constexpr (IsMap<M>::value) {
        typename M::key_type k{};
        Fill(k, key, depth, salt);
        Fill(m[k], key + 1, depth, Nested(salt, key));
    } else if constexpr (IsPair<M>::value) {
        Fill(m.first, key, depth, salt);
        Fill(m.second, key + 1, depth, Nested(salt, key));
    } else if constexpr (Wire::Record<M>) {
        m = Filled<M>(depth + 1, Nested(salt, key));
    } else {
        static_assert(sizeof(M) == 0, "no filler for this member type");
    }
}

}  // namespace FillDetail

template <class T>
T Filled(int depth, std::size_t salt) {
    T record{};
    Wire::Apply(
        [&](const auto&... e) {
            (FillDetail::Fill(record.*(e.Pointer), std::remove_cvref_t<decltype(e)>::Index, depth, salt), ...);
        },
        Wire::RecordLayout<T>::Entries);
    return record;
}

// Writes a filled record, reads it back and expects the same bytes, the whole input read, and
// null written as one nil.
template <class T>
void ExpectRoundTrip() {
    const std::string name = Wire::TypeOf<T>().Name;
    EXPECT_EQ(Wire::MessagePackSerializer::Serialize<T>(nullptr, Resolver()), TestSupport::FromHex("c0")) << name;
    const T full = Filled<T>();
    const Bytes bytes = Write(full);
    std::size_t readSize = 0;
    const auto back = Read<T>(bytes, &readSize);
    ASSERT_NE(back, nullptr) << name;
    EXPECT_EQ(readSize, bytes.size()) << name;
    EXPECT_EQ(Write(*back), bytes) << name;
    if constexpr (std::remove_cvref_t<decltype(Wire::RecordLayout<T>::Own)>::Count > 0) {
        EXPECT_NE(Write(T{}), bytes) << name;
    }
}

template <class... T>
void ExpectRoundTrips() {
    (ExpectRoundTrip<T>(), ...);
}

}  // namespace RecordTests
