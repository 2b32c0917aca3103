#pragma once

#include "core/collections/Action.h"
#include "platform/engine/ObjectRef.h"
#include "ui/CVUIPanelType.h"

namespace Corvane::UI {
class CVUIState;
}

namespace Corvane::Tutorials {

class InterfaceTutorialScript;

// The world map button's step the lair tutorials share: the lair's map button is a navigation
// button whose own click list belongs to the navigation bar, so its press is heard as the switch it
// starts on the state it drives. That switch completes the script's step once, when the script's
// timing says; the map's switching in is heard once as well, holding the map still if asked (the map
// screen turns panning on again itself). A switch elsewhere keeps both listening: dropping the
// handlers there would leave the step waiting for a press it can no longer hear.
//
// A member of its script: it holds the script weakly, and its lists are left by `Stop`, which the
// script calls when it finishes or goes. A copy (a cloned template's) starts out hearing nothing.
class WorldMapButtonWatch {
public:
    using Hook = Gameplay::Callbacks::Action<>;
    using SwitchHook = Gameplay::Callbacks::Action<UI::CVUIPanelType, UI::CVUIPanelType>;

    // A script's own handlers of the state's switches, registered on the state in the watch's place
    // (each passes its call on to `SwitchingOut` or `SwitchedIn`), so that the state's lists name the
    // script's handlers. One left empty is the watch's own.
    struct Handlers {
        SwitchHook Pressed;
        SwitchHook MapIn;
    };

    // When the switch to the map completes the step.
    enum class Completion {
        // As the switch starts.
        AtTheSwitch,
        // As the switch starts, or as it ends for a state showing its own panel (the boss screen's
        // home view), which switches to a substate without announcing the start.
        AtTheSwitchOrItsEnd,
        // Once the map has switched in; as the switch starts the step gives its lifted objects back
        // and leaves the screen, so that they do not go with the screen it leaves.
        OnceTheMapIsIn,
    };

    WorldMapButtonWatch() = default;
    WorldMapButtonWatch(const WorldMapButtonWatch&) {}
    WorldMapButtonWatch& operator=(const WorldMapButtonWatch&) { return *this; }
    ~WorldMapButtonWatch() { Stop(); }

    // Listens anew on `state` (the one the map button switches) for the step `step`. `pressed` is
    // called as the step completes, `mapIn` once the map has switched in (before the step completes
    // where both come with it); both only while the script is there. A null state logs, naming the
    // script, and hears nothing: the step cannot complete.
    void Listen(InterfaceTutorialScript& script, const char* name, int step, UI::CVUIState* state, bool holdStill, Hook pressed = {},
                Hook mapIn = {}, Completion completion = Completion::AtTheSwitch, Handlers handlers = {});
    // Stops hearing the press (a step completed another way) or the map's switching in (a script that
    // holds the map its own way once it has what it needs from it).
    void StopPress();
    void StopMapIn();
    void Stop();

    bool ListeningToPress() const { return _listeningToPress; }
    bool MapIn() const { return _mapIn; }

    void SwitchingOut(UI::CVUIPanelType currentSubstate, UI::CVUIPanelType nextSubstate);
    void PressedIn(UI::CVUIPanelType previousSubstate, UI::CVUIPanelType nextSubstate);
    void SwitchedIn(UI::CVUIPanelType previousSubstate, UI::CVUIPanelType nextSubstate);

private:
    void Pressed();

    Platform::ObjectRef<InterfaceTutorialScript> _script;
    Platform::ObjectRef<UI::CVUIState> _state;
    int _step = -1;
    bool _holdStill = false;
    Completion _completion = Completion::AtTheSwitch;
    Hook _pressed;
    Hook _mapInHook;
    SwitchHook _pressedHandler;
    SwitchHook _mapInHandler;
    bool _listeningToPress = false;
    bool _listeningToMapIn = false;
    bool _mapIn = false;
};

}  // namespace Corvane::Tutorials
