#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/ui/ITouchReceiver.h"
#include "ui/CVUIPanelType.h"

namespace Corvane::UI {

// A button that opens a scene state: nothing while anything changes; a tutorial not yet played runs
// instead (the tutorials install how to ask and run them).
class CVUISceneStateButton : public Platform::Component, public Platform::UI::ITouchReceiver {
public:
    CVUIPanelType StateType = CVUIPanelType::None;
    int SingleTutorialType = 0;
    static inline std::function<bool(int tutorial)> TutorialPlayed;
    static inline std::function<void(int tutorial)> RunTutorial;
    // The same for a tutorial of the player-against-player mode (0 is none).
    int MultiplayerTutorialType = 0;
    static inline std::function<bool(int tutorial)> MultiplayerTutorialPlayed;
    static inline std::function<void(int tutorial)> RunMultiplayerTutorial;

    void OnClick() override;
};

}  // namespace Corvane::UI
