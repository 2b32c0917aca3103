/*
 * Runs the guild raid tutorial, whose last wait is for a substate switch on a state two levels
 * above the current one. Awake hands three scene buttons to the base script, ShowStep finds that
 * state and registers SubStateChanged, and the handler takes itself off and completes the step.
 * The state reference and its flag belong together: the flag says whether the handler is
 * registered on that very state.
 */
#include "tutorial/lair/GuildRaidTutorialScript.h"

#include <string>

#include "net/service/PlayerService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "tutorial/engine/TutorialFinishRecord.h"
#include "tutorial/engine/TutorialStepReport.h"
#include "ui/CVUIState.h"

namespace Corvane::Tutorials {

namespace {

using UI::CVUIPanelType;
using GuildRaidScript = GuildRaidTutorialScript;
using SwitchEvent = Corvane::Gameplay::Callbacks::Action<CVUIPanelType, CVUIPanelType>;

// The static is shared by all instances, so the missing references are logged once per run,
// however many times the tutorial is created.
bool& MissingGuildRaidReferencesLogged() {
    static bool logged = false;
    return logged;
}

}  // namespace

void GuildRaidTutorialScript::Awake() {
    InterfaceTutorialScript::Awake();
    auto* references = Platform::Object::FindObjectOfType<GuildRaidTutorialReferences>();
    if (references == nullptr) {
        if (!MissingGuildRaidReferencesLogged()) Platform::Debug::LogError(std::string(MissingReferences));
        MissingGuildRaidReferencesLogged() = true;
        // Its steps would wait on screens it cannot name: it ends at its first step, unrecorded.
        _withoutReferences = true;
        return;
    }
    _references = references;
    Append(RankingInxed, references->RankingButton.Get());
    Append(DonationTicketIndice, references->DonationTicket.Get());
    Append(OpenRaidIndex, references->GuildRaidButton.Get());
    _tutorialStepTime = _tutorialTotalTime = Platform::Time::time();
    TutorialStepReport::Started(VersionId);
}

// The missing references case is settled before the base call, so the base does not show a step
// for a tutorial that ends here.
void GuildRaidTutorialScript::ShowStep(int index, float cooldown) {
    if (EndedWithoutReferences(index)) return;
    InterfaceTutorialScript::ShowStep(index, cooldown);
    if (Finished() || _references.Get() == nullptr || index != OpenRaidIndex) return;
    // The guild raid screen is a substate of the state two levels above the guild screen.
    const UI::CVUIState* current = UI::CVUIState::CurrentState();
    UI::CVUIState* parent = current != nullptr ? current->ParentState() : nullptr;
    UI::CVUIState* holder = parent != nullptr ? parent->ParentState() : nullptr;
    if (holder == nullptr) {
        Platform::Debug::LogError("GuildRaidTutorialScript: the guild screen stands under no state two levels up; the raid step cannot be completed");
        return;
    }
    // If the step is shown again under another state, the handler comes off the old one first.
    // That clears the flag, so the registration below goes to the new holder; with the same holder
    // the flag stays set and nothing is added.
    if (_onSubStateChanged && _parentState.Get() != holder) StopListening();
    _parentState = holder;
    if (!_onSubStateChanged) holder->OnSwitchingOutSubstateStart.Register(SwitchEvent(this, &GuildRaidScript::SubStateChanged));
    _onSubStateChanged = true;
}

// The panel types are ignored: during the raid step, any substate switch starting on the listened
// state completes it.
void GuildRaidTutorialScript::SubStateChanged(CVUIPanelType, CVUIPanelType) {
    if (GetCurrentStep() != OpenRaidIndex) return;
    StopListening();
    CompleteStep(0.2f);
}

void GuildRaidTutorialScript::StopListening() {
    if (UI::CVUIState* state = _parentState.Get(); state != nullptr && _onSubStateChanged) {
        state->OnSwitchingOutSubstateStart.Unregister(SwitchEvent(this, &GuildRaidScript::SubStateChanged));
    }
    _onSubStateChanged = false;
}

void GuildRaidTutorialScript::OnDestroy() {
    StopListening();
    InterfaceTutorialScript::OnDestroy();
}

// Listening stops before the finish is sent, so no switch can complete a step while the reply is
// awaited.
void GuildRaidTutorialScript::FinishTutorial() {
    StopListening();
    TutorialStepReport::Finished(VersionId);
    TutorialFinishRecord::Send(
        *this, TutorialFinishRecord::For::Player, "GuildRaidTutorialScript: no player to record the guild raid tutorial for",
        [](Assets::Scripts::Service::PlayerService& service, const std::string& player, std::int32_t, TutorialFinishRecord::Done done) {
            service.FinishGuildRaidTutorial(player, std::move(done));
        },
        &Players::Player::FinishedGuildRaidTutorial);
}

}  // namespace Corvane::Tutorials
