#pragma once

#include "ui/ILoadingHints.h"

namespace Corvane::Game {

// The loading screen's hints from the holder's hint catalogue, fitted to the loaded player and
// drawn with the engine's generator; none while the catalogue or every fitting hint is missing.
class HolderLoadingHints final : public UI::ILoadingHints {
public:
    std::optional<Hint> Choose(UI::CVUIPanelType currentState) override;
};

}  // namespace Corvane::Game
