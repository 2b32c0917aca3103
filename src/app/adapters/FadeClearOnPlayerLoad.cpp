/*
 * Parks the machine that asked last until the player handler's event arrives, then clears its fade
 * and drops the registration, so each wait ends after one event. There is one slot: a second Await
 * replaces the first machine.
 */
#include "app/adapters/FadeClearOnPlayerLoad.h"

#include "player/handler/PlayerHandler.h"
#include "ui/CVUIStateMachine.h"

namespace Corvane::App {

void FadeClearOnPlayerLoad::Install() { UI::CVUIStateMachine::ClearFadeAfterPlayerLoad = &FadeClearOnPlayerLoad::Await; }

void FadeClearOnPlayerLoad::Uninstall() {
    UI::CVUIStateMachine::ClearFadeAfterPlayerLoad = nullptr;
    if (Players::PlayerHandler* handler = Players::PlayerHandler::Instance()) {
        handler->OnPlayerLoadedDelayed.Unregister(&FadeClearOnPlayerLoad::PlayerLoaded);
    }
    _machine.Reset();
}

void FadeClearOnPlayerLoad::Await(UI::CVUIStateMachine& machine) {
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    if (handler == nullptr) return;
    _machine = &machine;
    // Removed before it is added, so repeated waits do not stack registrations of the same
    // function.
    handler->OnPlayerLoadedDelayed.Unregister(&FadeClearOnPlayerLoad::PlayerLoaded);
    handler->OnPlayerLoadedDelayed.Register(&FadeClearOnPlayerLoad::PlayerLoaded);
}

void FadeClearOnPlayerLoad::PlayerLoaded() {
    if (Players::PlayerHandler* handler = Players::PlayerHandler::Instance()) {
        handler->OnPlayerLoadedDelayed.Unregister(&FadeClearOnPlayerLoad::PlayerLoaded);
    }
    // The reference yields null once the machine is destroyed, which skips the clearing.
    if (UI::CVUIStateMachine* machine = _machine.Get()) machine->ClearFade();
    _machine.Reset();
}

}  // namespace Corvane::App
