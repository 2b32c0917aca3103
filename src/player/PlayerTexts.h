#pragma once

#include <span>
#include <string>

#include "platform/text/FormatArgument.h"

namespace Corvane::Players {

// The main text table as the player's operations read it: the text of a key in the current
// language, the key itself when no table is loaded or the key is missing (so a missing text shows
// as its key rather than as nothing).
class PlayerTexts {
public:
    static std::string Main(const std::string& key);
    // The text of `key` with its "{0}" items filled; a text whose items do not fit the arguments
    // (a translation error) is shown unfilled rather than failing the operation.
    static std::string Format(const std::string& key, std::span<const Platform::FormatArgument> arguments);
};

}  // namespace Corvane::Players
