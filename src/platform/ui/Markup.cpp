/*
 * Recognises, strips and escapes the labels' bracket markup. Strip walks the text once and asks
 * TagLength at a "[" whether a tag starts there. Escape writes the "[[]" form that Strip turns
 * back into "[", so stripping an escaped text gives the original.
 */
#include "platform/ui/Markup.h"

#include <array>
#include <cctype>

namespace Platform::UI {

namespace {

bool AllHex(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s) {
        if (std::isxdigit(static_cast<unsigned char>(c)) == 0) return false;
    }
    return true;
}

constexpr std::array<std::string_view, 15> StyleTags{"-",  "b",  "/b",  "i",   "/i",   "u",   "/u",  "s",
                                                     "/s", "sub", "/sub", "sup", "/sup", "c", "/c"};

}  // namespace

std::size_t Markup::TagLength(std::string_view text, std::size_t at) {
    if (at >= text.size() || text[at] != '[') return 0;
    const std::size_t close = text.find(']', at + 1);
    if (close == std::string_view::npos) return 0;
    const std::string_view inner = text.substr(at + 1, close - at - 1);
    const std::size_t whole = close - at + 1;
    // The length includes both brackets: "[c6ff1c]" gives 8. "[abc]" has three digits, matches no
    // form and stays text.
    if ((inner.size() == 6 || inner.size() == 8 || inner.size() == 2) && AllHex(inner)) return whole;
    for (std::string_view tag : StyleTags) {
        if (inner == tag) return whole;
    }
    // A link tag ends at the first "]", even when its address holds one.
    if (inner == "/url" || inner.starts_with("url=")) return whole;
    return 0;
}

std::string Markup::Strip(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '[') {
            // Must come before the tag test: TagLength finds no tag in "[[]", and all three
            // characters would be kept.
            if (text.substr(i, 3) == "[[]") {
                plain.push_back('[');
                i += 3;
                continue;
            }
            if (const std::size_t n = TagLength(text, i); n > 0) {
                i += n;
                continue;
            }
        }
        // A "[" that opens no tag is kept alone and the scan goes on right behind it, so "[x[b]"
        // still loses its "[b]" and reads "[x".
        plain.push_back(text[i]);
        ++i;
    }
    return plain;
}

std::string Markup::Escape(std::string_view text) {
    std::string safe;
    safe.reserve(text.size());
    for (char c : text) {
        if (c == '[') {
            safe.append("[[]");
        } else {
            safe.push_back(c);
        }
    }
    return safe;
}

}  // namespace Platform::UI
