#pragma once

#include "game/SeamPlaceholder.h"
#include "ui/ITutorialProgress.h"

namespace Corvane::Game {

// Until the tutorials are built every tutorial counts as played, so nothing stays locked behind a
// tutorial the player cannot play; "none" (type 0) is never played.
class TutorialProgressPlaceholder final : public UI::ITutorialProgress, public SeamPlaceholder {
public:
    TutorialProgressPlaceholder() : SeamPlaceholder("ITutorialProgress", "tutorials") {}
    bool HasBeenPlayed(int tutorialType) override {
        Asked();
        return tutorialType != 0;
    }
    bool HasBeenPlayedMultiplayer(int tutorial) override {
        Asked();
        return tutorial != 0;
    }
    bool InventoryUnlocked() override {
        Asked();
        return true;
    }
    bool GuildUnlocked() override {
        Asked();
        return true;
    }
};

}  // namespace Corvane::Game
