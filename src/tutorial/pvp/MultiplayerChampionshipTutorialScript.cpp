/*
 * Moves a stepped tutorial along by button presses, a popup's opening and state-machine entries,
 * which all work against `_tutorialStep`. Setup finds the home and adds its objects to the step
 * items, ShowStep hooks the buttons of the step just shown, and DisplayNextStep fills in the texts
 * that carry values. The fight button leads to the match scene; the script outlives that change,
 * and the next entry into the home state looks for the new home panel and moves on. OnDestroy
 * gives the buttons their own actions back and lets another tutorial be chosen only after a
 * recorded finish.
 */
#include "tutorial/pvp/MultiplayerChampionshipTutorialScript.h"

#include <algorithm>
#include <utility>

#include "app/LoaderHandler.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/util/TextFormat.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/Tutorial.h"
#include "net/service/PlayerService.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Sprite.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "player/platform/CVAnalytics.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "pvp/match/GameType.h"
#include "pvp/match/LeagueUtil.h"
#include "pvp/match/MultiplayerGameplayUtil.h"
#include "pvp/ui/MultiplayerHomePanel.h"
#include "pvp/ui/MultiplayerLeagueRewardPopup.h"
#include "ui/widgets/UISimplePosAnimator.h"
#include "tutorial/engine/InterfaceTutorialDialogueBox.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/engine/TutorialUtil.h"
#include "tutorial/pvp/MultiplayerFirstFightTutorialReferences.h"
#include "tutorial/pvp/ModeHome.h"
#include "tutorial/pvp/ModeTutorialEnd.h"
#include "tutorial/pvp/NotchedScreenAnchors.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateHolder.h"
#include "ui/CVUIStateMachine.h"
#include "ui/PopupHandler.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Tutorials {

namespace {
using Analytics::CVAnalytics;
using Analytics::CVAnalyticsEventType;
using Multiplayer::GUI::Panels::MultiplayerLeagueRewardPopup;
using UI::CVUIPanelType;
using ChampionshipScript = MultiplayerChampionshipTutorialScript;
using StateEvent = Corvane::Gameplay::Callbacks::Action<CVUIPanelType>;

// The step numbers are public fields and may point outside the items: with 3 items, step 2 passes
// while -1 and 3 fail.
bool ValidStep(int step, std::size_t count) { return step >= 0 && static_cast<std::size_t>(step) < count; }

// Appends without looking for duplicates, so callers clear the step's list or compare step numbers
// first. A null object or a step outside the items is ignored.
void Lift(std::vector<InterfaceTutorialScriptItem>& items, int step, Platform::GameObject* object) {
    if (object != nullptr && ValidStep(step, items.size())) items[static_cast<std::size_t>(step)].ObjectsToReparent.emplace_back(object);
}

// Gives null both for a null object and for one at the root of its scene.
Platform::GameObject* ParentOf(Platform::GameObject* object) {
    Platform::Transform* parent = object != nullptr ? object->GetTransform().Parent() : nullptr;
    return parent != nullptr ? parent->GetGameObject() : nullptr;
}

// The mode's lair, not the match's scene: its root state or the mode's state under it.
bool InModeLair() {
    const UI::CVUIState* scene = UI::CVUIStateMachine::CurrentSceneState();
    return scene != nullptr && (scene->Type == CVUIPanelType::Multiplayer_LairSceneState || scene->Type == CVUIPanelType::Multiplayer_LairState);
}
}  // namespace

std::string ChampionshipScript::RewardText(const std::string& format, int league) {
    const auto config = Util::Alias::Get<Multiplayer::MultiplayerConfiguration>();
    // Past the top there is no next league: the top league's own reward is named.
    int next = league + 1;
    // With a MaxLeague of 5, league 3 names the reward of league 4, while league 5 gives min(6, 5)
    // and names its own. Without a configuration, or with a MaxLeague of 0, league + 1 is used
    // unclamped.
    if (config != nullptr && config->MaxLeague > 0) next = std::min(next, config->MaxLeague);
    return Util::TextFormat::FormatOrAsIs(format, {Multiplayer::LeagueUtil::GetRewardNameLocalized(next)});
}

// The win is the format's first argument and the loss its second; every translation of the text
// has to keep to that order.
std::string ChampionshipScript::LeaguePointsText(const std::string& format, int win, int loss) {
    return Util::TextFormat::FormatOrAsIs(format, {std::to_string(win), std::to_string(loss)});
}

void ChampionshipScript::Awake() {
    InterfaceTutorialScript::Awake();
    // The match's scene replaces the mode lair's while the tutorial waits to come back home.
    Platform::Object::DontDestroyOnLoad(GetGameObject());
    Setup();
    if (UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance()) {
        // The machine is remembered weakly along with the flag, so StopListening unregisters from
        // this same machine, and does nothing if it has gone by then.
        machine->OnEnterStateEnd.Register(StateEvent(this, &ChampionshipScript::OnEnterState));
        _machine = machine;
        _listeningToStates = true;
    }
    // Taken before the arrow is pointed at anything in the match's scene; OnEnterState hands this
    // parent back to it on the return home.
    _genericArrowOldParent = ParentOf(GenericArrow.Get());
    if (OnNotchedScreen()) {
        const std::pair<UI::UISimplePosAnimator*, float> arrows[] = {{RewardArrow.Get(), NotchedScreenRewardArrowX},
                                                                     {FightArrowAnimator.Get(), NotchedScreenFightArrowX}};
        for (const auto& [arrow, x] : arrows) {
            if (arrow == nullptr) continue;
            // Both ends of the run get the same x, so the arrow no longer moves sideways between
            // them; their y values stay as configured.
            arrow->iniPos.x = x;
            arrow->endPos.x = x;
        }
    }
    _tutorialStepTime = _tutorialTotalTime = Platform::Time::time();
    // Built once and kept, because FinishTutorial sends "Completed" under the same name. The
    // default gives "Mult - Tutorial - Championship".
    _analyticsSpecificEventName = std::string(SpecificEventPrefix) + AnalyticsTutorialName;
    CVAnalytics::CustomEvent(GeneralEventName, "Started", AnalyticsTutorialName, CVAnalyticsEventType::Design, true);
    CVAnalytics::CustomEvent(_analyticsSpecificEventName, "Started", 1.0f, CVAnalyticsEventType::Design, true);
}

// Called from Awake, before the progress-bar step and on each entry into the home state. While the
// found home still stands the call does nothing, which keeps its objects from being listed twice;
// once that panel has gone with its scene, the new one is looked up and its objects take their
// places in the steps.
void ChampionshipScript::Setup() {
    if (_homePanel) return;
    _homePanel = ModeHome::Shown();
    Multiplayer::MultiplayerHomePanel* home = _homePanel.Get();
    if (home == nullptr) {
        Platform::Debug::LogError("MultiplayerChampionshipTutorialScript: the mode's home was not found; its steps cannot be hooked");
        return;
    }
    // All three lists are cleared before anything is lifted. Steps may share a number, and
    // clearing each one just before filling it would throw away what another had just added.
    for (int step : {ClickLeaguePopupStep, ClickFightButtonStep, ShowProgressBarStep}) {
        if (ValidStep(step, Items.size())) Items[static_cast<std::size_t>(step)].ObjectsToReparent.clear();
    }
    Lift(Items, ShowPanelStep, home->ChampionshipContainer.Get());
    // The two steps may be one: the area is lifted once.
    if (ClickLeaguePopupStep != ShowPanelStep) Lift(Items, ClickLeaguePopupStep, home->ChampionshipContainer.Get());
    if (UI::UIButtonEnhanced* fight = home->ChampionshipFightButton.Get()) Lift(Items, ClickFightButtonStep, fight->GetGameObject());
    // The bar's parent is lifted rather than the sprite alone, so whatever else sits under that
    // holder moves with it.
    if (Platform::UI::Sprite* bar = home->LeagueProgressBar.Get()) Lift(Items, ShowProgressBarStep, ParentOf(bar->GetGameObject()));
}

// Goes through the home at every call instead of keeping the button, so it gives null once the
// home has gone; callers have to check for that.
UI::UIButtonEnhanced* ChampionshipScript::LeagueRewardButton() const {
    Multiplayer::MultiplayerHomePanel* home = _homePanel.Get();
    Platform::GameObject* object = home != nullptr ? home->LeagueRewardButton.Get() : nullptr;
    return object != nullptr ? object->GetComponent<UI::UIButtonEnhanced>() : nullptr;
}

void ChampionshipScript::ShowStep(int index, float cooldown) {
    // The step clock restarts only when a step was shown before; the first step keeps the time set
    // in Awake.
    if (_tutorialStep != -1) _tutorialStepTime = Platform::Time::time();
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    const POCO::Multiplayer::MultiplayerData* data = player != nullptr ? player->MultiplayerData.get() : nullptr;
    // A player who already has experience skips the introduction: asked for step 0, the script
    // goes to the progress bar, step 3 by default. The last condition matters when the progress
    // bar is itself step 0, where the jump would ask for the same step again.
    if (index == 0 && data != nullptr && data->Experience > 0 && ShowProgressBarStep != 0) {
        CustomShowStep(ShowProgressBarStep, 0.2f);
        return;
    }
    // After a match the home is a new panel, so its progress bar must be among the step's objects
    // before the base class shows the step.
    if (index == ShowProgressBarStep) Setup();
    InterfaceTutorialScript::ShowStep(index, cooldown);
    // The base call can end the tutorial, and then no button may be hooked any more.
    if (Finished()) return;
    // Elsewhere (the match's scene) a step speaks but hooks nothing.
    if (InModeLair()) OnEnterStep();
}

// The order of the rows matters when steps share a number, since the later row has the last word.
// With ShowPanelStep equal to ClickLeaguePopupStep, the first row disables the reward button and
// the second activates and hooks it.
void ChampionshipScript::OnEnterStep() {
    Multiplayer::MultiplayerHomePanel* home = _homePanel.Get();
    if (home == nullptr) return;
    // Each matching row acts: the step numbers may be shared.
    if (_tutorialStep == ShowPanelStep) {
        Multiplayer::MultiplayerHomePanel::EnableContainer(home->ChampionshipDisableData, false);
        if (UI::UIButtonEnhanced* fight = home->ChampionshipFightButton.Get()) fight->DisableBehaviour(false, {});
        if (UI::UIButtonEnhanced* reward = LeagueRewardButton()) reward->DisableBehaviour(false, {});
    }
    if (_tutorialStep == ClickLeaguePopupStep) {
        UI::UIButtonEnhanced* reward = LeagueRewardButton();
        // Only the activation needs the null check; HookButton takes a null button and logs which
        // step lacks it.
        if (reward != nullptr) reward->ActivateBehaviour(false);
        HookButton(reward, _tutorialStep, false, &ChampionshipScript::OpenLeagueRewardPopup);
    }
    // With the default numbers this runs on the step that has just hooked the reward button. If
    // the popup is not up yet, nothing is hooked here and LeagueRewardPopupOpened makes the same
    // call later.
    if (_tutorialStep == ClickClosePopupButtonStep) HookCloseButton();
    if (_tutorialStep == ClickFightButtonStep) {
        UI::UIButtonEnhanced* fight = home->ChampionshipFightButton.Get();
        if (fight != nullptr) fight->ActivateBehaviour(false);
        HookButton(fight, _tutorialStep, false, &ChampionshipScript::OnFightButton);
    }
    if (_tutorialStep == ShowProgressBarStep) {
        Multiplayer::MultiplayerHomePanel::EnableContainer(home->ChampionshipDisableData, false);
        if (UI::UIButtonEnhanced* fight = home->ChampionshipFightButton.Get()) fight->ActivateBehaviour(false);
    }
}

// Reached both from OnEnterStep and from LeagueRewardPopupOpened, in either order; `_closeHooked`
// limits the two to a single hook. It is set only once a button was found, so an earlier call
// without a popup leaves the way open for a later one.
void ChampionshipScript::HookCloseButton() {
    if (_closeHooked) return;
    MultiplayerLeagueRewardPopup* popup = _leagueRewardPopup.Get();
    if (popup == nullptr) {
        // Looked for when needed: the popup may be up already, else its opening hooks it.
        if (UI::PopupHandler* popups = UI::PopupHandler::Instance()) popup = dynamic_cast<MultiplayerLeagueRewardPopup*>(popups->CurrentPopup());
        if (popup == nullptr) return;
        _leagueRewardPopup = popup;
    }
    UI::UIButtonEnhanced* close = popup->CancelButtonBehaviour.Get();
    if (close == nullptr) {
        Platform::Debug::LogError("MultiplayerChampionshipTutorialScript: the league reward popup has no close button to wait for");
        return;
    }
    _closeHooked = true;
    HookButton(close, ClickClosePopupButtonStep, true, &ChampionshipScript::ClosePressed);
}

void ChampionshipScript::HookButton(UI::UIButtonEnhanced* button, int step, bool keepOwn, Then then) {
    if (button == nullptr) {
        Platform::Debug::LogError("MultiplayerChampionshipTutorialScript: step " + std::to_string(step) + " has no button to wait for");
        return;
    }
    Hooked hooked;
    hooked.Button = button;
    hooked.Step = step;
    hooked.Action = then;
    // The button's own actions are held off, not dropped: given back when the script goes.
    if (!keepOwn) hooked.Own = button->onClick.TakeAll();
    const Platform::ObjectRef<ChampionshipScript> self(this);
    // The handler carries an index, not a pointer, because `_hooked` may move its elements as it
    // grows. Entries are only appended until OnDestroy clears the list, so a slot keeps meaning
    // the same hook.
    const int slot = static_cast<int>(_hooked.size());
    // Subscribed after the button's own actions were taken, so this handler is not among those
    // held back.
    hooked.Id = button->onClick.Subscribe([self, slot] {
        if (ChampionshipScript* script = self.Get()) script->Pressed(slot);
    });
    _hooked.push_back(std::move(hooked));
}

void ChampionshipScript::Pressed(int slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= _hooked.size()) return;
    Hooked& hooked = _hooked[static_cast<std::size_t>(slot)];
    // One press: the hook goes with it.
    if (hooked.Id == 0) return;
    if (UI::UIButtonEnhanced* button = hooked.Button.Get()) button->onClick.Unsubscribe(hooked.Id);
    // Zero marks the hook as spent: a repeated call returns above and OnDestroy has nothing to
    // unsubscribe. The entry itself stays in the list, as it still holds the button's own actions.
    hooked.Id = 0;
    // A press made during another step uses up the hook without running its action. The action may
    // hook further buttons and so move the list's storage, which is why `hooked` is not touched
    // after the call.
    if (_tutorialStep != hooked.Step || hooked.Action == nullptr) return;
    (this->*hooked.Action)();
}

void ChampionshipScript::OpenLeagueRewardPopup() {
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    if (popups == nullptr) return;
    // The popup may finish opening after the script has gone, so the callback asks the weak handle
    // first.
    const Platform::ObjectRef<ChampionshipScript> self(this);
    popups->OpenLeagueRewardPopup(nullptr, {}, [self](UI::GenericConfirmationPopup* popup) {
        if (ChampionshipScript* script = self.Get()) script->LeagueRewardPopupOpened(popup);
    });
}

void ChampionshipScript::LeagueRewardPopupOpened(UI::GenericConfirmationPopup* popup) {
    // The callback delivers the general popup type. A null popup fails the cast too and ends in
    // the same error.
    auto* reward = dynamic_cast<MultiplayerLeagueRewardPopup*>(popup);
    if (reward == nullptr) {
        Platform::Debug::LogError("MultiplayerChampionshipTutorialScript: the league reward popup is of another kind");
        return;
    }
    _leagueRewardPopup = reward;
    // The chest holder belongs to the popup and cannot be listed in Setup with the home's objects,
    // so it joins the close step here.
    if (Platform::GameObject* holder = ParentOf(reward->ChestIconHolder.Get()); holder != nullptr && ValidStep(ClickClosePopupButtonStep, Items.size())) {
        LiftIntoStep(ClickClosePopupButtonStep, holder);
    }
    // With separate numbers, say 1 for the league button and 2 for the close button, this test
    // fails during step 1. The step is then completed below, and entering step 2 hooks the close
    // button through `_leagueRewardPopup`.
    if (_tutorialStep == ClickClosePopupButtonStep) {
        // The league button's step is the close button's too: it is hooked now its popup is up.
        HookCloseButton();
        return;
    }
    // The popup's opening comes once: held past the step's cooldown, never dropped.
    CompleteStep(0.2f);
}

// Pressed has already checked that the close button's step is current, so the next number is the
// right one: 1 leads to 2, the fight button's step by default.
void ChampionshipScript::ClosePressed() { CustomShowStep(_tutorialStep + 1, 0.2f); }

void ChampionshipScript::ShowStepText(const std::string& text) {
    if (InterfaceTutorialDialogueBox* speaker = CurrentSpeaker()) speaker->ShowText(text);
}

void ChampionshipScript::DisplayNextStep() {
    // The base goes first, and the two steps whose texts carry values then get them through
    // ShowStepText. In the other order the base call could replace the filled-in text.
    InterfaceTutorialScript::DisplayNextStep();
    if (!ValidStep(_tutorialStep, Items.size())) return;
    // The item holds a key into the localization table; the string found there is the format the
    // values are put into.
    const std::string& key = Items[static_cast<std::size_t>(_tutorialStep)].Text;
    if (_tutorialStep == ClickClosePopupButtonStep) {
        const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
        // Without player data the league counts as 0, so the text names the reward of league 1.
        const int league = player != nullptr && player->MultiplayerData != nullptr ? player->MultiplayerData->League : 0;
        ShowStepText(RewardText(Localization::LocalizationUtil::MainTableText(key), league));
    } else if (_tutorialStep == LeaguePointsStep) {
        const auto config = Util::Alias::Get<Multiplayer::MultiplayerConfiguration>();
        // Without a configuration both numbers are shown as 0 and the step still goes on.
        ShowStepText(LeaguePointsText(Localization::LocalizationUtil::MainTableText(key), config != nullptr ? config->WinXpIncrement : 0,
                                      config != nullptr ? config->LostXpDecrement : 0));
    }
}

void ChampionshipScript::OnFightButton() {
    // The fight button goes back on the home before the lair's scene goes, or it would go with the template.
    ReturnLiftedObjects();
    // The step number has to stay at ClickFightButtonStep throughout the match, because
    // OnEnterState compares against it on the way back to decide whether to move on.
    HideCurrentStep();
    Multiplayer::MultiplayerGameplayUtil::PlayGame(Multiplayer::GameType::TUTORIAL_TOURNAMENT);
}

// Follows the trip from the lair to the match and back: the match scene and its choice screen only
// place the arrow and hold off the back button, and the home state moves the tutorial on. Other
// states are ignored.
void ChampionshipScript::OnEnterState(CVUIPanelType state) {
    if (state == CVUIPanelType::Multiplayer_GameplaySceneState) {
        if (Platform::GameObject* play = Platform::GameObject::Find(PlayButtonName)) {
            TutorialUtil::SetGenericArrowToTarget(GenericArrow.Get(), play, Platform::Vector3(0.0f, 200.0f, 0.0f), Platform::Vector3(0.0f, 225.0f, 0.0f),
                                                  0.0f);
        }
        return;
    }
    if (state == CVUIPanelType::Multiplayer_DefaultState || state == CVUIPanelType::Multiplayer_ChooseTeamState) {
        auto* fight = Platform::Object::FindObjectOfType<MultiplayerFirstFightTutorialReferences>();
        if (UI::UIButtonEnhanced* back = fight != nullptr ? fight->BackButton.Get() : nullptr) back->DisableBehaviour(false, {});
        // An arena without a "Play-Button" points the arrow at its choice screen's fight button.
        UI::UIButtonEnhanced* play = fight != nullptr ? fight->ChooseFightButton.Get() : nullptr;
        Platform::GameObject* arrow = GenericArrow.Get();
        // An arrow that is already active keeps its target, so one pointed at the "Play-Button" on
        // entering the scene is not moved here.
        if (play != nullptr && arrow != nullptr && !arrow->ActiveSelf()) {
            TutorialUtil::SetGenericArrowToTarget(arrow, play->GetGameObject(), Platform::Vector3(0.0f, 200.0f, 0.0f), Platform::Vector3(0.0f, 225.0f, 0.0f),
                                                  0.0f);
        }
        return;
    }
    if (state != CVUIPanelType::Multiplayer_HomeState) return;
    // The arrow stood in the match's scene, which has gone.
    TutorialUtil::SetDisableGenericObjectAndReparent(GenericArrow.Get(), _genericArrowOldParent.Get(), Platform::Vector3(0.0f, 0.0f, 0.0f));
    Setup();
    // Only a return from the fight step moves on, by default from 2 to 3, the progress bar.
    // Entering the home state during another step leaves that step alone. Setup comes first so the
    // step finds the new panel.
    if (_tutorialStep == ClickFightButtonStep) CustomShowStep(_tutorialStep + 1, 0.2f);
}

void ChampionshipScript::StopListening() {
    if (UI::CVUIStateMachine* machine = _machine.Get(); machine != nullptr && _listeningToStates) {
        // The callback is built anew from the same object and method as in Awake; both must match
        // for the registration to be found.
        machine->OnEnterStateEnd.Unregister(StateEvent(this, &ChampionshipScript::OnEnterState));
    }
    _listeningToStates = false;
    _machine.Reset();
}

void ChampionshipScript::OnDestroy() {
    // Must come before `_homePanel` is reset, since the button is found through it.
    if (UI::UIButtonEnhanced* reward = LeagueRewardButton()) reward->ActivateBehaviour(false);
    // Spent hooks are visited too: their Id is 0, but the actions taken from the button still have
    // to go back. Buttons that went with their scene are skipped.
    for (Hooked& hooked : _hooked) {
        UI::UIButtonEnhanced* button = hooked.Button.Get();
        if (button == nullptr) continue;
        if (hooked.Id != 0) button->onClick.Unsubscribe(hooked.Id);
        button->onClick.Restore(std::move(hooked.Own));
    }
    _hooked.clear();
    _homePanel.Reset();
    _leagueRewardPopup.Reset();
    StopListening();
    InterfaceTutorialScript::OnDestroy();
    // Comes after the base class has cleaned up. `_finished` is set only by the server's answer,
    // so a script that ends unrecorded or is destroyed early does not ask for another tutorial.
    if (_finished && PlayAnotherTutorial) ModeTutorialEnd::ChooseNext();
}

void ChampionshipScript::FinishTutorial() {
    // Both events are sent before the server is asked, so they go out even when Record finds no
    // player.
    CVAnalytics::CustomEvent(GeneralEventName, "Completed", AnalyticsTutorialName, CVAnalyticsEventType::Design, true);
    CVAnalytics::CustomEvent(_analyticsSpecificEventName, "Completed", 1.0f, CVAnalyticsEventType::Design, true);
    // The cast holds because Record passes back the very script it was given.
    ModeTutorialEnd::Record(*this, POCO::Multiplayer::Tutorial::Championship, true, "MultiplayerChampionshipTutorialScript: no player to record the championship tutorial for",
                            [](InterfaceTutorialScript& script) { static_cast<ChampionshipScript&>(script)._finished = true; });
}

// Covers the references configured on the script. The private ones are filled from Awake onwards
// and so need no mapping.
void ChampionshipScript::RemapReferences(const Platform::CloneMap& map) {
    InterfaceTutorialScript::RemapReferences(map);
    RewardArrow = map.Map(RewardArrow);
    FightArrowAnimator = map.Map(FightArrowAnimator);
    GenericArrow = map.Map(GenericArrow);
}

}  // namespace Corvane::Tutorials
