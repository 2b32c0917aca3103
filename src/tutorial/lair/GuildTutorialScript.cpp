/*
 * Runs the guild tutorial, two of whose steps wait for the interface to change state. The open
 * guild step listens to the state that the guild button switches, and the back step listens to the
 * whole state machine. Each handler checks the current step, takes itself off and calls
 * CompleteStep, while two flags record which handlers are on. The script also lends its arrow to
 * the back button, outside its own hierarchy, so the arrow has to be put back or destroyed
 * separately.
 */
#include "tutorial/lair/GuildTutorialScript.h"

#include <string>

#include "net/service/PlayerService.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/math/Vector3.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "tutorial/engine/TutorialFinishRecord.h"
#include "tutorial/engine/TutorialStepReport.h"
#include "tutorial/engine/TutorialUtil.h"
#include "tutorial/lair/ClassSkillsTutorialReferences.h"
#include "tutorial/lair/LairSwitchingState.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"

namespace Corvane::Tutorials {

namespace {

using UI::CVUIPanelType;
using GuildScript = GuildTutorialScript;
using SwitchEvent = Corvane::Gameplay::Callbacks::Action<CVUIPanelType, CVUIPanelType>;
using PanelTypeEvent = Corvane::Gameplay::Callbacks::Action<CVUIPanelType>;

// One flag for all instances: the error appears once per run, even if the tutorial is created
// again.
bool& MissingGuildReferencesLogged() {
    static bool logged = false;
    return logged;
}

// Walks up the parents from the object itself, so an object counts as under itself. For an arrow
// whose grandparent is the root, the third pass returns true; a null object returns false.
bool Under(const Platform::GameObject* object, const Platform::GameObject* root) {
    for (const Platform::Transform* t = object != nullptr ? &object->GetTransform() : nullptr; t != nullptr; t = t->Parent()) {
        if (t->GetGameObject() == root) return true;
    }
    return false;
}

}  // namespace

void GuildTutorialScript::RemapReferences(const Platform::CloneMap& map) {
    InterfaceTutorialScript::RemapReferences(map);
    GenericArrowTransform = map.Map(GenericArrowTransform);
}

void GuildTutorialScript::Awake() {
    InterfaceTutorialScript::Awake();
    // These references are optional. Without them the back step gets no lifted button and no
    // arrow, yet it still listens to the state machine.
    _classSkillReferences = Platform::Object::FindObjectOfType<ClassSkillsTutorialReferences>();
    if (Platform::GameObject* arrow = GenericArrowTransform.Get()) {
        // Noted before any step can move the arrow, as the place to return it to when there are no
        // class skill references.
        if (Platform::Transform* parent = arrow->GetTransform().Parent()) _genericArrowOldParent = parent->GetGameObject();
    }
    // Required, unlike the class skill references: without them no step gets a button and no start
    // is reported.
    auto* references = Platform::Object::FindObjectOfType<GuildTutorialReferences>();
    if (references == nullptr) {
        if (!MissingGuildReferencesLogged()) Platform::Debug::LogError(std::string(MissingReferences));
        MissingGuildReferencesLogged() = true;
        // Its steps would wait on screens it cannot name: it ends at its first step, unrecorded.
        _withoutReferences = true;
        return;
    }
    _references = references;
    Append(OpenGuildIndex, references->GuildButton.Get());
    if (ClassSkillsTutorialReferences* classSkills = _classSkillReferences.Get()) Append(BackButtonStep, classSkills->BackButton.Get());
    _tutorialStepTime = _tutorialTotalTime = Platform::Time::time();
    TutorialStepReport::Started(VersionId);
}

void GuildTutorialScript::ShowStep(int index, float cooldown) {
    // Comes before the base call, so a tutorial without its references ends here and the base
    // shows nothing for it.
    if (EndedWithoutReferences(index)) return;
    InterfaceTutorialScript::ShowStep(index, cooldown);
    if (Finished()) return;
    GuildTutorialReferences* references = _references.Get();
    if (references == nullptr) return;
    if (index == OpenGuildIndex) {
        // The state to listen to is derived from the button itself, so it follows whatever state
        // that button switches.
        UI::CVUIState* state = LairSwitchingState::Of(references->GuildButton.Get());
        if (state == nullptr) {
            Platform::Debug::LogError("GuildTutorialScript: the guild button switches no state; the guild step cannot be completed");
            return;
        }
        _parentState = state;
        if (!_onSubStateChanged) state->OnSwitchingOutSubstateStart.Register(SwitchEvent(this, &GuildScript::SubStateChanged));
        _onSubStateChanged = true;
    } else if (index == BackButtonStep) {
        ClassSkillsTutorialReferences* classSkills = _classSkillReferences.Get();
        Platform::GameObject* back = classSkills != nullptr ? classSkills->BackButton.Get() : nullptr;
        // Both ends are needed: with either the arrow or the back button absent, the step runs
        // without a pointer.
        if (Platform::GameObject* arrow = GenericArrowTransform.Get(); arrow != nullptr && back != nullptr) {
            TutorialUtil::SetGenericArrowToTarget(arrow, back, {0.0f, -200.0f, 0.0f}, {0.0f, -225.0f, 0.0f}, 180.0f);
        }
        UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance();
        // The flag keeps a back step shown twice from registering twice, and the machine is
        // remembered so that the handler is later removed from the same one.
        if (machine != nullptr && !_onBackButton) {
            _machine = machine;
            machine->OnEnterStateEnd.Register(PanelTypeEvent(this, &GuildScript::BackButtonpButtonPressed));
            _onBackButton = true;
        }
    }
}

// A switch during another step is ignored and leaves the handler registered, so the open guild
// step can still receive a later one.
void GuildTutorialScript::SubStateChanged(CVUIPanelType, CVUIPanelType) {
    if (GetCurrentStep() != OpenGuildIndex) return;
    if (UI::CVUIState* state = _parentState.Get()) state->OnSwitchingOutSubstateStart.Unregister(SwitchEvent(this, &GuildScript::SubStateChanged));
    _onSubStateChanged = false;
    CompleteStep(0.2f);
}

// Called when the state machine finishes entering a state, not by the button itself. The panel
// type is ignored, so whichever state is entered during the back step completes it.
void GuildTutorialScript::BackButtonpButtonPressed(CVUIPanelType) {
    if (GetCurrentStep() != BackButtonStep) return;
    if (UI::CVUIStateMachine* machine = _machine.Get()) machine->OnEnterStateEnd.Unregister(PanelTypeEvent(this, &GuildScript::BackButtonpButtonPressed));
    _onBackButton = false;
    ClassSkillsTutorialReferences* classSkills = _classSkillReferences.Get();
    if (Platform::GameObject* arrow = GenericArrowTransform.Get()) {
        // With class skill references the arrow is handed over with their back button as parent;
        // without them it goes to the parent noted in Awake.
        TutorialUtil::SetDisableGenericObjectAndReparent(arrow, classSkills != nullptr ? classSkills->BackButton.Get() : _genericArrowOldParent.Get(),
                                                         Platform::Vector3(0.0f, 0.0f, 0.0f));
    }
    CompleteStep(0.2f);
}

// Goes by the flags, so it is harmless after the handlers have removed themselves, and again in
// OnDestroy after FinishTutorial.
void GuildTutorialScript::StopListening() {
    if (UI::CVUIState* state = _parentState.Get(); state != nullptr && _onSubStateChanged) {
        state->OnSwitchingOutSubstateStart.Unregister(SwitchEvent(this, &GuildScript::SubStateChanged));
    }
    if (UI::CVUIStateMachine* machine = _machine.Get(); machine != nullptr && _onBackButton) {
        machine->OnEnterStateEnd.Unregister(PanelTypeEvent(this, &GuildScript::BackButtonpButtonPressed));
    }
    _onSubStateChanged = _onBackButton = false;
}

// The handlers come off first, since the state and the state machine can outlive this script and
// their events hold actions built on it.
void GuildTutorialScript::OnDestroy() {
    StopListening();
    // The arrow may stand under the lair's back button: it goes with its template, not with the button.
    if (Platform::GameObject* arrow = GenericArrowTransform.Get(); arrow != nullptr && !Under(arrow, GetGameObject())) {
        // Reached only for an arrow standing outside this script's object; one still below it is
        // destroyed along with the hierarchy.
        Platform::Object::Destroy(arrow);
    }
    InterfaceTutorialScript::OnDestroy();
}

// Listening stops before the record is sent, so a state change during the wait for the reply
// completes no further step.
void GuildTutorialScript::FinishTutorial() {
    StopListening();
    TutorialStepReport::Finished(VersionId);
    // The flag is set before the tutorial closes: the next entry into the guild screen may start the raid's.
    TutorialFinishRecord::Send(
        *this, TutorialFinishRecord::For::Player, "GuildTutorialScript: no player to record the guild tutorial for",
        [](Assets::Scripts::Service::PlayerService& service, const std::string& player, std::int32_t, TutorialFinishRecord::Done done) {
            service.FinishGuildTutorial(player, std::move(done));
        },
        &Players::Player::FinishedGuildTutorial);
}

}  // namespace Corvane::Tutorials
