/*
 * Turns numbers and dates into invariant text, mostly by working on decimal digit strings. Fixed,
 * number, percent and custom formats take Digits from DecimalDigits, cut them with Round and then
 * lay them out; general and shortest formats get a Shortest from std::to_chars and hand it to
 * GeneralLayout. Dates enter through Date, which resolves a standard letter to a pattern that
 * DateText walks field by field. The 'K' field reuses the tail of RoundTrip's text, so those two
 * must agree on its length. No state is kept between calls.
 */
#include "platform/text/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/time/LocalTimeZone.h"

namespace Platform {
namespace {
// A non-negative decimal split at the point; the sign travels beside it.
struct Digits {
    bool negative = false;
    std::string whole;
    std::string fraction;
};

// Round converts the count to std::size_t, where a negative one would become huge, so the range
// has to be checked before any digits are cut.
void CheckDecimals(int decimals) {
    if (decimals < 0 || decimals > 99) throw std::invalid_argument("Format: decimals must lie in [0, 99]");
}

Digits Split(std::string_view text, bool negative) {
    Digits d;
    d.negative = negative;
    // Without a point, find gives npos: substr then takes the whole text as the integer part and
    // the fraction stays empty.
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
    // frexp writes the magnitude as a factor in [0.5, 1) times 2^exponent, so its lowest bit is
    // worth 2^(exponent - 53). For 0.5 the exponent is 0 and 53 digits are asked for; from an
    // exponent of 53 upwards none are. The cap of 1074 is the place of the smallest subnormal's
    // bit, and the longest possible text still fits the buffer.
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

// The digits and exponent of a scientific text ("1.25e+03").
Shortest FromScientific(std::string_view text) {
    const auto e = text.find('e');
    Shortest s;
    for (char c : text.substr(0, e)) {
        if (c != '.') s.digits.push_back(c);
    }
    const char* exponent = text.data() + e + 1;
    // std::from_chars accepts a leading '-' but not a '+', so the plus must be stepped over or the
    // exponent would stay 0.
    if (*exponent == '+') ++exponent;
    std::from_chars(exponent, text.data() + text.size(), s.exponent);
    return s;
}

// Given no precision, std::to_chars writes the fewest digits that read back as the same T. A float
// must therefore arrive as a float: 0.1f gives "1", but widened to double it would give
// "10000000149011612".
template <typename T>
Shortest ShortestOf(T magnitude) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    return FromScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

// Plain positional text of shortest digits ("12.5", "0.001", "3400").
std::string Positional(const Shortest& s) {
    if (s.exponent < 0) return "0." + std::string(static_cast<std::size_t>(-s.exponent - 1), '0') + s.digits;
    // The point falls after exponent + 1 digits. "125" with exponent 1 splits into "12.5", and
    // "34" with exponent 3 is filled with zeros to "3400".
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
    // The first dropped digit alone decides, which is enough because the digits are a magnitude
    // and a half goes up. For 9.96 at one decimal, the '6' rounds up, the kept '9' turns to '0'
    // and carries, the whole "9" turns to "0" and carries again, and the inserted '1' gives
    // "10.0".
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
        // A comma goes in wherever the count of digits still to come is a multiple of three:
        // "1234567" gets one before the '2' and one before the '5'. The test on i keeps "123" from
        // starting with a comma.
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

// Returns null for a finite value. Callers ask this first, since the digit helpers expect finite
// input and would find no digits in "nan" or "inf".
const char* NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return nullptr;
}

// A double's exact decimal value; a float's shortest round-trip text.
template <typename T>
Digits DecimalDigits(T value) {
    if constexpr (std::is_same_v<T, float>) {
        return ShortestDigits(value);
    } else {
        return ExactDigits(value);
    }
}

template <typename T>
std::string FixedText(T value, int decimals, bool grouped) {
    // The check comes before the test for NaN and infinities, so a bad count throws whatever the
    // value is.
    CheckDecimals(decimals);
    if (const char* text = NonFinite(value)) return text;
    Digits d = DecimalDigits(value);
    Round(d, decimals);
    return Compose(d, grouped);
}

// Lays out significant digits the way the general format does: plain while the exponent lies in
// [-4, limit), scientific with a signed two-digit exponent otherwise.
std::string GeneralLayout(bool negative, Shortest s, int limit) {
    std::string out = negative ? "-" : "";
    while (s.digits.size() > 1 && s.digits.back() == '0') s.digits.pop_back();
    // Dropping trailing zeros does not move the first digit, so the exponent still holds. With a
    // limit of 15, "1" at exponent 15 becomes "1E+15", and "15" at exponent -5 becomes "1.5E-05".
    const int count = static_cast<int>(s.digits.size());
    if (s.exponent < limit && s.exponent >= -4) return out + Positional(s);
    out += s.digits.substr(0, 1);
    if (count > 1) {
        out += '.';
        out.append(s.digits, 1);
    }
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "E%c%02d", s.exponent < 0 ? '-' : '+', std::abs(s.exponent));
    return out + exponent;
}

// At most `precision` significant digits of a finite non-zero magnitude, rounded from its exact value.
template <typename T>
Shortest SignificantOf(T magnitude, int precision) {
    // The precision counts digits after the point, hence the minus one, and `precision` must be at
    // least 1. A carry is taken care of by the text itself: 9.99 at two digits is written
    // "1.0e+01", so the exponent read back is already 1. The buffer has room for the 99 digits
    // GeneralText allows.
    char buffer[160];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, precision - 1);
    return FromScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

template <typename T>
std::string GeneralText(T value, int precision) {
    if (precision < 0 || precision > 99) throw std::invalid_argument("Format: precision must lie in [0, 99]");
    if (const char* text = NonFinite(value)) return text;
    // Zero stands for the type's default and must be replaced before SignificantOf subtracts one
    // from it.
    if (precision == 0) precision = std::is_same_v<T, float> ? 7 : 15;
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    return GeneralLayout(std::signbit(value), SignificantOf(std::fabs(value), precision), precision);
}

template <typename T>
std::string ShortestText(T value) {
    if (const char* text = NonFinite(value)) return text;
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    const Shortest s = ShortestOf(std::fabs(value));
    // The limit grows with the digit count so that a number whose digits are all significant stays
    // plain: 12345678901234568 has 17 digits and exponent 16, so it is written in full, while 1e16
    // has one digit, keeps the limit of 15 and becomes "1E+16".
    const int precision = std::is_same_v<T, float> ? 7 : 15;
    return GeneralLayout(std::signbit(value), s, std::max(static_cast<int>(s.digits.size()), precision));
}

// One section of a custom numeric pattern, read once.
struct CustomSection {
    // A view into the caller's pattern, valid only as long as that pattern is.
    std::string_view text;
    int integerPlaceholders = 0;
    int integerMinimum = 0;  // placeholders from the first '0' to the point
    int fractionMaximum = 0;
    int fractionMinimum = 0;  // up to the last '0' after the point
    bool grouped = false;
    bool percent = false;
};

// Splits at unquoted ';'.
std::vector<std::string_view> Sections(std::string_view pattern) {
    // The result has at least one entry, even for an empty pattern, so callers may read the first
    // without a check. A backslash hides the next character and a quote hides everything up to its
    // match, so neither "\\;" nor "';'" splits.
    std::vector<std::string_view> out;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';') {
            out.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    out.push_back(pattern.substr(start));
    return out;
}

// Counts the placeholders in a first pass, because CustomText must know how many there are before
// it can place the first digit. "#,##0.0#" gives four integer placeholders with a minimum of one,
// grouping, and between one and two fraction digits. It skips quotes and escapes just as the
// writing loop in CustomText does; the two must stay in step.
CustomSection ReadSection(std::string_view text) {
    CustomSection s;
    s.text = text;
    bool point = false;
    bool seenZero = false;
    bool lastWasPlaceholder = false;
    char quote = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quote != 0) {
            if (c == quote) quote = 0;
            continue;
        }
        const bool placeholder = c == '0' || c == '#';
        if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (placeholder && !point) {
            ++s.integerPlaceholders;
            if (c == '0') seenZero = true;
            if (seenZero) ++s.integerMinimum;
        } else if (placeholder) {
            ++s.fractionMaximum;
            if (c == '0') s.fractionMinimum = s.fractionMaximum;
        } else if (c == '.') {
            point = true;
        } else if (c == ',' && !point && lastWasPlaceholder && i + 1 < text.size() &&
                   (text[i + 1] == '0' || text[i + 1] == '#')) {
            s.grouped = true;
        } else if (c == '%') {
            s.percent = true;
        }
        lastWasPlaceholder = placeholder;
    }
    return s;
}

template <typename T>
std::string CustomText(T value, std::string_view pattern) {
    if (const char* text = NonFinite(value)) return text;
    const std::vector<std::string_view> sections = Sections(pattern);
    std::size_t pick = 0;
    bool showSign = true;
    // The section is picked from the value before rounding. A negative section shows no automatic
    // sign, since its pattern carries its own marking; if that section is missing or empty, the
    // first one is used with a '-'.
    if (value < 0 && sections.size() >= 2 && !sections[1].empty()) {
        pick = 1;
        showSign = false;
    } else if (value == 0 && sections.size() >= 3 && !sections[2].empty()) {
        pick = 2;
    }
    const CustomSection section = ReadSection(sections[pick]);
    // Scaling comes before the digits are taken, so rounding applies to the percentage. The cast
    // keeps a float a float and with it the shortest-text digits.
    Digits d = DecimalDigits(section.percent ? static_cast<T>(value * 100) : value);
    Round(d, section.fractionMaximum);
    // Rounding filled the fraction to its maximum; zeros that only '#' placeholders cover are
    // taken off again. With "0.0#", 3.5 goes from "50" back to "5".
    while (static_cast<int>(d.fraction.size()) > section.fractionMinimum && d.fraction.back() == '0') {
        d.fraction.pop_back();
    }
    std::string whole = d.whole;
    // A whole part of "0" is erased completely, because npos is cut to the string's size. Only '0'
    // placeholders bring zeros back, so "#.##" of 0.5 gives ".5".
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    if (static_cast<int>(whole.size()) < section.integerMinimum) {
        whole.insert(0, static_cast<std::size_t>(section.integerMinimum) - whole.size(), '0');
    }
    // Judged on the rounded digits, so -0.04 under "0.0" is written "0.0" without a sign.
    const bool zero = whole.find_first_not_of('0') == std::string::npos &&
                      d.fraction.find_first_not_of('0') == std::string::npos;
    if (section.grouped) whole = Group(whole);

    std::string out = showSign && d.negative && !zero ? "-" : "";
    // Integer digits fill the placeholders from the right; extra leading ones go with the first.
    const int wholeDigits = static_cast<int>(whole.size());
    int integerSeen = 0;
    std::size_t fractionAt = 0;
    bool point = false;
    char quote = 0;
    const std::string_view text = section.text;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quote != 0) {
            if (c == quote) {
                quote = 0;
            } else {
                out.push_back(c);
            }
            continue;
        }
        if (c == '\\') {
            if (i + 1 < text.size()) out.push_back(text[++i]);
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if ((c == '0' || c == '#') && !point) {
            const int slot = integerSeen++;
            // For 12345 under "00" this is 3: the first placeholder writes the four digits "1234"
            // and the second writes "5". For 7 under "###" it is -2, so the first two placeholders
            // write nothing and the third writes "7". A grouped number is written whole at the
            // first placeholder instead, as its commas would upset this count.
            const int first = wholeDigits - section.integerPlaceholders;  // digits before this placeholder's own
            if (section.grouped) {
                if (slot == 0) out += whole;
            } else if (slot == 0) {
                if (first + 1 > 0) out.append(whole, 0, static_cast<std::size_t>(first + 1));
            } else if (first + slot >= 0) {
                out.push_back(whole[static_cast<std::size_t>(first + slot)]);
            }
        } else if (c == '0' || c == '#') {
            if (fractionAt < d.fraction.size()) out.push_back(d.fraction[fractionAt++]);
        } else if (c == '.') {
            // With no integer placeholder to carry them, the integer digits go in front of the
            // point: ".00" of 12.5 gives "12.50". The point itself is left out when no fraction
            // digits remain.
            if (!point && section.integerPlaceholders == 0) out += whole;
            if (!point && !d.fraction.empty()) out.push_back('.');
            point = true;
        } else if (c == ',') {
            // A thousands separator between integer placeholders; the grouping is done above.
        } else {
            out.push_back(c);
        }
    }
    return out;
}

const char* const DayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};

// The width is a minimum and does not count the sign: 5 at width 2 gives "05", and a longer number
// is not cut.
std::string DateNumber(long long value, int width) {
    std::string text = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
    return (value < 0 ? "-" : "") + text;
}

// An empty result means an unknown letter, which Date turns into an exception. The quoted 'Z' of
// "u" is plain text and does not depend on the date's kind.
std::string_view StandardDatePattern(char c) {
    switch (c) {
        case 'd': return "MM/dd/yyyy";
        case 'D': return "dddd, dd MMMM yyyy";
        case 'f': return "dddd, dd MMMM yyyy HH:mm";
        case 'F': return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g': return "MM/dd/yyyy HH:mm";
        case 'G': return "MM/dd/yyyy HH:mm:ss";
        case 'M':
        case 'm': return "MMMM dd";
        case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't': return "HH:mm";
        case 'T': return "HH:mm:ss";
        case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'Y':
        case 'y': return "yyyy MMMM";
        default: return {};
    }
}

std::string DateText(DateTime value, std::string_view pattern) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        // A run of one letter forms a single field, and its length selects the form: on the
        // seventh, "d" gives "7" and "dd" gives "07", while "ddd" and "dddd" give the short and
        // full day name.
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        const int n = static_cast<int>(run);
        switch (c) {
            case 'd':
                if (n == 1 || n == 2) {
                    out += DateNumber(value.Day(), n);
                } else {
                    const char* name = DayNames[static_cast<int>(value.DayOfWeek())];
                    out += n == 3 ? std::string(name, 3) : std::string(name);
                }
                break;
            case 'M':
                if (n <= 2) {
                    out += DateNumber(value.Month(), n);
                } else {
                    const char* name = MonthNames[value.Month() - 1];
                    out += n == 3 ? std::string(name, 3) : std::string(name);
                }
                break;
            case 'y':
                out += n <= 2 ? DateNumber(value.Year() % 100, n) : DateNumber(value.Year(), n);
                break;
            case 'H': out += DateNumber(value.Hour(), std::min(n, 2)); break;
            // Hours 0 and 12 both leave a remainder of 0 and are shown as 12; hour 13 is shown as
            // 1.
            case 'h': out += DateNumber(value.Hour() % 12 == 0 ? 12 : value.Hour() % 12, std::min(n, 2)); break;
            case 'm': out += DateNumber(value.Minute(), std::min(n, 2)); break;
            case 's': out += DateNumber(value.Second(), std::min(n, 2)); break;
            case 'f':
            case 'F': {
                if (n > 7) throw std::invalid_argument("Format: more than seven fraction digits in a date format");
                // The fraction is padded to seven digits before its front is taken, so leading
                // zeros survive and the rest is cut off, not rounded: 1234567 ticks under "fff"
                // give "123".
                std::string digits = DateNumber(value.Ticks() % TimeSpan::TicksPerSecond, 7).substr(0, run);
                if (c == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                    // With no digits left, the point already written is taken back, so "ss.FFF" on
                    // a whole second ends after the seconds.
                    if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += digits;
                break;
            }
            case 't': out += std::string(value.Hour() < 12 ? "AM" : "PM").substr(0, n == 1 ? 1 : 2); break;
            case 'K':
                for (std::size_t k = 0; k < run; ++k) {
                    if (value.Kind() == DateTimeKind::Utc) {
                        out += "Z";
                    } else if (value.Kind() == DateTimeKind::Local) {
                        // The date, time and seven fraction digits of the round-trip text take 27
                        // characters for a four-digit year; what follows is the offset.
                        out += Format::RoundTrip(value).substr(27);
                    }
                }
                break;
            case '\'':
            case '"': {
                const std::size_t close = pattern.find(c, i + 1);
                if (close == std::string_view::npos) throw std::invalid_argument("Format: unterminated quote in a date format");
                out.append(pattern.substr(i + 1, close - i - 1));
                // The quote, backslash and percent cases move i themselves and continue, which
                // skips the advance by the run length at the end of the loop.
                i = close + 1;
                continue;
            }
            case '\\':
                if (i + 1 < pattern.size()) out.push_back(pattern[i + 1]);
                i += 2;
                continue;
            // The percent sign writes nothing. It makes a one-letter custom pattern possible: "%d"
            // is two characters long, so Date does not take it for the standard "d".
            case '%':
                i += 1;
                continue;
            default: out.append(run, c); break;
        }
        i += run;
    }
    return out;
}

std::string Magnitude(std::int64_t value) {
    // Negating in unsigned arithmetic also covers the smallest std::int64_t, whose magnitude
    // 9223372036854775808 has no signed counterpart.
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
    // The cap limits the padding only. A zero or negative count adds none, and the sign is put on
    // afterwards, so -5 at two digits gives "-05".
    if (digits > 99) digits = 99;
    if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    return (value < 0 ? "-" : "") + text;
}

std::string Format::General(double value, int precision) { return GeneralText(value, precision); }
std::string Format::General(float value, int precision) { return GeneralText(value, precision); }
std::string Format::Shortest(double value) { return ShortestText(value); }
std::string Format::Shortest(float value) { return ShortestText(value); }
// The suffix is added to whatever FixedText returns, so NaN becomes "NaN %".
std::string Format::Percent(double value, int decimals) { return FixedText(value * 100.0, decimals, true) + " %"; }
std::string Format::Percent(float value, int decimals) { return FixedText(value * 100.0f, decimals, true) + " %"; }
std::string Format::Custom(double value, std::string_view pattern) { return CustomText(value, pattern); }
std::string Format::Custom(float value, std::string_view pattern) { return CustomText(value, pattern); }

std::string Format::Hex(std::uint64_t value, int digits, bool upperCase) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, upperCase ? "%llX" : "%llx", static_cast<unsigned long long>(value));
    std::string text = buffer;
    digits = std::clamp(digits, 0, 99);
    if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    return text;
}

std::string Format::Date(DateTime value, std::string_view pattern) {
    if (pattern.empty()) pattern = "G";
    if (pattern.size() == 1) {
        // The round-trip letters are handled before the table because their offset depends on the
        // date's kind, which a fixed pattern does not express.
        if (pattern == "O" || pattern == "o") return RoundTrip(value);
        const std::string_view standard = StandardDatePattern(pattern[0]);
        if (standard.empty()) throw std::invalid_argument("Format: unknown date format \"" + std::string(pattern) + "\"");
        return DateText(value, standard);
    }
    return DateText(value, pattern);
}

std::string Format::RoundTrip(DateTime value) {
    char buffer[48];
    // n marks where the suffix starts. DateText cuts this text at a fixed place, so a change to
    // this layout must be matched there.
    int n = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", value.Year(), value.Month(),
                          value.Day(), value.Hour(), value.Minute(), value.Second(),
                          static_cast<long long>(value.Ticks() % TimeSpan::TicksPerSecond));
    if (value.Kind() == DateTimeKind::Utc) {
        std::snprintf(buffer + n, sizeof buffer - static_cast<std::size_t>(n), "Z");
    } else if (value.Kind() == DateTimeKind::Local) {
        // The offset is looked up for the date's own instant, not for the present, as it can vary
        // over the year. The sign is split off before dividing: -330 minutes gives 5 and 30,
        // written "-05:30".
        const std::int64_t minutes = LocalTimeZone::UtcOffsetAt(value.ToUniversalTime()).Ticks() / TimeSpan::TicksPerMinute;
        const std::int64_t magnitude = minutes < 0 ? -minutes : minutes;
        std::snprintf(buffer + n, sizeof buffer - static_cast<std::size_t>(n), "%c%02lld:%02lld", minutes < 0 ? '-' : '+',
                      static_cast<long long>(magnitude / 60), static_cast<long long>(magnitude % 60));
    }
    return buffer;
}

}  // namespace Platform
