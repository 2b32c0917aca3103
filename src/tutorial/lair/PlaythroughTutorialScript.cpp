/*
 * Teaches the switch to another playthrough: the player opens the world map from the lair, then
 * picks a button in the map's strip. Awake must offer the available playthroughs before the map is
 * opened, or the strip would lack the button that ShowStep lifts. The mode step ends on the
 * playthrough-change event, and _listeningToModes records whether the script is registered for it.
 * StopListening undoes both the map button's watch and that registration, and runs at the map
 * step, at the finish and on destruction.
 */
#include "tutorial/lair/PlaythroughTutorialScript.h"

#include <string>

#include "net/service/PlayerService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/PlaythroughClientUtil.h"
#include "player/model/Player.h"
#include "tutorial/engine/TutorialFinishRecord.h"
#include "tutorial/engine/TutorialStepReport.h"
#include "tutorial/lair/LairSwitchingState.h"

namespace Corvane::Tutorials {

namespace {

using Players::PlaythroughClientUtil;
using ModeEvent = Corvane::Gameplay::Callbacks::Action<>;

}  // namespace

void PlaythroughTutorialScript::Awake() {
    InterfaceTutorialScript::Awake();
    auto* references = Platform::Object::FindObjectOfType<PlaythroughTutorialReferences>();
    if (references == nullptr) {
        Platform::Debug::LogError(std::string(MissingReferences));
        // The script stays without offering playthroughs or reporting a start; ShowStep copes with
        // the empty reference.
        return;
    }
    _references = references;
    Append(ClickMapIndex, references->MapButton.Get());
    // The playthroughs this tutorial opens are offered from its start (its run raised their flag),
    // so that the map it opens makes their buttons, whatever the lair's opening offered before.
    PlaythroughClientUtil::SetupAvailablePlaythroughs();
    _tutorialStepTime = _tutorialTotalTime = Platform::Time::time();
    TutorialStepReport::Started(VersionId);
}

void PlaythroughTutorialScript::ShowStep(int index, float cooldown) {
    // With _tutorialStep at -1 the first step counts from the time taken in Awake.
    if (_tutorialStep != -1) _tutorialStepTime = Platform::Time::time();
    InterfaceTutorialScript::ShowStep(index, cooldown);
    if (Finished()) return;
    PlaythroughTutorialReferences* references = _references.Get();
    if (index == ClickMapIndex) {
        StopListening();
        _mapButton.Listen(*this, "PlaythroughTutorialScript", index, LairSwitchingState::Of(references != nullptr ? references->MapButton.Get() : nullptr),
                          true, {}, {}, WorldMapButtonWatch::Completion::AtTheSwitch,
                          {WorldMapButtonWatch::SwitchHook(this, &PlaythroughTutorialScript::MapButtonPressed),
                           WorldMapButtonWatch::SwitchHook(this, &PlaythroughTutorialScript::MapPanelInitialized)});
    } else if (index == ChangeModeIndex) {
        // With the default indexes, a player in playthrough 3 goes from step 3 on to step 4, while
        // one with no current playthrough is taught the switch.
        const Players::Playthrough* current = PlaythroughClientUtil::CurrentPlaythrough();
        if (current != nullptr && current->Index == TaughtPlaythrough) {
            // The cooldown just started refuses this press: the delayed display shows the next step
            // in this one's place, and the mode step is never shown.
            _tutorialStep = ChangeModeIndex + 1;
            NextStep(0.2f);
            // Returns before the lift and the registration, so a passed-over step leaves nothing
            // to undo.
            return;
        }
        // Kept for PlaythroughModeChanged, which puts this same button back in its place.
        _playthroughButton = references != nullptr ? references->PlaythroughButton() : nullptr;
        if (Platform::GameObject* button = _playthroughButton.Get()) LiftIntoStep(index, button);
        // A repeated show must not register twice, or one switch would be handled twice.
        if (!_listeningToModes) PlaythroughClientUtil::OnChangePlayThroughIndex.Register(ModeEvent(this, &PlaythroughTutorialScript::PlaythroughModeChanged));
        _listeningToModes = true;
    }
}

void PlaythroughTutorialScript::PlaythroughModeChanged() {
    // Unregistered before the step completes, so a further switch cannot complete a later step.
    PlaythroughClientUtil::OnChangePlayThroughIndex.Unregister(ModeEvent(this, &PlaythroughTutorialScript::PlaythroughModeChanged));
    _listeningToModes = false;
    // The switch comes once: one inside the step's cooldown is held past it, not lost.
    CompleteStep(0.2f);
    if (Platform::GameObject* button = _playthroughButton.Get()) {
        // Index 3 is the place TableChild reads for this button; with the button elsewhere in the
        // table, another child would be found there.
        button->GetTransform().SetSiblingIndex(PlaythroughTutorialReferences::PlaythroughButtonIndex);
    }
}

void PlaythroughTutorialScript::MapButtonPressed(UI::CVUIPanelType currentSubstate, UI::CVUIPanelType nextSubstate) {
    _mapButton.SwitchingOut(currentSubstate, nextSubstate);
}

void PlaythroughTutorialScript::MapPanelInitialized(UI::CVUIPanelType previousSubstate, UI::CVUIPanelType nextSubstate) {
    _mapButton.SwitchedIn(previousSubstate, nextSubstate);
}

void PlaythroughTutorialScript::StopListening() {
    _mapButton.Stop();
    if (_listeningToModes) PlaythroughClientUtil::OnChangePlayThroughIndex.Unregister(ModeEvent(this, &PlaythroughTutorialScript::PlaythroughModeChanged));
    _listeningToModes = false;
}

void PlaythroughTutorialScript::OnDestroy() {
    // The change event is static and outlives the script, which must leave no handler of its own
    // in it.
    StopListening();
    InterfaceTutorialScript::OnDestroy();
}

void PlaythroughTutorialScript::FinishTutorial() {
    StopListening();
    TutorialStepReport::Finished(VersionId);
    // No follow-up is passed here, unlike in the world-map tutorial, which also presses the map's
    // play button.
    TutorialFinishRecord::Send(
        *this, TutorialFinishRecord::For::Player, "PlaythroughTutorialScript: no player to record the playthroughs' tutorial for",
        [](Assets::Scripts::Service::PlayerService& service, const std::string& player, std::int32_t, TutorialFinishRecord::Done done) {
            service.FinishPlaythroughTutorial(player, std::move(done));
        },
        &Players::Player::FinishedPlaythroughTutorial);
}

}  // namespace Corvane::Tutorials
