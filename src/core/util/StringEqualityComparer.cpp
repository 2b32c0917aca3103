/*
 * Compares and hashes UTF-8 texts without regard to case, and without building upper-case copies.
 * Both paths walk the text one character at a time through Next and fold it with ToUpperInvariant.
 * That shared folding keeps the rule unordered containers need: texts that are equal also have
 * equal hashes. A change to decoding or folding must therefore reach both paths.
 */
#include "core/util/StringEqualityComparer.h"

namespace Corvane::Util {

namespace {

// Decodes one UTF-8 character; a malformed byte stands for itself (offset above the Unicode range so
// it never equals a real character).
char32_t Next(std::string_view s, std::size_t& i) {
    // Needs i < s.size(); the callers' loops check it. Example: bytes C3 A9 give (3 << 6) | 0x29 =
    // 0xE9, and i moves on by 2.
    const auto b0 = static_cast<unsigned char>(s[i]);
    auto cont = [&](std::size_t k) {
        // The bounds test comes first, so a sequence cut off by the end of the text counts as
        // malformed instead of being read past the end.
        return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
    };
    auto bits = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(s[i + k]) & 0x3F); };
    char32_t cp;
    std::size_t len;
    if (b0 < 0x80) {
        cp = b0;
        len = 1;
    } else if ((b0 & 0xE0) == 0xC0 && cont(1)) {
        cp = (static_cast<char32_t>(b0 & 0x1F) << 6) | bits(1);
        len = 2;
    } else if ((b0 & 0xF0) == 0xE0 && cont(1) && cont(2)) {
        cp = (static_cast<char32_t>(b0 & 0x0F) << 12) | (bits(1) << 6) | bits(2);
        len = 3;
    } else if ((b0 & 0xF8) == 0xF0 && cont(1) && cont(2) && cont(3)) {
        cp = (static_cast<char32_t>(b0 & 0x07) << 18) | (bits(1) << 12) | (bits(2) << 6) | bits(3);
        len = 4;
    } else {
        cp = 0x110000 + b0;
        // Only the one bad byte is consumed, so decoding resumes at the byte after it.
        len = 1;
    }
    i += len;
    return cp;
}

// Pairs laid out upper, lower, upper, lower...: the lower one is the odd (or even) member.
char32_t PairUpper(char32_t c, bool upperIsEven) {
    const bool even = (c % 2) == 0;
    // With upperIsEven, 0x0101 becomes 0x0100; without it, 0x013A becomes 0x0139. An upper-case
    // member is returned unchanged.
    return even == upperIsEven ? c : c - 1;
}

char32_t ToUpperInvariant(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 32 : c;
    if (c == 0x00B5) return 0x039C;
    // 0x00F7 is the division sign, which sits among the letters but has no case.
    if (c >= 0x00E0 && c <= 0x00FE && c != 0x00F7) return c - 0x20;
    if (c == 0x00FF) return 0x0178;
    if (c >= 0x0100 && c <= 0x012F) return PairUpper(c, true);
    if (c == 0x0131) return 'I';
    if (c >= 0x0132 && c <= 0x0137) return PairUpper(c, true);
    // The parity of the pairs flips here and again at 0x014A and 0x0179, so these ranges cannot be
    // merged.
    if (c >= 0x0139 && c <= 0x0148) return PairUpper(c, false);
    if (c >= 0x014A && c <= 0x0177) return PairUpper(c, true);
    if (c >= 0x0179 && c <= 0x017E) return PairUpper(c, false);
    if (c == 0x017F) return 'S';
    if (c == 0x03AC) return 0x0386;
    if (c >= 0x03AD && c <= 0x03AF) return c - 0x25;
    // Final sigma must be caught before the range below, which would turn it into 0x03A2 and not
    // the capital 0x03A3 that 0x03C3 maps to.
    if (c == 0x03C2) return 0x03A3;
    if (c >= 0x03B1 && c <= 0x03CB) return c - 0x20;
    if (c == 0x03CC) return 0x038C;
    if (c == 0x03CD || c == 0x03CE) return c - 0x3F;
    if (c >= 0x0430 && c <= 0x044F) return c - 0x20;
    if (c >= 0x0450 && c <= 0x045F) return c - 0x50;
    if (c >= 0x0460 && c <= 0x0481) return PairUpper(c, true);
    if (c >= 0x048A && c <= 0x04BF) return PairUpper(c, true);
    return c;
}

}  // namespace

bool StringEqualityComparer::EqualsText(std::string_view x, std::string_view y) {
    std::size_t i = 0, j = 0;
    while (i < x.size() && j < y.size()) {
        if (ToUpperInvariant(Next(x, i)) != ToUpperInvariant(Next(y, j))) return false;
    }
    // Both texts must be used up: "ab" against "abc" leaves the loop with j at 2 of 3 and is
    // unequal. Byte lengths can't be compared up front, since characters of different encoded
    // length may fold to the same one.
    return i == x.size() && j == y.size();
}

std::int32_t StringEqualityComparer::HashText(std::string_view text) {
    // 32-bit FNV-1a over the folded characters, three bytes each, lowest first. Unsigned
    // arithmetic makes the overflow wrap; an empty text returns the start value.
    std::uint32_t hash = 2166136261u;
    std::size_t i = 0;
    while (i < text.size()) {
        const char32_t c = ToUpperInvariant(Next(text, i));
        for (int shift = 0; shift < 24; shift += 8) {
            hash ^= (c >> shift) & 0xFFu;
            hash *= 16777619u;
        }
    }
    return static_cast<std::int32_t>(hash);
}

bool StringEqualityComparer::Equals(const std::string* x, const std::string* y) const {
    if (x == nullptr || y == nullptr) return x == y;
    return EqualsText(*x, *y);
}

std::int32_t StringEqualityComparer::GetHashCode(const std::string* obj) const {
    return obj == nullptr ? -1 : HashText(*obj);
}

}  // namespace Corvane::Util
