/*
 * Converts a unit type to and from fixed-width text of five two-character pieces. Both directions
 * rely on the same member order, so they have to change together. Parse accepts more than Format
 * writes: " 7" and "-5" are read as 7 and -5, while Format pads with a zero and refuses negatives,
 * so a parsed type does not always format back to its text.
 */
#include "net/records/config/UnitTypeText.h"

#include <array>
#include <cstdint>

#include "platform/msgpack/DecodeError.h"

namespace POCO {

namespace {

constexpr std::size_t Digits = 2;
constexpr std::size_t Numbers = 5;

// One two-character piece as a decimal number: blanks around it and a sign before the digits.
std::optional<std::int32_t> ParsePiece(const std::string& text, std::size_t at) {
    // Both characters must exist, since nothing here checks the text's length; Parse does so
    // before the first call.
    std::size_t begin = at;
    std::size_t end = at + Digits;
    while (begin < end && text[begin] == ' ') {
        ++begin;
    }
    while (end > begin && text[end - 1] == ' ') {
        --end;
    }
    bool negative = false;
    if (begin < end && (text[begin] == '+' || text[begin] == '-')) {
        negative = text[begin] == '-';
        ++begin;
    }
    // A blank piece or a lone sign ends here, so "+ " gives none rather than 0.
    if (begin == end) {
        return std::nullopt;
    }
    std::int32_t value = 0;
    for (std::size_t i = begin; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        // At most two digits get this far, so the value stays within 99 and cannot overflow.
        value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

}  // namespace

std::optional<std::string> UnitTypeText::Format(const UnitType& type) {
    const std::array<std::int32_t, Numbers> numbers{
        static_cast<std::int32_t>(type.Controller), static_cast<std::int32_t>(type.Race),
        static_cast<std::int32_t>(type.Class), static_cast<std::int32_t>(type.Spec),
        static_cast<std::int32_t>(type.Special)};
    std::string text;
    text.reserve(Digits * Numbers);
    for (const std::int32_t n : numbers) {
        // For 100, n / 10 would be 10, and '0' + 10 is no digit.
        if (n < 0 || n > 99) {
            return std::nullopt;
        }
        text.push_back(static_cast<char>('0' + n / 10));
        text.push_back(static_cast<char>('0' + n % 10));
    }
    return text;
}

UnitType UnitTypeText::Parse(const Wire::Text& text) {
    if (!text) {
        throw Platform::MsgPack::DecodeError(0, "a boss record without its unit-type text");
    }
    if (text->size() < Digits * Numbers) {
        throw Platform::MsgPack::DecodeError(0, "unit-type text \"" + *text + "\" is shorter than ten characters");
    }
    std::array<std::int32_t, Numbers> numbers{};
    for (std::size_t i = 0; i < Numbers; ++i) {
        const auto n = ParsePiece(*text, i * Digits);
        if (!n) {
            // The offset tells which piece failed: a bad class, the third piece, is reported at 4.
            throw Platform::MsgPack::DecodeError(i * Digits, "unit-type text \"" + *text + "\" holds no number at " +
                                                                 std::to_string(i * Digits));
        }
        numbers[i] = *n;
    }
    UnitType type;
    // The enums have a fixed 32-bit underlying type, so a number without a name survives the cast
    // unchanged.
    type.Controller = static_cast<UnitController>(numbers[0]);
    type.Race = static_cast<UnitRace>(numbers[1]);
    type.Class = static_cast<UnitClassNew>(numbers[2]);
    type.Spec = static_cast<UnitSpec>(numbers[3]);
    type.Special = static_cast<UnitSpecial>(numbers[4]);
    return type;
}

}  // namespace POCO
