#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Platform::UI {

// The labels' inline markup: colours "[c6ff1c]" (or with alpha "[c6ff1cff]", alpha alone "[80]"),
// "[-]" to end a colour, style pairs "[b]" "[i]" "[u]" "[s]" "[sub]" "[sup]" "[c]" with their closing
// forms, and links "[url=...]" "[/url]". "[[]" is a literal "[". Anything else in brackets is text.
class Markup {
public:
    // The text as a player would read it: every tag removed, "[[]" read as "[".
    static std::string Strip(std::string_view text);
    // Text from outside (what a player typed) made safe to show: every "[" becomes "[[]", so it can
    // never open a tag and restyle the interface.
    static std::string Escape(std::string_view text);
    // Length of the tag starting at `at` (which must be '['), 0 when none starts there.
    static std::size_t TagLength(std::string_view text, std::size_t at);
};

}  // namespace Platform::UI
