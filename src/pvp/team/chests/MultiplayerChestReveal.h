#pragma once

#include <functional>
#include <memory>
#include <string>

namespace POCO::Multiplayer {
struct ChestContent;
}

namespace Corvane::Multiplayer {

// How a chest the player gets at once is shown: the chest-opening popup plays the chest model with
// the content and, whatever its answer, closes for the list of the content's rewards.
class MultiplayerChestReveal {
public:
    // `shown` runs once the chest opening is up (or at once, when the popups are not there), so the
    // caller's loading overlay stays until something covers the screen.
    static void Open(std::shared_ptr<POCO::Multiplayer::ChestContent> content, const std::string& modelName,
                     std::function<void()> shown = nullptr);
};

}  // namespace Corvane::Multiplayer
