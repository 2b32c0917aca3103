#pragma once

#include <string>

namespace Corvane::UI {

// An interface sound of a panel: the audio manager's sound group it plays, when, and how long after
// the panel starts opening (OnStart) or closing.
struct GuiSound {
    std::string SoundGroupName;
    float StartingDelay = 0.0f;
    bool OnStart = true;
};

}  // namespace Corvane::UI
