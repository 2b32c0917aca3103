/*
 * Expands composite format text in one left-to-right scan: literal characters go straight to the
 * output, and each item is parsed, looked up among the arguments and appended with its padding.
 * Format supplies a fresh string and leaves the scanning to FormatInto. Parse errors and a
 * std::invalid_argument from an argument both leave through Malformed, so a caller sees one
 * message form with the position and the whole text.
 */
#include "platform/text/CompositeFormat.h"

#include <cctype>
#include <stdexcept>

namespace Platform {
namespace {

[[noreturn]] void Malformed(std::string_view text, std::size_t at, std::string_view why) {
    throw std::invalid_argument("Format: " + std::string(why) + " at position " + std::to_string(at) + " of \"" +
                                std::string(text) + "\"");
}

bool Digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::string CompositeFormat::Format(std::string_view text, std::span<const FormatArgument> arguments) {
    std::string out;
    // A short text is formatted in the string's own small buffer: reserving beyond it would take the
    // heap for every short row text a display rewrites each second.
    if (text.size() > out.capacity()) out.reserve(text.size() + 16);
    FormatInto(out, text, arguments);
    return out;
}

void CompositeFormat::FormatInto(std::string& out, std::string_view text, std::span<const FormatArgument> arguments) {
    // The old characters are dropped before the scan starts, so `text` must not be a view into
    // `out`.
    out.clear();
    std::size_t i = 0;
    const std::size_t n = text.size();
    const auto skipSpaces = [&] {
        while (i < n && text[i] == ' ') ++i;
    };
    while (i < n) {
        const char c = text[i];
        if (c == '}') {
            if (i + 1 < n && text[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            Malformed(text, i, "a '}' that closes no item");
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < n && text[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        const std::size_t start = i++;
        if (i >= n || !Digit(text[i])) Malformed(text, start, "an item without an index");
        std::size_t index = 0;
        while (i < n && Digit(text[i])) {
            index = index * 10 + static_cast<std::size_t>(text[i] - '0');
            // Testing after each digit keeps the value below 1000000 before the next
            // multiplication, so a long run of digits cannot overflow it.
            if (index >= 1000000) Malformed(text, start, "an index too large");
            ++i;
        }
        skipSpaces();
        long alignment = 0;
        if (i < n && text[i] == ',') {
            ++i;
            skipSpaces();
            bool left = false;
            if (i < n && text[i] == '-') {
                left = true;
                ++i;
            }
            if (i >= n || !Digit(text[i])) Malformed(text, start, "an alignment without digits");
            while (i < n && Digit(text[i])) {
                alignment = alignment * 10 + (text[i] - '0');
                if (alignment >= 1000000) Malformed(text, start, "an alignment too large");
                ++i;
            }
            if (left) alignment = -alignment;
            skipSpaces();
        }
        std::string_view format;
        if (i < n && text[i] == ':') {
            const std::size_t from = ++i;
            while (i < n && text[i] != '}' && text[i] != '{') ++i;
            // The format ends at the first brace of either kind, so a '{' inside it reaches the
            // check below and is reported as an unclosed item.
            format = text.substr(from, i - from);
        }
        if (i >= n || text[i] != '}') Malformed(text, start, "an unclosed item");
        ++i;
        if (index >= arguments.size()) Malformed(text, start, "an index without an argument");
        std::string value;
        // Only std::invalid_argument is rewritten, to add the item's position and the text; other
        // exceptions pass through unchanged.
        try {
            value = arguments[index].Text(format);
        } catch (const std::invalid_argument& e) {
            Malformed(text, start, e.what());
        }
        // The width is a minimum counted in chars, so a longer value is written whole. For "ab",
        // "{0,5}" gives three spaces and then "ab", while "{0,-5}" puts the three spaces after it.
        const auto width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        if (value.size() < width && alignment > 0) out.append(width - value.size(), ' ');
        out += value;
        if (value.size() < width && alignment < 0) out.append(width - value.size(), ' ');
    }
}

}  // namespace Platform
