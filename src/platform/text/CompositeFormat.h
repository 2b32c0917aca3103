#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/text/FormatArgument.h"

namespace Platform {

// Composite formatting: "{index[,alignment][:format]}" items take the index-th argument, written
// under its format string and padded to |alignment| characters (on the left for a positive alignment,
// on the right for a negative one); "{{" and "}}" stand for braces. A malformed item, a stray brace,
// an index without an argument or a format that does not fit its argument throws
// std::invalid_argument naming the text.
class CompositeFormat {
public:
    static std::string Format(std::string_view text, std::span<const FormatArgument> arguments);
    // The same, written over `out` in the room it already has; on a throw `out` holds a part.
    static void FormatInto(std::string& out, std::string_view text, std::span<const FormatArgument> arguments);
};

}  // namespace Platform
