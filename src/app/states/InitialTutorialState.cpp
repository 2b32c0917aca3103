/*
 * Prepares the tutorial whenever the state machine announces that this state is being entered.
 * OnEnable and OnDisable bracket the listening, and the handler sets the location before it deals
 * with the player copy, so a missing template still leaves the location set.
 */
#include "app/states/InitialTutorialState.h"

#include "level/flow/LocationAsset.h"
#include "level/flow/scene/LevelManager.h"
#include "platform/engine/Object.h"
#include "player/handler/PlayerHandler.h"
#include "ui/CVUIStateMachine.h"

namespace Corvane::UI {

namespace {
using TutorialEntry = Callback<CVUIPanelType>::ActionType;
}  // namespace

void InitialTutorialState::OnEnable() {
    CVUIStateMachine* machine = CVUIStateMachine::Instance();
    if (machine == nullptr) return;
    machine->OnEnterStateStart.Register(TutorialEntry(this, &InitialTutorialState::OnEnterStateStarted));
    // Remembered so that OnDisable unregisters from this same machine, even if Instance has
    // changed since.
    _machine = machine;
}

void InitialTutorialState::OnDisable() {
    if (CVUIStateMachine* machine = _machine.Get()) {
        machine->OnEnterStateStart.Unregister(TutorialEntry(this, &InitialTutorialState::OnEnterStateStarted));
    }
    _machine.Reset();
}

void InitialTutorialState::OnEnterStateStarted(CVUIPanelType type) {
    // The event reports other states' entries too.
    if (type != State) return;
    // The level manager gets a plain pointer; ownership stays with the shared pointer here.
    Level::LevelManager::CurrentLocation = InitialTutorialLocation.get();
    const Platform::GameObject* original = MockupPlayerHandler.Get();
    if (original == nullptr) return;
    Platform::GameObject* copy = Platform::Object::Instantiate(original);
    if (copy == nullptr) return;
    Platform::Object::DontDestroyOnLoad(copy);
    copy->SetActive(true);
    if (auto* handler = copy->GetComponent<Players::PlayerHandler>()) Players::PlayerHandler::SetInstance(handler);
}

}  // namespace Corvane::UI
