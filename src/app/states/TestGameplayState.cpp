/*
 * Ties the state's handler on the machine's enter event to its own lifetime: registered on
 * creation, taken off on destruction, with the machine remembered in between.
 */
#include "app/states/TestGameplayState.h"

#include "level/flow/LocationAsset.h"
#include "level/flow/scene/LevelManager.h"
#include "platform/engine/Time.h"
#include "ui/CVUIStateMachine.h"

namespace Corvane::UI {

namespace {
using TestGameplayEntry = Callback<CVUIPanelType>::ActionType;
}  // namespace

void TestGameplayState::OnCreated() {
    SetUpGameplay();
    Platform::Time::targetFrameRate = TargetFrameRate;
    if (CVUIStateMachine* machine = CVUIStateMachine::Instance()) {
        machine->OnEnterStateStart.Register(TestGameplayEntry(this, &TestGameplayState::OnEnterStateStarted));
        _machine = machine;
    }
    Level::LevelManager::CurrentLocation = Location;
    // The level manager gets the address of the location's own first element, not of a copy.
    if (Location != nullptr && !Location->Levels.empty()) Level::LevelManager::Setup(&Location->Levels.front());
}

void TestGameplayState::OnDestroy() {
    if (CVUIStateMachine* machine = _machine.Get()) {
        // A freshly built action matches the registered one, because actions compare by target and
        // member function.
        machine->OnEnterStateStart.Unregister(TestGameplayEntry(this, &TestGameplayState::OnEnterStateStarted));
    }
    _machine.Reset();
    GameplayState::OnDestroy();
}

}  // namespace Corvane::UI
