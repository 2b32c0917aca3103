#pragma once

#include <string>
#include <vector>

namespace Corvane::SpecialEvents {

// A descriptive special event: objective lines that are text keys, with or without check boxes.
struct SpecialEventDescriptionAsset {
    bool HideCheckbox = false;
    std::vector<std::string> Descriptions;
};

}  // namespace Corvane::SpecialEvents
