#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace Corvane::Utils {

// One member of an enumeration and its declared name.
template <typename T>
struct EnumMember {
    T Value;
    std::string_view Name;
};

// An enumeration gives its member names by declaring, in its own namespace, a function found by
// argument-dependent lookup:
//     constexpr std::array<Corvane::Utils::EnumMember<BossClass>, 4> EnumMembers(BossClass) { ... }
template <typename T>
concept NamedEnum = std::is_enum_v<T> && requires(T v) {
    { EnumMembers(v) };
};

// Text of enumeration values, built once per value and kept for the run: later requests cost one
// lookup and hand out the same string. A value no member has reads as its decimal number.
template <typename T>
class EnumCache {
    static_assert(NamedEnum<T>, "declare EnumMembers(T) beside the enumeration");

public:
    static const std::string& String(T enumType) {
        auto& strings = Strings();
        const auto raw = static_cast<std::underlying_type_t<T>>(enumType);
        if (auto it = strings.find(raw); it != strings.end()) return it->second;
        return strings.emplace(raw, Convert(enumType)).first->second;
    }

    // Number of cached values; for tests.
    static std::size_t CachedCount() { return Strings().size(); }

private:
    static std::string Convert(T value) {
        for (const auto& member : EnumMembers(value)) {
            if (member.Value == value) return std::string(member.Name);
        }
        return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    }

    // Made on first use, so a request from another static initialiser finds it ready.
    static std::unordered_map<std::underlying_type_t<T>, std::string>& Strings() {
        static std::unordered_map<std::underlying_type_t<T>, std::string> _strings;
        return _strings;
    }
};

} // namespace Corvane::Utils
