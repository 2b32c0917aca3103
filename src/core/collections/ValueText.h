/*
 * Turns a value into text by choosing one branch at compile time from the traits of its type. The
 * branches are tried from top to bottom, so their order decides for a type that fits several.
 * Pointers run the function again on what they point to.
 */
#pragma once

#include "core/collections/EnumCache.h"

#include <charconv>
#include <concepts>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace Corvane::Gameplay::Collections {

// The general text form of a value, for messages and listings: strings as they are, numbers in
// shortest round-trip form, enumerations by member name, objects by their ToString(), no object as
// empty text.
template <typename T>
std::string ValueText(const T& value);

namespace Detail {

template <typename T>
concept HasToString = requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string>;
};

template <typename T>
concept Streamable = requires(std::ostream& os, const T& v) { os << v; };

template <typename T>
concept PointerLike = std::is_pointer_v<T> || requires(const T& v) {
    { v.get() };
    { v == nullptr } -> std::convertible_to<bool>;
};

} // namespace Detail

template <typename T>
std::string ValueText(const T& value) {
    // bool also counts as arithmetic, but std::to_chars does not accept it, so it is settled
    // before the numbers.
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_convertible_v<const T&, std::string_view> && !std::is_pointer_v<T>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
        // Pointers are kept out of the string_view branch because a view must not be built from
        // null; here null gives empty text.
        return value == nullptr ? std::string() : std::string(value);
    } else if constexpr (Corvane::Utils::NamedEnum<T>) {
        return Corvane::Utils::EnumCache<T>::String(value);
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
        char buffer[64];
        // std::to_chars writes no terminating zero, so result.ptr marks the end: 0.5 fills three
        // characters.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    } else if constexpr (Detail::HasToString<T>) {
        return value.ToString();
    } else if constexpr (Detail::PointerLike<T>) {
        if (value == nullptr) return std::string();
        // A pointer to a pointer is followed until a value or a null is reached.
        return ValueText(*value);
    } else {
        static_assert(Detail::Streamable<T>, "give the type a ToString() or an operator<<");
        std::ostringstream out;
        out << value;
        return out.str();
    }
}

} // namespace Corvane::Gameplay::Collections
