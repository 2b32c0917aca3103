#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Corvane::Social {

// The friends screens' texts, read from the current language's main table by key; a key missing from
// it reads as the key itself, so a wrong key shows rather than an empty line.
class FriendTexts {
public:
    static std::string Of(std::string_view key);
    // The table's text of `key` with "{0}" replaced by `value`.
    static std::string Format(std::string_view key, const std::string& value);
    // `text` composed with `values` as {0}, {1}, ...; a text that cannot be composed shows as written.
    static std::string Compose(const std::string& text, std::initializer_list<std::string> values);
};

}  // namespace Corvane::Social
