#pragma once

#include "ui/CVUIPanelType.h"

namespace Platform {
class GameObject;
}
namespace Corvane::UI {
class CVUIState;
}

namespace Corvane::Game {

// An entry the game adds to the lair's navigation bar: tapped, it opens `type` among the lair root's
// substates. It is made inactive, its fields set as a scene's are before it is enabled, so that the
// caller can add what the entry shows (a badge) and then enables it.
class LairNavigationEntry {
public:
    static Platform::GameObject* Make(UI::CVUIState* lairRoot, Platform::GameObject* navigationBar, const char* name, UI::CVUIPanelType type);
};

}  // namespace Corvane::Game
