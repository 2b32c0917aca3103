#pragma once

#include <optional>
#include <string>

#include "ui/CVUIPanelType.h"

namespace Corvane::UI {

// The hint a scene change's loading screen shows: a text key and a picture of the bundle
// "sprites/hints". The game installs its hint catalogue in Current; with none, or when no hint
// fits, the loading screen shows its label alone.
class ILoadingHints {
public:
    struct Hint {
        std::string TextKey;
        std::string ImagePath;
    };

    virtual ~ILoadingHints() = default;
    // A hint fitting the player, in the state the machine leaves.
    virtual std::optional<Hint> Choose(CVUIPanelType currentState) = 0;

    static inline ILoadingHints* Current = nullptr;
};

}  // namespace Corvane::UI
