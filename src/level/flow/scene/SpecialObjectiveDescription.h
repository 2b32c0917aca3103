#pragma once

#include <string>

namespace Corvane::Level {

// One objective line of a special event: its title (a text key for descriptive events, a finished
// text for the soccer event), the reward beside it and whether it shows its outcome.
struct SpecialObjectiveDescription {
    std::string Title;
    std::string Reward;
    bool CanShowCompletedStatus = false;
    bool IsCompleted = false;
    bool HideCheckbox = false;
    // The title is a finished text to show as it is, not a key of the text table.
    bool TitleIsText = false;
};

}  // namespace Corvane::Level
