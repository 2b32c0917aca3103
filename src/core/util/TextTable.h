#pragma once

#include <string>
#include <unordered_map>

namespace Corvane::Util {

// One text table of the current language, key to text: what the core reads of the localisation's
// tables. The registry keeps the main one in its slot TextTable.
struct TextTable {
    std::unordered_map<std::string, std::string> Data;
};

}  // namespace Corvane::Util
