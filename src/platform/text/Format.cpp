#include "platform/text/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string_view>

#include "platform/time/LocalTimeZone.h"

namespace Platform {
namespace {
// A non-negative decimal split at the point; the sign travels beside it.
struct Digits {
    bool negative = false;
    std::string whole;
    std::string fraction;
};

void CheckDecimals(int decimals) {
    if (decimals < 0 || decimals > 99) throw std::invalid_argument("Format: decimals must lie in [0, 99]");
}

Digits Split(std::string_view text, bool negative) {
    Digits d;
    d.negative = negative;
    const auto point = text.find('.');
    d.whole = std::string(text.substr(0, point));
    if (point != std::string_view::npos) d.fraction = std::string(text.substr(point + 1));
    return d;
}

// The exact decimal value of a finite double. A double with binary exponent e has no more than
// 53 - e fraction digits, so asking for that many loses nothing.
Digits ExactDigits(double value) {
    const double magnitude = std::fabs(value);
    int exponent = 0;
    std::frexp(magnitude, &exponent);
    const int precision = magnitude == 0 ? 0 : std::clamp(53 - exponent, 0, 1074);
    char buffer[1500];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, precision);
    return Split(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)), std::signbit(value));
}

// The shortest round-trip digits of a finite magnitude and the decimal exponent of the first one.
struct Shortest {
    std::string digits;
    int exponent = 0;
};

template <typename T>
Shortest ShortestOf(T magnitude) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const auto e = text.find('e');
    Shortest s;
    for (char c : text.substr(0, e)) {
        if (c != '.') s.digits.push_back(c);
    }
    const char* exponent = text.data() + e + 1;
    if (*exponent == '+') ++exponent;
    std::from_chars(exponent, text.data() + text.size(), s.exponent);
    return s;
}

// Plain positional text of shortest digits ("12.5", "0.001", "3400").
std::string Positional(const Shortest& s) {
    if (s.exponent < 0) return "0." + std::string(static_cast<std::size_t>(-s.exponent - 1), '0') + s.digits;
    const auto wholeCount = static_cast<std::size_t>(s.exponent + 1);
    if (s.digits.size() <= wholeCount) return s.digits + std::string(wholeCount - s.digits.size(), '0');
    return s.digits.substr(0, wholeCount) + "." + s.digits.substr(wholeCount);
}

Digits ShortestDigits(float value) {
    const std::string text = value == 0 ? "0" : Positional(ShortestOf(std::fabs(value)));
    return Split(text, std::signbit(value));
}

// Cuts to `decimals` fraction digits, rounding half away from zero.
void Round(Digits& d, int decimals) {
    const auto keep = static_cast<std::size_t>(decimals);
    if (d.fraction.size() <= keep) {
        d.fraction.append(keep - d.fraction.size(), '0');
        return;
    }
    const bool up = d.fraction[keep] >= '5';
    d.fraction.resize(keep);
    if (!up) return;
    for (std::size_t i = d.fraction.size(); i-- > 0;) {
        if (d.fraction[i] != '9') {
            ++d.fraction[i];
            return;
        }
        d.fraction[i] = '0';
    }
    for (std::size_t i = d.whole.size(); i-- > 0;) {
        if (d.whole[i] != '9') {
            ++d.whole[i];
            return;
        }
        d.whole[i] = '0';
    }
    d.whole.insert(d.whole.begin(), '1');
}

std::string Group(const std::string& whole) {
    std::string out;
    out.reserve(whole.size() + whole.size() / 3);
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i != 0 && (whole.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(whole[i]);
    }
    return out;
}

std::string Compose(const Digits& d, bool grouped) {
    std::string out = d.negative ? "-" : "";
    out += grouped ? Group(d.whole) : d.whole;
    if (!d.fraction.empty()) out += "." + d.fraction;
    return out;
}

const char* NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return nullptr;
}

template <typename T>
std::string FixedText(T value, int decimals, bool grouped) {
    CheckDecimals(decimals);
    if (const char* text = NonFinite(value)) return text;
    Digits d;
    if constexpr (std::is_same_v<T, float>) {
        d = ShortestDigits(value);
    } else {
        d = ExactDigits(value);
    }
    Round(d, decimals);
    return Compose(d, grouped);
}

// Lays out the shortest digits of a value the way the default ToString does: plain while the
// exponent lies in [-4, max(digits, precision)), scientific with a signed two-digit exponent otherwise.
template <typename T>
std::string GeneralText(T value, int precision) {
    if (const char* text = NonFinite(value)) return text;
    std::string out = std::signbit(value) ? "-" : "";
    if (value == 0) return out + "0";
    const Shortest s = ShortestOf(std::fabs(value));
    const int count = static_cast<int>(s.digits.size());
    if (s.exponent < std::max(count, precision) && s.exponent >= -4) return out + Positional(s);
    out += s.digits.substr(0, 1);
    if (count > 1) {
        out += '.';
        out.append(s.digits, 1);
    }
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "E%c%02d", s.exponent < 0 ? '-' : '+', std::abs(s.exponent));
    return out + exponent;
}

std::string Magnitude(std::int64_t value) {
    const std::uint64_t magnitude =
        value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return std::to_string(magnitude);
}
}  // namespace

std::string Format::Fixed(double value, int decimals) { return FixedText(value, decimals, false); }
std::string Format::Fixed(float value, int decimals) { return FixedText(value, decimals, false); }
std::string Format::Number(double value, int decimals) { return FixedText(value, decimals, true); }
std::string Format::Number(float value, int decimals) { return FixedText(value, decimals, true); }

std::string Format::Grouped(std::int64_t value) {
    std::string out = value < 0 ? "-" : "";
    return out += Group(Magnitude(value));
}

std::string Format::Padded(std::int64_t value, int digits) {
    std::string text = Magnitude(value);
    if (digits > 99) digits = 99;
    if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    return (value < 0 ? "-" : "") + text;
}

std::string Format::General(double value) { return GeneralText(value, 15); }
std::string Format::General(float value) { return GeneralText(value, 7); }

std::string Format::RoundTrip(DateTime value) {
    char buffer[48];
    int n = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", value.Year(), value.Month(),
                          value.Day(), value.Hour(), value.Minute(), value.Second(),
                          static_cast<long long>(value.Ticks() % TimeSpan::TicksPerSecond));
    if (value.Kind() == DateTimeKind::Utc) {
        std::snprintf(buffer + n, sizeof buffer - static_cast<std::size_t>(n), "Z");
    } else if (value.Kind() == DateTimeKind::Local) {
        const std::int64_t minutes = LocalTimeZone::UtcOffset().Ticks() / TimeSpan::TicksPerMinute;
        const std::int64_t magnitude = minutes < 0 ? -minutes : minutes;
        std::snprintf(buffer + n, sizeof buffer - static_cast<std::size_t>(n), "%c%02lld:%02lld", minutes < 0 ? '-' : '+',
                      static_cast<long long>(magnitude / 60), static_cast<long long>(magnitude % 60));
    }
    return buffer;
}

}  // namespace Platform
