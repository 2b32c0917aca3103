#pragma once

#include <string>

#include "core/collections/Callback.h"

namespace Corvane::UI {

// The UI state machine, as far as the pools use it: the event raised with the name of the scene being
// left, just before the loading scene is loaded. Instance is empty while the game shuts down.
class CVUIStateMachine {
public:
    virtual ~CVUIStateMachine() = default;

    static CVUIStateMachine* Instance() { return _instance; }
    static void SetInstance(CVUIStateMachine* instance) { _instance = instance; }

    Callback<std::string> OnSceneUnload{1, false};

private:
    static inline CVUIStateMachine* _instance = nullptr;
};

}  // namespace Corvane::UI
