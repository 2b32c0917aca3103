#pragma once

#include <functional>

namespace Corvane::App {

// What the start-up needs of the player's loading: load the player of this device (creating one after
// the first-start name input when there is none) and say, once it is loaded, whether the player has
// finished the initial tutorial. Installed by whoever owns the player; the start-up waits for the answer.
class IPlayerLoader {
public:
    virtual ~IPlayerLoader() = default;
    virtual void LoadPlayer(std::function<void(bool finishedInitialTutorial)> loaded) = 0;
};

}  // namespace Corvane::App
