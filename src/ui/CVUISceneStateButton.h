#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/CVUIPanelType.h"

namespace Corvane::UI {

// A button that opens a scene state: nothing while anything changes; a tutorial not yet played runs
// instead (the tutorials install how to ask and run them). It sits next to the toolkit's button on its
// object, whose click calls it.
class CVUISceneStateButton : public Platform::Component {
public:
    CVUIPanelType StateType = CVUIPanelType::None;
    int SingleTutorialType = 0;
    static inline std::function<bool(int tutorial)> TutorialPlayed;
    static inline std::function<void(int tutorial)> RunTutorial;
    // The same for a tutorial of the player-against-player mode (0 is none).
    int MultiplayerTutorialType = 0;
    static inline std::function<bool(int tutorial)> MultiplayerTutorialPlayed;
    static inline std::function<void(int tutorial)> RunMultiplayerTutorial;

    void OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::ObjectRef<Platform::UI::Button> _button;
    int _clickSubscription = -1;
};

}  // namespace Corvane::UI
