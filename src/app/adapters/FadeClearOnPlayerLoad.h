#pragma once

#include "platform/engine/ObjectRef.h"

namespace Corvane::UI {
class CVUIStateMachine;
}

namespace Corvane::App {

// The state machine's first frame waits, through this, for the player handler's delayed player-loaded
// event: when it comes, the wait ends and the machine's black fade panel shows nothing. A machine gone
// by then is left alone; a handler gone meanwhile ends nothing. Install hands the machines the wait.
class FadeClearOnPlayerLoad {
public:
    static void Install();
    static void Uninstall();

private:
    static void Await(UI::CVUIStateMachine& machine);
    static void PlayerLoaded();

    static inline Platform::ObjectRef<UI::CVUIStateMachine> _machine;
};

}  // namespace Corvane::App
