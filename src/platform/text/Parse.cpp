/*
 * Reads numbers and dates from text and reports bad input as an empty optional. Numbers are
 * trimmed, checked for shape and passed to std::from_chars, which must consume the whole text;
 * real numbers first go through Special and Normalise. Dates are read from fixed column positions
 * by ReadDigits, and their ranges are checked before a DateTime is built, because its constructors
 * throw. The general date parser tries the round-trip form first and then its own shorter forms.
 */
#include "platform/text/Parse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "platform/time/LocalTimeZone.h"

namespace Platform {
namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// The range from '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage return,
// whatever the locale.
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

template <typename T>
std::optional<T> ParseInteger(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars takes a '-' but no '+', so the plus is removed by hand. Without this test
        // "+-5" would then read as -5.
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: overflow shows in ec, while trailing text such as the "a" of "12a"
    // shows only in ptr.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// Checks the shape of a decimal number and drops group separators from its whole part, leaving
// text that from_chars reads whole. Returns false on anything else, including forms from_chars
// would take but we do not, such as "inf" or a bare exponent.
bool Normalise(std::string_view text, std::string& out, bool& negative) {
    // Output is appended, so out must be empty on entry. "-1,234.5e2" leaves "-1234.5e2" there; a
    // leading '+' is dropped because from_chars would refuse it.
    std::size_t i = 0;
    negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (negative) out.push_back('-');
    std::size_t digits = 0;
    for (; i < text.size() && (IsDigit(text[i]) || text[i] == ','); ++i) {
        if (text[i] == ',') {
            // A comma needs a digit somewhere before it, but group sizes are not checked: "1,23"
            // gives 123 and ",123" is refused.
            if (digits == 0) return false;
            continue;
        }
        out.push_back(text[i]);
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        out.push_back(text[i++]);
        // Fraction digits add to the same count, so ".5" and "5." both pass while a lone "." fails
        // the test below.
        for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) out.push_back(text[i]);
    }
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        out.push_back(text[i++]);
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) out.push_back(text[i++]);
        std::size_t expDigits = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i, ++expDigits) out.push_back(text[i]);
        // An exponent mark must be followed by digits, so "1e" and "1e+" are refused.
        if (expDigits == 0) return false;
    }
    return i == text.size();
}

template <typename T>
std::optional<T> Special(std::string_view text) {
    bool negative = false;
    std::string_view rest = text;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    if (EqualsIgnoreCase(rest, "Infinity")) {
        return negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    }
    // NaN is compared with the whole text, not with rest, so a signed "-NaN" is not matched here
    // and Normalise then refuses it.
    if (EqualsIgnoreCase(text, "NaN")) return std::numeric_limits<T>::quiet_NaN();
    return std::nullopt;
}

template <typename T>
std::optional<T> ParseReal(std::string_view text) {
    text = Trim(text);
    // This has to come before Normalise, which refuses the letters of these words.
    if (auto special = Special<T>(text)) return special;
    std::string clean;
    bool negative = false;
    if (!Normalise(text, clean, negative)) return std::nullopt;
    T value = 0;
    const auto result = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone here; a wider read tells overflow from underflow.
        long double wide = 0;
        const auto again = std::from_chars(clean.data(), clean.data() + clean.size(), wide);
        if (again.ec != std::errc()) return std::nullopt;
        // For float, "1e50" is finite in the wider type and at least 1, so it becomes infinity;
        // "1e-50" is below 1 and becomes zero. The sign comes from Normalise, so "-1e-50" gives
        // negative zero.
        const T magnitude = std::fabs(wide) < 1 ? T(0) : std::numeric_limits<T>::infinity();
        return negative ? -magnitude : magnitude;
    }
    if (result.ec != std::errc() || result.ptr != clean.data() + clean.size()) return std::nullopt;
    return value;
}

// Reads exactly count digits starting at a fixed position; running past the end counts as a
// failure. ok is only ever cleared here, so a caller can set it to true once, read several fields
// and test it at the end.
int ReadDigits(std::string_view text, std::size_t at, std::size_t count, bool& ok) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (i >= text.size() || !IsDigit(text[i])) {
            ok = false;
            return 0;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}
}  // namespace

std::optional<int> Parse::TryParseInt(std::string_view text) { return ParseInteger<int>(text); }
std::optional<std::int64_t> Parse::TryParseLong(std::string_view text) { return ParseInteger<std::int64_t>(text); }

std::optional<double> Parse::TryParseDouble(std::string_view text) { return ParseReal<double>(text); }
std::optional<float> Parse::TryParseFloat(std::string_view text) { return ParseReal<float>(text); }

std::optional<DateTime> Parse::TryParseGeneralDate(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // Texts with a 'T' and seconds, a fraction or a suffix are settled here. "2018-03-05T14:05" is
    // too short for that form and is read by the code below.
    if (auto roundTrip = TryParseRoundTripDate(text)) return roundTrip;
    bool ok = true;
    int year = 0, month = 0, day = 0;
    char separator = ' ';
    // The length test comes first so that the indexing stays inside the text. The position of the
    // separators decides the order of the fields.
    if (text.size() >= 10 && text[2] == '/' && text[5] == '/') {
        month = ReadDigits(text, 0, 2, ok), day = ReadDigits(text, 3, 2, ok), year = ReadDigits(text, 6, 4, ok);
    } else if (text.size() >= 10 && text[4] == '-' && text[7] == '-') {
        year = ReadDigits(text, 0, 4, ok), month = ReadDigits(text, 5, 2, ok), day = ReadDigits(text, 8, 2, ok);
        // Only the year-first form may use 'T'; the month-first form keeps the space as its
        // separator.
        if (text.size() > 10 && text[10] == 'T') separator = 'T';
    } else {
        return std::nullopt;
    }
    int hour = 0, minute = 0, second = 0;
    if (text.size() > 10) {
        const std::string_view time = text.substr(11);
        // The size is checked before time[2] and time[5] are read. Only 5 characters ("14:05") or
        // 8 ("14:05:09") are accepted.
        if (text[10] != separator || (time.size() != 5 && time.size() != 8) || time[2] != ':' || (time.size() == 8 && time[5] != ':')) {
            return std::nullopt;
        }
        hour = ReadDigits(time, 0, 2, ok), minute = ReadDigits(time, 3, 2, ok);
        if (time.size() == 8) second = ReadDigits(time, 6, 2, ok);
    }
    // The month must be checked before DaysInMonth, which throws for a bad one. Four digits cannot
    // exceed year 9999, so the year needs no upper test.
    if (!ok || year < 1 || month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    if (day > DateTime::DaysInMonth(year, month)) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second);
}

std::optional<DateTime> Parse::TryParseRoundTripDate(std::string_view text) {
    // yyyy-MM-ddTHH:mm:ss
    if (text.size() < 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    bool ok = true;
    const int year = ReadDigits(text, 0, 4, ok), month = ReadDigits(text, 5, 2, ok), day = ReadDigits(text, 8, 2, ok);
    const int hour = ReadDigits(text, 11, 2, ok), minute = ReadDigits(text, 14, 2, ok),
              second = ReadDigits(text, 17, 2, ok);
    if (!ok) return std::nullopt;
    std::size_t i = 19;
    std::int64_t fraction = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        std::size_t count = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i, ++count) {
            // An eighth fraction digit is refused rather than rounded.
            if (count == 7) return std::nullopt;
            fraction = fraction * 10 + (text[i] - '0');
        }
        if (count == 0) return std::nullopt;
        // Padding to seven places turns the fraction into ticks: ".5" reads as 5 and becomes
        // 5000000.
        for (; count < 7; ++count) fraction *= 10;
    }
    if (year < 1 || month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    if (day > DateTime::DaysInMonth(year, month)) return std::nullopt;
    const DateTime base = DateTime(year, month, day, hour, minute, second).AddTicks(fraction);
    const std::string_view suffix = text.substr(i);
    if (suffix.empty()) return base;
    // SpecifyKind changes only the label; the clock reading stays the same.
    if (suffix == "Z") return DateTime::SpecifyKind(base, DateTimeKind::Utc);
    if (suffix.size() != 6 || (suffix[0] != '+' && suffix[0] != '-') || suffix[3] != ':') return std::nullopt;
    const int offsetHours = ReadDigits(suffix, 1, 2, ok), offsetMinutes = ReadDigits(suffix, 4, 2, ok);
    // The hour and minute limits are separate, so offsets up to 14:59 pass in either direction.
    if (!ok || offsetHours > 14 || offsetMinutes > 59) return std::nullopt;
    std::int64_t offset = (offsetHours * TimeSpan::TicksPerHour + offsetMinutes * TimeSpan::TicksPerMinute);
    if (suffix[0] == '-') offset = -offset;
    // The offset is how far the reading is ahead of UTC, so it is subtracted: 14:00:00+02:00 is
    // 12:00:00 UTC.
    const std::int64_t utc = base.Ticks() - offset;
    // An offset can push a date near either end out of range, and the constructor below would
    // throw for it.
    if (utc < 0 || utc > DateTime::MaxTicks) return std::nullopt;
    return DateTime(utc, DateTimeKind::Utc).ToLocalTime();
}

}  // namespace Platform
