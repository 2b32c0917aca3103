/*
 * Ends a tutorial through the player service and closes its script from the answer, then raises
 * the state machine's enter event again so that another tutorial can be picked. The request holds
 * the script weakly, so the answer may come after the script has gone.
 */
#include "tutorial/pvp/ModeTutorialEnd.h"

#include <utility>

#include "app/LoaderHandler.h"
#include "net/service/PlayerService.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "tutorial/engine/InterfaceTutorialScript.h"
#include "tutorial/engine/TutorialManager.h"
#include "ui/CVUISceneState.h"
#include "ui/CVUIStateMachine.h"

namespace Corvane::Tutorials {

void ModeTutorialEnd::Record(InterfaceTutorialScript& script, POCO::Multiplayer::Tutorial tutorial, bool withLoader, const std::string& what,
                             std::function<void(InterfaceTutorialScript&)> recorded) {
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (service == nullptr || player == nullptr) {
        Platform::Debug::LogError(what);
        script.FinishCurrentTutorial();
        return;
    }
    if (withLoader) {
        if (App::LoaderHandler* loader = App::LoaderHandler::Instance()) loader->Show();
    }
    const Platform::ObjectRef<InterfaceTutorialScript> self(&script);
    service->FinishMultiplayerTutorial(player->Id, tutorial, [self, tutorial, withLoader, recorded = std::move(recorded)] {
        if (withLoader) {
            if (App::LoaderHandler* loader = App::LoaderHandler::Instance()) loader->Hide();
        }
        // Counted before the weak handle is checked: a script destroyed during the request still
        // has its tutorial marked as played.
        TutorialManager::RecordPlayed(tutorial);
        InterfaceTutorialScript* standing = self.Get();
        if (standing == nullptr) return;
        // Runs before the script finishes, so a flag set here, such as the championship script's
        // `_finished`, is already in place when its OnDestroy reads it.
        if (recorded) recorded(*standing);
        standing->FinishCurrentTutorial();
    }, nullptr);
}

void ModeTutorialEnd::ChooseNext() {
    UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance();
    if (machine == nullptr) return;
    // The scene state (the mode's lair), whose entry the manager chooses the mode's tutorials by; the
    // scene's root interface state under it (the mode lair's top bar) chooses none.
    const UI::CVUISceneState* scene = machine->CurrentState.Get();
    // Only the event is raised, with the state the machine is already in; no state change is asked
    // for.
    if (scene != nullptr) machine->OnEnterStateStart.Call(scene->State);
}

}  // namespace Corvane::Tutorials
