#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace Corvane::Util {

// Composite formatting of authored texts, localised texts and log lines: "{n}" (also "{n:format}" or
// "{n,width}", whose tail is not applied) takes the n-th argument, "{{" and "}}" are braces. Translators write these texts, so a placeholder without an argument, or a brace that
// opens nothing, is kept as written instead of failing.
class TextFormat {
public:
    static std::string Format(std::string_view format, std::initializer_list<std::string_view> args);
    static std::string Format(std::string_view format, std::span<const std::string_view> args);
};

}  // namespace Corvane::Util
