#pragma once

#include <functional>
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
    // Loads a hint's picture from "sprites/hints": `loaded` gets the texture's name once it has
    // arrived, or an empty name when the bundle lacks it. Without a picture loader the answer is at
    // once no picture.
    virtual void LoadPicture(const std::string& imagePath, std::function<void(const std::string& texture)> loaded) {
        (void)imagePath;
        if (loaded) loaded({});
    }

    static inline ILoadingHints* Current = nullptr;
};

}  // namespace Corvane::UI
