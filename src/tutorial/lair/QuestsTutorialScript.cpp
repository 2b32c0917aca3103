/*
 * Leads the player from the lair's quest screens to the map and the play button, one step at a
 * time. Awake ties the buttons to their steps; ShowStep then prepares the step shown, by
 * registering for the event that ends it or by starting a coroutine that waits for what it needs.
 * The handlers drop their registrations before they call CompleteStep. The map, node and play
 * steps are handed to _closing. Each kind of registration has its own reference and flag or id, so
 * that it can be undone at the step's end, at the finish or on destruction.
 */
#include "tutorial/lair/QuestsTutorialScript.h"

#include <string>

#include "items/bosses/BossInformation.h"
#include "meta/rewards/DailyRewardSlot.h"
#include "meta/rewards/DailyRewardsPanel.h"
#include "net/service/PlayerService.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "screens/map/worldmap/MapPanel.h"
#include "screens/map/worldmap/Node.h"
#include "tutorial/engine/TutorialFinishRecord.h"
#include "tutorial/engine/TutorialStepReport.h"
#include "tutorial/engine/TutorialUtil.h"
#include "tutorial/engine/WorldMapButtonWatch.h"
#include "tutorial/lair/LairSwitchingState.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Tutorials {

namespace {

using Assets::Scripts::Service::PlayerService;
using LoginRewards::DailyRewardsPanel;
using UI::CVUIPanelType;
using SwitchEvent = Corvane::Gameplay::Callbacks::Action<CVUIPanelType, CVUIPanelType>;
using SlotEvent = Corvane::Gameplay::Callbacks::Action<LoginRewards::DailyRewardSlot*>;
using StateEvent = Corvane::Gameplay::Callbacks::Action<CVUIPanelType>;
using QuestsScript = QuestsTutorialScript;

// An unset or destroyed object is passed over, so callers need not check the arrow first.
void SetQuestsObjectActive(const Platform::ObjectRef<Platform::GameObject>& object, bool active) {
    if (Platform::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

// The arrow is this class's own reference, so it is remapped here besides what the base remaps.
void QuestsTutorialScript::RemapReferences(const Platform::CloneMap& map) {
    InterfaceTutorialScript::RemapReferences(map);
    GenericArrowTransform = map.Map(GenericArrowTransform);
}

void QuestsTutorialScript::Awake() {
    InterfaceTutorialScript::Awake();
    _classSkillReferences = Platform::Object::FindObjectOfType<ClassSkillsTutorialReferences>();
    _mapReferences = Platform::Object::FindObjectOfType<PlayTutorialReferences>();
    QuestsTutorialReferences* references = Platform::Object::FindObjectOfType<QuestsTutorialReferences>();
    // Without the references nothing is appended, the times are not set and no start is reported.
    // _references stays empty, which is why ShowStep tests it for null.
    if (references == nullptr) {
        Platform::Debug::LogError(std::string(MissingReferences));
        return;
    }
    _references = references;
    Append(QuestsButtonTutorialStep, references->QuestsButton.Get());
    Append(DailyRewardsButtonTutorialStep, references->DailyRewardsButton.Get());
    Append(DailyRewardsCollectButtonTutorialStep, references->DailyRewardsCollectButton.Get());
    // This can still be null when the achievements screen has not been made; ShowStep asks again
    // when the step is shown.
    Append(AchievementsButtonTutorialStep, references->Achievements());
    // The closing steps' buttons come from two other holders, and each is optional here: a missing
    // one only leaves its steps without a lifted button.
    if (ClassSkillsTutorialReferences* skills = _classSkillReferences.Get()) Append(BackButtonStep, skills->BackButton.Get());
    if (PlayTutorialReferences* map = _mapReferences.Get()) {
        Append(PlayMapButtonStep, map->MapButton.Get());
        Append(PlayButton, map->PlayButton.Get());
    }
    // Both clocks start at the same moment; ShowStep later renews only the step's.
    _tutorialStepTime = _tutorialTotalTime = Platform::Time::time();
    TutorialStepReport::Started(VersionId);
}

void QuestsTutorialScript::ShowStep(int index, float cooldown) {
    // Tested before the base call shows the new step: while no step has been shown (-1), the time
    // set in Awake stands.
    if (_tutorialStep != -1) _tutorialStepTime = Platform::Time::time();
    InterfaceTutorialScript::ShowStep(index, cooldown);
    // The base call may end the tutorial; a finished one must not register new listeners, since
    // FinishTutorial has already removed the old ones.
    if (Finished()) return;
    QuestsTutorialReferences* references = _references.Get();
    ClassSkillsTutorialReferences* skills = _classSkillReferences.Get();
    PlayTutorialReferences* map = _mapReferences.Get();
    if (index == QuestsButtonTutorialStep) {
        Platform::GameObject* button = references != nullptr ? references->QuestsButton.Get() : nullptr;
        if (button != nullptr) TutorialUtil::SetGenericArrowToTarget(GenericArrowTransform.Get(), button, {0, 200, 0}, {0, 225, 0}, 0);
        ListenToScreenButton(button, CVUIPanelType::LairQuests, SwitchEvent(this, &QuestsScript::QuestsButtonPressed),
                             SwitchEvent(this, &QuestsScript::QuestsInterfaceOpened));
    } else if (index == DailyRewardsButtonTutorialStep) {
        ListenToScreenButton(references != nullptr ? references->DailyRewardsButton.Get() : nullptr, CVUIPanelType::LairQuestsDailyRewards,
                             SwitchEvent(this, &QuestsScript::DailyRewardsButtonPressed), SwitchEvent(this, &QuestsScript::DailyRewardsInterfaceOpened));
    } else if (index == DailyRewardsSelectTutorialStep - 1 || index == DailyRewardsSelectTutorialStep) {
        StartCoroutine(WaitForRewards(index));
    } else if (index == DailyRewardsCollectButtonTutorialStep) {
        StartCoroutine(WaitForRewards(index));
    } else if (index == DailyRewardsCollectAnimationTutorialStep) {
        StartCoroutine(WaitForDailyRewardCollectAnimation());
    } else if (index == AchievementsButtonTutorialStep) {
        Platform::GameObject* button = references != nullptr ? references->Achievements() : nullptr;
        // A button the game made after the creation joins the step now.
        LiftIntoStep(index, button);
        ListenToScreenButton(button, CVUIPanelType::LairQuestsAchievements, SwitchEvent(this, &QuestsScript::AchievementsButtonPressed),
                             SwitchEvent(this, &QuestsScript::AchievementsInterfaceOpened));
    } else if (index == BackButtonStep) {
        Platform::GameObject* back = skills != nullptr ? skills->BackButton.Get() : nullptr;
        // Mirrors the quests button's arrow: the offsets 200 and 225 become -200 and -225, and the
        // last argument is 180 instead of 0.
        if (back != nullptr) TutorialUtil::SetGenericArrowToTarget(GenericArrowTransform.Get(), back, {0, -200, 0}, {0, -225, 0}, 180);
        if (UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance()) {
            // Removes an earlier registration first, so showing the step again does not leave the
            // handler registered twice.
            StopListeningToMachine();
            machine->OnEnterStateEnd.Register(StateEvent(this, &QuestsScript::BackButtonpButtonPressed));
            _listeningToMachine = true;
        }
    } else if (index == PlayMapButtonStep) {
        Platform::GameObject* button = map != nullptr ? map->MapButton.Get() : nullptr;
        // The inner button named by the references wins; the search below the map button is only
        // the fallback.
        UI::UIButtonEnhanced* inner = skills != nullptr ? skills->MapButtonInnerButton.Get() : nullptr;
        if (inner == nullptr && button != nullptr) inner = button->GetComponentInChildren<UI::UIButtonEnhanced>(true);
        // A lair button that switches by its own action has no inner button to click: the switch to
        // the map moves the step on as the click would, so only a button without a switch is a fault.
        if (inner != nullptr) ListenToClick(inner);
        // Drops what a screen step may have left registered, because from here _closing follows
        // the switch to the map.
        StopListeningToSwitches();
        // Like its screens' steps, this one leaves the screen as the switch starts and moves on once
        // the map is in, held still for the rest of the tutorial.
        _closing.MapButtonStep(*this, button, GenericArrowTransform, true, WorldMapButtonWatch::Completion::OnceTheMapIsIn,
                               WorldMapButtonWatch::Hook(this, &QuestsScript::MapReached),
                               {{}, WorldMapButtonWatch::SwitchHook(this, &QuestsScript::MapPanelInitialized)});
    } else if (index == SelectWaillingCavernsStep) {
        StartCoroutine(FindLevelButton());
    } else if (index == PlayButton) {
        _closing.PlayStep(*this, map != nullptr ? map->PlayButton.Get() : nullptr, skills != nullptr ? skills->PlayButtonButton.Get() : nullptr,
                          GenericArrowTransform, LairClosingSteps::ClickHandler(this, &QuestsScript::OnPlayButtonClicked));
    }
}

// Registers for both ends of one screen switch: pressed runs when the button's state starts to
// switch out, opened when the next one has finished switching in. One pair is held at a time, so
// an earlier pair is dropped first, even when the new button turns out to switch nothing.
void QuestsTutorialScript::ListenToScreenButton(Platform::GameObject* button, CVUIPanelType screen, SwitchHandler pressed, SwitchHandler opened) {
    StopListeningToSwitches();
    UI::CVUIState* state = LairSwitchingState::Of(button);
    if (state == nullptr) {
        Platform::Debug::LogError("QuestsTutorialScript: the lifted button of step " + std::to_string(GetCurrentStep()) +
                                  " switches no state; the step cannot be completed");
        return;
    }
    // State, screen and handlers are kept because the later calls need them: the screen filters
    // the switches, and the same handlers must be given to Unregister.
    _switchingState = state;
    _expectedScreen = screen;
    _pressedHandler = pressed;
    _openedHandler = opened;
    state->OnSwitchingOutSubstateStart.Register(pressed);
    state->OnSwitchingInSubstateFinish.Register(opened);
    _listeningToPress = _listeningToSwitch = true;
}

// These six share two bodies: the screen waited for lies in _expectedScreen, so the handlers pass
// on only the state being entered.
void QuestsTutorialScript::QuestsButtonPressed(CVUIPanelType, CVUIPanelType nextSubstate) { ScreenSwitchStarted(nextSubstate); }
void QuestsTutorialScript::QuestsInterfaceOpened(CVUIPanelType, CVUIPanelType nextSubstate) { ScreenSwitchedIn(nextSubstate); }
void QuestsTutorialScript::DailyRewardsButtonPressed(CVUIPanelType, CVUIPanelType nextSubstate) { ScreenSwitchStarted(nextSubstate); }
void QuestsTutorialScript::DailyRewardsInterfaceOpened(CVUIPanelType, CVUIPanelType nextSubstate) { ScreenSwitchedIn(nextSubstate); }
void QuestsTutorialScript::AchievementsButtonPressed(CVUIPanelType, CVUIPanelType nextSubstate) { ScreenSwitchStarted(nextSubstate); }
void QuestsTutorialScript::AchievementsInterfaceOpened(CVUIPanelType, CVUIPanelType nextSubstate) { ScreenSwitchedIn(nextSubstate); }

void QuestsTutorialScript::ScreenSwitchStarted(CVUIPanelType nextSubstate) {
    // The step leaves the screen as the switch to its screen starts; a switch elsewhere keeps it.
    if (nextSubstate != _expectedScreen) return;
    // Only the press is unregistered; the other handler must stay, as ScreenSwitchedIn is what
    // completes the step.
    if (UI::CVUIState* state = _switchingState.Get(); state != nullptr && _listeningToPress) state->OnSwitchingOutSubstateStart.Unregister(_pressedHandler);
    _listeningToPress = false;
    // Of the three screen steps only the quests one points the arrow at its button, so only there
    // is it taken back under this object.
    if (_expectedScreen == CVUIPanelType::LairQuests) TutorialUtil::SetDisableGenericObjectAndReparent(GenericArrowTransform.Get(), GetGameObject(), {0, 0, 0});
    // The lifted button goes back to its place before the screen changes.
    ReturnLiftedObjects();
    // Hidden, not completed: the step stays current until its screen is in.
    HideCurrentStep();
}

void QuestsTutorialScript::ScreenSwitchedIn(CVUIPanelType nextSubstate) {
    // A switch to another screen leaves both the step and its registrations as they are, so the
    // player can still come back and open the right one.
    if (nextSubstate != _expectedScreen) return;
    // Must come before CompleteStep: done afterwards, it could remove the handlers the next step
    // has just registered.
    StopListeningToSwitches();
    CompleteStep(0.2f);
}

// Only tidies up once the map is reached. The click is dropped too, so that a later press cannot
// run MapButtonPressed and complete another step.
void QuestsTutorialScript::MapReached() {
    SetQuestsObjectActive(GenericArrowTransform, false);
    StopListeningToClick();
}

// Serves three steps: the one before the selection lifts the first slot and ends, the selection
// step listens for a selected slot, and the collect step for the collected reward.
Platform::Task QuestsTutorialScript::WaitForRewards(int step) {
    // The rewards' screen may wake after the step shows: looked for each frame.
    while (DailyRewardsPanel::Instance() == nullptr) co_yield nullptr;
    DailyRewardsPanel* panel = DailyRewardsPanel::Instance();
    if (step == DailyRewardsSelectTutorialStep - 1) {
        // The slots may be filled after the panel appears. The panel is fetched again after each
        // frame, as it may go away meanwhile; the loop then ends and nothing is lifted.
        while (panel != nullptr && panel->RewardSlots().empty()) {
            co_yield nullptr;
            panel = DailyRewardsPanel::Instance();
        }
        if (panel != nullptr && panel->RewardSlots().front()) {
            LiftIntoStep(DailyRewardsSelectTutorialStep, panel->RewardSlots().front()->GetGameObject());
        }
        co_return;
    }
    // Must run before _rewards is replaced, since it unregisters from the panel held there and
    // then clears the reference.
    StopListeningToRewards();
    _rewards = panel;
    if (step == DailyRewardsSelectTutorialStep) {
        // Makes the first slot the first child of its current parent. With no slots only this is
        // skipped; the selection is still listened for.
        if (!panel->RewardSlots().empty() && panel->RewardSlots().front()) panel->RewardSlots().front()->GetGameObject()->GetTransform().SetAsFirstSibling();
        panel->OnDailyRewardSelected.Register(SlotEvent(this, &QuestsScript::DailyRewardSelected));
        _listeningToSelection = true;
    } else {
        panel->OnDailyRewardCollected.Register({this, &QuestsScript::DailyRewardCollected});
        _listeningToCollection = true;
    }
}

// Any slot's selection counts, not just the lifted one's. The step test ignores an event that
// arrives while another step is current.
void QuestsTutorialScript::DailyRewardSelected(LoginRewards::DailyRewardSlot*) {
    if (GetCurrentStep() != DailyRewardsSelectTutorialStep) return;
    StopListeningToRewards();
    CompleteStep(0.2f);
}

void QuestsTutorialScript::DailyRewardCollected() {
    if (GetCurrentStep() != DailyRewardsCollectButtonTutorialStep) return;
    StopListeningToRewards();
    CompleteStep(0.2f);
}

Platform::Task QuestsTutorialScript::WaitForDailyRewardCollectAnimation() {
    // The collect animation holds the interface's transitions; the step moves on once they are free,
    // held past its own cooldown rather than dropped.
    for (;;) {
        // Waits before the first look too, so a lock taken just after the step shows is still
        // noticed. A lock released after 0.5 seconds is seen at the third look, at about 0.6.
        co_yield Platform::WaitForSeconds{0.2f};
        if (!UI::CVUIStateMachine::IsLocked()) {
            CompleteStep(0.2f);
            co_return;
        }
    }
}

// The entered state is not looked at; the step test alone decides whether the event counts.
void QuestsTutorialScript::BackButtonpButtonPressed(CVUIPanelType) {
    if (GetCurrentStep() != BackButtonStep) return;
    StopListeningToMachine();
    CompleteStep(0.2f);
}

void QuestsTutorialScript::ListenToClick(UI::UIButtonEnhanced* button) {
    StopListeningToClick();
    if (button == nullptr) {
        Platform::Debug::LogError("QuestsTutorialScript: step " + std::to_string(GetCurrentStep()) + " has no button to hear; it cannot be completed");
        return;
    }
    // The button may outlive this script, so the callback holds a reference that turns null
    // instead of a bare this.
    Platform::ObjectRef<QuestsScript> self(this);
    _clickButton = button;
    _clickSubscription = button->onClick.Subscribe([self] {
        if (QuestsScript* script = self.Get()) script->MapButtonPressed();
    });
}

// The node looked for is the one named by DeadMinesNodeName, whatever the step's own name says.
Platform::Task QuestsTutorialScript::FindLevelButton() {
    // Named, not a temporary of the yield: this compiler's coroutines end such temporaries too early.
    Platform::Task step = _closing.NodeStep(*this, SelectWaillingCavernsStep, DeadMinesNodeName, GenericArrowTransform, {{0, 0, 1.5f}, {0, 0, 1.75f}},
                                            true, NodeLookSeconds, WorldMapNodeWatch::Handler(this, &QuestsScript::LevelSelected));
    co_yield std::move(step);
}

void QuestsTutorialScript::LevelSelected(GUI::WorldMap::Node* node) { _closing.NodeSelectedOnMap(node); }

void QuestsTutorialScript::OnPlayButtonClicked() { _closing.PlayClicked(); }

void QuestsTutorialScript::MapPanelInitialized(CVUIPanelType previousSubstate, CVUIPanelType nextSubstate) {
    _closing.MapSwitchedIn(previousSubstate, nextSubstate);
}

// The click's way out of the map step, beside the map's arrival that _closing watches for.
void QuestsTutorialScript::MapButtonPressed() {
    SetQuestsObjectActive(GenericArrowTransform, false);
    StopListeningToClick();
    // The watch is stopped before the step completes, so that the map's arrival cannot move the
    // tutorial on a second time.
    _closing.StopMapButton();
    CompleteStep(0.2f);
}

// The two flags are separate because ScreenSwitchStarted may already have removed the press
// handler. They are cleared even when the state is gone, so calling this again does nothing.
void QuestsTutorialScript::StopListeningToSwitches() {
    if (UI::CVUIState* state = _switchingState.Get()) {
        if (_listeningToPress) state->OnSwitchingOutSubstateStart.Unregister(_pressedHandler);
        if (_listeningToSwitch) state->OnSwitchingInSubstateFinish.Unregister(_openedHandler);
    }
    _listeningToPress = _listeningToSwitch = false;
    _switchingState.Reset();
}

void QuestsTutorialScript::StopListeningToRewards() {
    if (DailyRewardsPanel* panel = _rewards.Get()) {
        // The action is built anew from the same object and method, so this pair must stay the
        // same as the one registered in WaitForRewards.
        if (_listeningToSelection) panel->OnDailyRewardSelected.Unregister(SlotEvent(this, &QuestsScript::DailyRewardSelected));
        if (_listeningToCollection) panel->OnDailyRewardCollected.Unregister({this, &QuestsScript::DailyRewardCollected});
    }
    _listeningToSelection = _listeningToCollection = false;
    _rewards.Reset();
}

void QuestsTutorialScript::StopListeningToMachine() {
    if (UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance(); machine != nullptr && _listeningToMachine) {
        machine->OnEnterStateEnd.Unregister(StateEvent(this, &QuestsScript::BackButtonpButtonPressed));
    }
    _listeningToMachine = false;
}

void QuestsTutorialScript::StopListeningToClick() {
    // An id of -1 means no subscription. The id belongs to this button, so both are cleared
    // together.
    if (UI::UIButtonEnhanced* button = _clickButton.Get(); button != nullptr && _clickSubscription >= 0) button->onClick.Unsubscribe(_clickSubscription);
    _clickSubscription = -1;
    _clickButton.Reset();
}

// Runs at the finish and again on destruction, so each part has to bear being called with nothing
// registered.
void QuestsTutorialScript::StopListening() {
    StopListeningToSwitches();
    StopListeningToRewards();
    StopListeningToMachine();
    _closing.Stop();
    StopListeningToClick();
}

void QuestsTutorialScript::OnDisable() {
    InterfaceTutorialScript::OnDisable();
    // A mere disabling leaves the arrow alone. On destruction an arrow still parented elsewhere,
    // such as to a lifted button, would not go with this object, so it is destroyed here; a child
    // goes with its parent.
    if (!IsDestroyPending()) return;
    Platform::GameObject* arrow = GenericArrowTransform.Get();
    if (arrow != nullptr && !arrow->GetTransform().IsChildOf(&GetGameObject()->GetTransform())) Platform::Object::Destroy(arrow);
}

void QuestsTutorialScript::OnDestroy() {
    // Comes before the base's teardown, so the panel, state and button events no longer hold
    // handlers to this script.
    StopListening();
    InterfaceTutorialScript::OnDestroy();
}

void QuestsTutorialScript::FinishTutorial() {
    // Listening ends first, so no late event can complete a step while the finish is being
    // reported and recorded.
    StopListening();
    TutorialStepReport::Finished(VersionId);
    TutorialFinishRecord::Send(
        *this, TutorialFinishRecord::For::PlayerAndBoss, "QuestsTutorialScript: no player and boss to record the quests tutorial for",
        [](PlayerService& service, const std::string& player, std::int32_t bossId, TutorialFinishRecord::Done done) {
            service.FinishQuestsTutorial(player, bossId, std::move(done));
        },
        &Players::Player::FinishedQuestsTutorial);
}

}  // namespace Corvane::Tutorials
