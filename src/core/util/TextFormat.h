#pragma once

#include <initializer_list>
#include <sstream>
#include <type_traits>
#include <span>
#include <string>
#include <string_view>

#include "platform/text/Format.h"

namespace Corvane::Util {

// Composite formatting of authored texts, localised texts and log lines: "{n}" (also "{n:format}" or
// "{n,width}", whose tail is not applied) takes the n-th argument, "{{" and "}}" are braces. Translators write these texts, so a placeholder without an argument, or a brace that
// opens nothing, is kept as written instead of failing.
class TextFormat {
public:
    // Text of one argument as the default text conversion of a value reads it ("True", "2.5").
    template <class V>
    static std::string ArgumentText(const V& value) {
        if constexpr (std::is_same_v<V, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (std::is_same_v<V, char>) {
            return std::string(1, value);
        } else if constexpr (std::is_floating_point_v<V>) {
            return Platform::Format::General(value);
        } else if constexpr (std::is_integral_v<V>) {
            return std::to_string(value);
        } else if constexpr (requires { value.ToString(); }) {
            return value.ToString();
        } else {
            std::ostringstream out;
            out << value;
            return out.str();
        }
    }

    static std::string Format(std::string_view format, std::initializer_list<std::string_view> args);
    static std::string Format(std::string_view format, std::span<const std::string_view> args);
};

}  // namespace Corvane::Util
