#pragma once

#include <concepts>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/time/DateTime.h"

namespace Platform {

// One argument of a composite format, kept with its type so that a format item's format string
// ("d2", "F1", "N0", "P", "0.00", "dd/MM") applies to it. Texts and other values ignore the format
// string, as the default text conversion of a value has none.
class FormatArgument {
public:
    using Value = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, float, double, std::string, DateTime>;

    FormatArgument() = default;

    template <class V>
    static FormatArgument Of(const V& value) {
        FormatArgument a;
        if constexpr (std::is_same_v<V, bool>) {
            a.value_ = value;
        } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
            a.value_ = std::string(std::string_view(value));
        } else if constexpr (std::is_same_v<V, char>) {
            a.value_ = std::string(1, value);
        } else if constexpr (std::is_same_v<V, float>) {
            a.value_ = value;
        } else if constexpr (std::is_floating_point_v<V>) {
            a.value_ = static_cast<double>(value);
        } else if constexpr (std::signed_integral<V>) {
            a.value_ = static_cast<std::int64_t>(value);
        } else if constexpr (std::unsigned_integral<V>) {
            a.value_ = static_cast<std::uint64_t>(value);
        } else if constexpr (std::is_same_v<V, DateTime>) {
            a.value_ = value;
        } else if constexpr (requires { value.ToString(); }) {
            a.value_ = std::string(value.ToString());
        } else {
            std::ostringstream out;
            out << value;
            a.value_ = out.str();
        }
        return a;
    }

    // The argument's text under `format` (empty: its default text, "True", "2.5", "05/03/2018 14:05:09").
    // A format string that does not fit the value ("D" of a float, "Q" of anything) throws
    // std::invalid_argument.
    std::string Text(std::string_view format = {}) const;

    const Value& value() const { return value_; }

private:
    Value value_;
};

}  // namespace Platform
