#pragma once

#include "ui/ILoadingHints.h"

namespace Corvane::Game {

// The loading screen's hints from the holder's hint catalogue, fitted to the loaded player and
// drawn with the engine's generator; none while the catalogue or every fitting hint is missing. The
// pictures come from the bundle "sprites/hints" through the asset manager (whose error popup and
// retry stand for a bundle that cannot be had); a picture the bundle lacks is logged and answered as none.
class HolderLoadingHints final : public UI::ILoadingHints {
public:
    std::optional<Hint> Choose(UI::CVUIPanelType currentState) override;
    void LoadPicture(const std::string& imagePath, std::function<void(const std::string& texture)> loaded) override;
};

}  // namespace Corvane::Game
