#pragma once

#include "ui/BasePanel.h"

namespace Corvane::Multiplayer {

// The panel of a mode state that only holds others (the battle scene's mode state around the choice
// screen): it opens and closes as any panel, showing nothing of its own.
class MultiplayerEmptyPanel final : public UI::BasePanel {};

}  // namespace Corvane::Multiplayer
