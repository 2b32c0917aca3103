#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "RecordTestSupport.h"
#include "net/records/base/MemberKinds.h"
#include "net/records/base/Record.h"
#include "platform/msgpack/Reader.h"
#include "platform/time/DateTime.h"

namespace RecordTests {

// The elements of a record's array, each as its bytes.
inline std::vector<Bytes> ElementsOf(const Bytes& record) {
    Platform::MsgPack::Reader reader(record);
    const std::uint32_t count = reader.ReadArrayHeader();
    std::vector<Bytes> elements;
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto raw = reader.ReadRaw();
        elements.emplace_back(raw.begin(), raw.end());
    }
    return elements;
}

// Sets a member to a value other than `fresh`, its value in a new record, without filling what it
// nests: a present nested record or list, one element more, the next number.
template <class M>
void Probe(M& m, const M& fresh) {
    using namespace Wire::MemberKinds;
    if constexpr (std::is_same_v<M, bool>) {
        m = !fresh;
    } else if constexpr (std::is_same_v<M, std::string>) {
        m = fresh + "p";
    } else if constexpr (std::is_same_v<M, Platform::DateTime>) {
        m = fresh == Platform::DateTime(2031, 5, 6, 7, 8, 9, Platform::DateTimeKind::Utc)
                ? Platform::DateTime(2032, 5, 6, 7, 8, 9, Platform::DateTimeKind::Utc)
                : Platform::DateTime(2031, 5, 6, 7, 8, 9, Platform::DateTimeKind::Utc);
    } else if constexpr (std::is_enum_v<M>) {
        m = static_cast<M>(static_cast<std::underlying_type_t<M>>(fresh) + 1);
    } else if constexpr (std::is_integral_v<M>) {
        m = static_cast<M>(fresh + 1);
    } else if constexpr (std::is_floating_point_v<M>) {
        m = fresh + static_cast<M>(1.5);
    } else if constexpr (IsArray<M>::value || IsOptional<M>::value) {
        if (!fresh.has_value()) {
            m.emplace();
        } else {
            Probe(*m, *fresh);
        }
    } else if constexpr (IsShared<M>::value) {
        if (fresh == nullptr) m = std::make_shared<typename M::element_type>();
        else m.reset();
    } else if constexpr (IsVector<M>::value) {
        m.emplace_back();
    } else if constexpr (IsMap<M>::value) {
        if (fresh.empty()) m.emplace(typename M::key_type{}, typename M::mapped_type{});
        else m.clear();
    } else if constexpr (IsPair<M>::value) {
        Probe(m.first, fresh.first);
    } else if constexpr (std::is_same_v<M, Wire::Untyped>) {
        m = Wire::Untyped(std::int64_t{77});
    } else if constexpr (std::is_same_v<M, Wire::PrimitiveValue>) {
        m = Wire::PrimitiveValue::Of(std::int32_t{77});
    } else if constexpr (std::is_same_v<M, Wire::RawValue>) {
        m.Bytes = {0x4d};
    } else {
        static_assert(sizeof(M) == 0, "no probe for this member type");
    }
}

inline constexpr std::size_t NoKey = static_cast<std::size_t>(-1);
inline constexpr std::size_t SeveralKeys = static_cast<std::size_t>(-2);

// The key at which a changed member lands: the one element of the record's array that differs
// (NoKey when none does, SeveralKeys when more than one).
inline std::size_t ChangedKey(const Bytes& before, const Bytes& after) {
    const std::vector<Bytes> a = ElementsOf(before);
    const std::vector<Bytes> b = ElementsOf(after);
    if (a.size() != b.size()) return SeveralKeys;
    std::size_t found = NoKey;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        if (found != NoKey) return SeveralKeys;
        found = i;
    }
    return found;
}

// One member at its wire key, as the record's documentation gives it. A pin made by `Pin` names the
// member itself, so the key is checked where the member's value lands in the bytes, not only against
// the label the record's key table gives it. Each pin's own code is one call, so that a file of
// hundreds of pins stays light to compile.
struct KeyPin {
    std::string_view Name;
    std::size_t Key;
    // Changes the pinned member of `probed`, a new record, away from its value in `fresh`, another.
    void (*Change)(void* probed, const void* fresh) = nullptr;
};

template <class T, auto Member>
void ChangeMember(void* probed, const void* fresh) {
    Probe(static_cast<T*>(probed)->*Member, static_cast<const T*>(fresh)->*Member);
}

template <class T, auto Member>
KeyPin Pin(std::string_view name, std::size_t key) {
    return {name, key, &ChangeMember<T, Member>};
}

template <class T>
void ExpectKeys(const std::vector<KeyPin>& pins, std::uint32_t length) {
    std::vector<KeyPin> actual;
    const auto add = [&](const auto& e) {
        using E = std::remove_cvref_t<decltype(e)>;
        if constexpr (!std::is_same_v<typename E::Member, Wire::Reserved>) {
            actual.push_back({e.Name, E::Index});
        }
    };
    Wire::Apply([&](const auto&... e) { (add(e), ...); }, Wire::RecordLayout<T>::Own);
    const std::string record = Wire::TypeOf<T>().Name;
    ASSERT_EQ(actual.size(), pins.size()) << record;
    for (std::size_t i = 0; i < pins.size(); ++i) {
        EXPECT_EQ(actual[i].Name, pins[i].Name) << record << " member " << i;
        EXPECT_EQ(actual[i].Key, pins[i].Key) << record << " " << pins[i].Name;
        if (pins[i].Change != nullptr) {
            const T fresh{};
            T probed{};
            pins[i].Change(&probed, &fresh);
            EXPECT_EQ(ChangedKey(Write(fresh), Write(probed)), pins[i].Key)
                << record << " " << pins[i].Name << " is written at another key";
        }
    }
    EXPECT_EQ(Wire::RecordLayout<T>::Length, length) << record;
}

}  // namespace RecordTests
