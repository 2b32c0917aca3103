/*
 * Turns a stored argument into text in two stages. Text visits the variant and answers empty
 * values, flags and strings itself, hands dates to Format::Date, and gives numbers their default
 * text when the format is empty. A number with a format goes to FloatText or IntegerText, where
 * Standard splits the format into letter and precision. What Standard refuses is treated as a
 * custom pattern, while a letter without a case ends in Unfit, which throws.
 */
#include "platform/text/FormatArgument.h"

#include <cctype>
#include <charconv>
#include <stdexcept>

#include "platform/text/Format.h"

namespace Platform {
namespace {

[[noreturn]] void Unfit(std::string_view format) {
    throw std::invalid_argument("Format: the format \"" + std::string(format) + "\" does not fit the value");
}

// A standard numeric format is one letter and up to two digits ("D2", "F", "N0"); -1 is no precision.
bool Standard(std::string_view format, char& letter, int& precision) {
    // The casts to unsigned char matter because the cctype functions are undefined for negative
    // char values.
    if (format.empty() || format.size() > 3 || !std::isalpha(static_cast<unsigned char>(format[0]))) return false;
    precision = -1;
    if (format.size() > 1) {
        int n = 0;
        const auto [end, error] = std::from_chars(format.data() + 1, format.data() + format.size(), n);
        // Digits must run to the end of the format: "F1x" stops at the x, returns false and so
        // becomes a custom pattern.
        if (error != std::errc() || end != format.data() + format.size()) return false;
        precision = n;
    }
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    return true;
}

template <typename T>
std::string FloatText(T value, std::string_view format) {
    char letter = 0;
    int precision = -1;
    if (!Standard(format, letter, precision)) return Format::Custom(value, format);
    switch (letter) {
        case 'G': return Format::General(value, precision < 0 ? 0 : precision);
        case 'R': return Format::Shortest(value);
        case 'F': return Format::Fixed(value, precision < 0 ? 2 : precision);
        case 'N': return Format::Number(value, precision < 0 ? 2 : precision);
        case 'P': return Format::Percent(value, precision < 0 ? 2 : precision);
        // Unfit is declared noreturn, so no return is needed after the switch.
        default: Unfit(format);
    }
}

template <typename T>
std::string IntegerText(T value, std::string_view format) {
    char letter = 0;
    int precision = -1;
    if (!Standard(format, letter, precision)) return Format::Custom(static_cast<double>(value), format);
    const int digits = precision < 0 ? 0 : precision;
    switch (letter) {
        case 'D':
            if constexpr (std::is_same_v<T, std::int64_t>) {
                return Format::Padded(value, digits);
            } else {
                std::string text = std::to_string(value);
                // The size is compared first because the unsigned subtraction would wrap for a
                // longer text. With "D3", 7 becomes "007".
                if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
                return text;
            }
        case 'G':
            return precision <= 0 ? std::to_string(value) : Format::General(static_cast<double>(value), precision);
        // The cast wraps a negative value, so -1 reaches Hex as 2^64 - 1. The case comes from
        // format[0], as letter is already upper case.
        case 'X': return Format::Hex(static_cast<std::uint64_t>(value), digits, format[0] == 'X');
        case 'F': return Format::Fixed(static_cast<double>(value), precision < 0 ? 2 : precision);
        case 'N':
            if (precision == 0) {
                // Signed values take the integer path here; unsigned ones fall through to Number
                // with precision 0.
                if constexpr (std::is_same_v<T, std::int64_t>) return Format::Grouped(value);
            }
            return Format::Number(static_cast<double>(value), precision < 0 ? 2 : precision);
        case 'P': return Format::Percent(static_cast<double>(value), precision < 0 ? 2 : precision);
        default: Unfit(format);
    }
}

}  // namespace

std::string FormatArgument::Text(std::string_view format) const {
    return std::visit(
        [format](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<V, bool>) {
                return v ? "True" : "False";
            } else if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<V, DateTime>) {
                return Format::Date(v, format);
            } else if constexpr (std::is_floating_point_v<V>) {
                return format.empty() ? Format::General(v) : FloatText(v, format);
            } else {
                // Only the two 64-bit integer types arrive here. An alternative added to Value
                // needs its own branch above, or it lands in this one.
                return format.empty() ? std::to_string(v) : IntegerText(v, format);
            }
        },
        value_);
}

}  // namespace Platform
