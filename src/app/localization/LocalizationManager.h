#pragma once

#include <string>
#include <unordered_map>

namespace Corvane::Localization {

// The holder of one text table of the current language: key to text.
class LocalizationManager {
public:
    std::unordered_map<std::string, std::string> Data;
};

}  // namespace Corvane::Localization
