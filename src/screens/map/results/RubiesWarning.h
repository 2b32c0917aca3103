#pragma once

#include <string>

namespace Corvane::GUI::Panels {

// The not-enough-rubies popup of the double-loot offers: the text given, and an answer that only
// closes it.
class RubiesWarning {
public:
    static void Open(const std::string& text);
};

}  // namespace Corvane::GUI::Panels
