#pragma once

#include <charconv>
#include <concepts>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace Corvane::Util::Logging {

namespace Detail {

// Text of one format argument, as the default text conversion of a value reads.
template <class V>
std::string ToText(const V& value) {
    if constexpr (std::is_same_v<V, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<V, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_arithmetic_v<V>) {
        char buffer[64];
        auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
        return std::string(buffer, result.ptr);
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}

}  // namespace Detail

// The game's logger: every message goes to the engine log at its normal level and to the on-screen
// debug console. The four levels write alike; the console tags them all "warn".
class ILog {
public:
    void Info(std::string_view message) const;
    void Debug(std::string_view message) const;
    void Warn(std::string_view message) const;
    void Error(std::string_view message) const;

    // `format` holds "{0}", "{1}"... placeholders; "{{" and "}}" stand for braces.
    template <class... A>
    void WarnFormat(std::string_view format, const A&... args) const {
        Write(FormatMessage(format, {Detail::ToText(args)...}));
    }
    template <class... A>
    void ErrorFormat(std::string_view format, const A&... args) const {
        Write(FormatMessage(format, {Detail::ToText(args)...}));
    }

    // A placeholder without a matching argument, or a stray brace, is kept as it stands: a bad
    // format must not cost the message.
    static std::string FormatMessage(std::string_view format, std::initializer_list<std::string> args);

private:
    static void Write(std::string_view message);
};

}  // namespace Corvane::Util::Logging
