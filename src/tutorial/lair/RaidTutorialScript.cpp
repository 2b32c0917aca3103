/*
 * Walks the player through a raid by tying tutorial steps to game events. ShowStep picks the work
 * by step index, lifts or points at the widget the player needs and registers a handler; the
 * handler unregisters itself and moves the tutorial on with CompleteStep. Popups and map nodes
 * that may not exist yet are awaited by coroutines. Registrations are paired with a flag or
 * subscription number and a reference to the object listened to, and StopListening uses these to
 * undo whatever is still open. FinishTutorial then has the player service record the result.
 */
#include "tutorial/lair/RaidTutorialScript.h"

#include <string>

#include "core/registry/ConfigAssetHolder.h"
#include "items/bosses/BossInformation.h"
#include "level/flow/Level.h"
#include "level/flow/LevelLookup.h"
#include "net/service/PlayerService.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "screens/lair/items/ILevelSelection.h"
#include "screens/map/entry/RaidConfirmationPopup.h"
#include "screens/map/raid/RaidRewardsPopup.h"
#include "screens/map/worldmap/MapController.h"
#include "screens/map/worldmap/MapPanel.h"
#include "screens/map/worldmap/Node.h"
#include "player/helpers/CampaignLevel.h"
#include "tutorial/engine/TutorialStepReport.h"
#include "tutorial/engine/TutorialUtil.h"
#include "ui/CVUIState.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Tutorials {

namespace {

using Assets::Scripts::Service::PlayerService;
using GUI::Panels::RaidConfirmationPopup;
using GUI::Panels::RaidRewardsPopup;
using GUI::WorldMap::MapPanel;
using UI::CVUIPanelType;
using SwitchEvent = Corvane::Gameplay::Callbacks::Action<CVUIPanelType, CVUIPanelType>;
using NodeEvent = Corvane::Gameplay::Callbacks::Action<GUI::WorldMap::Node*>;
using LevelEvent = Corvane::Gameplay::Callbacks::Action<Level::Level*>;
using RaidScript = RaidTutorialScript;

constexpr float PopupLookSeconds = 0.1f;

void SetRaidObjectActive(const Platform::ObjectRef<Platform::GameObject>& object, bool active) {
    if (Platform::GameObject* o = object.Get()) o->SetActive(active);
}

// A popup's confirm button: the generic one where its template sets it, else the popup's own raid or
// collect button, which confirms it (the shipped raid popups set only theirs).
UI::UIButtonEnhanced* ConfirmOf(RaidConfirmationPopup& popup) {
    UI::UIButtonEnhanced* confirm = popup.ConfirmButtonBehaviour.Get();
    return confirm != nullptr ? confirm : popup.RaidButton.Get();
}

UI::UIButtonEnhanced* ConfirmOf(RaidRewardsPopup& popup) {
    UI::UIButtonEnhanced* confirm = popup.ConfirmButtonBehaviour.Get();
    return confirm != nullptr ? confirm : popup.CollectButtonBehaviour.Get();
}

// Gives null both for a missing object and for one without a Node component, so the stored
// reference stays empty and SkipWithoutNode knows it still has to look.
GUI::WorldMap::Node* NodeOf(Platform::GameObject* object) {
    return object != nullptr ? object->GetComponent<GUI::WorldMap::Node>() : nullptr;
}

}  // namespace

int RaidTutorialScript::RaidedLevelId() { return Players::CampaignLevel::Id(RaidedLevelNumber); }

void RaidTutorialScript::RemapReferences(const Platform::CloneMap& map) {
    InterfaceTutorialScript::RemapReferences(map);
    GenericArrow = map.Map(GenericArrow);
}

// Without RaidTutorialReferences it returns before the button rows, the clocks, the start report
// and the lucky charm, so ShowStep has to cope with an empty _references.
void RaidTutorialScript::Awake() {
    InterfaceTutorialScript::Awake();
    RaidTutorialReferences* references = Platform::Object::FindObjectOfType<RaidTutorialReferences>();
    _classSkillsTutorialReferences = Platform::Object::FindObjectOfType<ClassSkillsTutorialReferences>();
    if (references == nullptr) {
        Platform::Debug::LogError(std::string(MissingReferences));
        return;
    }
    _references = references;
    Append(MapStep, references->MapButton.Get());
    Append(PlayRaidStep, references->PlayRaidButton.Get());
    // Both clocks start from one reading; ShowStep later restarts the step clock and leaves the
    // total alone.
    _tutorialStepTime = _tutorialTotalTime = Platform::Time::time();
    TutorialStepReport::Started(VersionId);
    RaiseTheBossLuckyCharm();
}

// Raises the boss's lucky charm to the rate of the raided level and never lowers it: with a rate
// of 5, a boss at 2 goes to 5 and a boss at 7 keeps 7. A missing holder, player, boss or level
// gives a warning and no change, and the tutorial goes on.
void RaidTutorialScript::RaiseTheBossLuckyCharm() {
    Utils::ConfigAssetHolder* holder = Utils::ConfigAssetHolder::Instance();
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    Units::Items::BossInformation* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    const Level::Level* level = holder != nullptr ? Level::LevelLookup::LevelById(*holder, RaidedLevelId()) : nullptr;
    if (boss == nullptr || level == nullptr) {
        Platform::Debug::LogWarning("RaidTutorialScript: no boss or no level " + std::to_string(RaidedLevelId()) + "; the lucky charm stays as it is");
        return;
    }
    if (boss->LuckyCharm() < level->LuckyCharmRate) boss->SetLuckyCharm(level->LuckyCharmRate);
}

// The base class shows the step first, then the branches add what this tutorial needs. The indices
// are fields that a template may change, so they cannot be switch cases; in the else-if chain the
// earlier branch wins when two are equal, and just the raid and chest pair is made to share.
void RaidTutorialScript::ShowStep(int index, float cooldown) {
    if (_tutorialStep != -1) _tutorialStepTime = Platform::Time::time();
    InterfaceTutorialScript::ShowStep(index, cooldown);
    // Once the tutorial is over no handler may be added: FinishTutorial runs StopListening, and a
    // later registration would miss that clean-up.
    if (Finished()) return;
    RaidTutorialReferences* references = _references.Get();
    MapPanel* mapPanel = MapPanel::Instance();
    if (index == MapStep) {
        // Switching away from the current screen is reported by its parent state, so the listener
        // goes there and not on the screen itself.
        UI::CVUIState* current = UI::CVUIState::CurrentState();
        UI::CVUIState* parent = current != nullptr ? current->ParentState() : nullptr;
        if (parent != nullptr) {
            // The step may be shown again; the earlier registration comes off first, so that one
            // switch cannot call OpenedMap twice.
            if (UI::CVUIState* old = _mapState.Get(); old != nullptr && _listeningToMapState) {
                old->OnSwitchingOutSubstateStart.Unregister(SwitchEvent(this, &RaidScript::OpenedMap));
            }
            _mapState = parent;
            parent->OnSwitchingOutSubstateStart.Register(SwitchEvent(this, &RaidScript::OpenedMap));
            _listeningToMapState = true;
        } else {
            Platform::Debug::LogError("RaidTutorialScript: the current screen has no parent state; the map step cannot be completed");
        }
    }
    // One step ahead, at 4 with the default of 5, so that the chapel node's row is in place when
    // the base ShowStep runs for the chapel step.
    if (index == CursedChapelStep - 1) {
        Platform::GameObject* node = references != nullptr ? references->CursedChapel() : nullptr;
        Append(CursedChapelStep, node);
        _cursedChapelNode = NodeOf(node);
        CenterOn(node);
    } else if (index == CursedChapelStep) {
        if (Lair::Items::ILevelSelection* selection = Lair::Items::ILevelSelection::Current) selection->SetPreChosenLevel(RaidedLevelId());
        if (mapPanel != nullptr) {
            // StopListeningToMapPanel works on the panel held in _mapPanel, so it runs before the
            // reference is replaced; the other way round, the old panel would keep its handler.
            // The later map panel steps keep the same order.
            StopListeningToMapPanel();
            _mapPanel = mapPanel;
            mapPanel->OnNodeSelected.Register(NodeEvent(this, &RaidScript::OnCursedChapelSelected));
            _listeningToCursedChapel = true;
        }
        StartCoroutine(SkipWithoutNode(index, RaidTutorialReferences::CursedChapelName));
    } else if (index == PlayRaidStep) {
        if (mapPanel != nullptr) {
            StopListeningToMapPanel();
            _mapPanel = mapPanel;
            mapPanel->OnOpenRaid.Register(LevelEvent(this, &RaidScript::OnPlayRaid));
            _listeningToPlayRaid = true;
        }
    } else if (index == RaidStep || index == OpenChestStep) {
        // Both rows act on a shared index: the raid's confirmation and the chests' popup are each
        // looked for, so an equal pair still reaches the chests.
        if (index == RaidStep) {
            // A cancelled raid leads back here through PlayRaidStep, so each try starts with the
            // flag down.
            _raided = false;
            StartCoroutine(RunRaidStep());
        }
        if (index == OpenChestStep) StartCoroutine(RunRaidRewardStep());
    } else if (index == FinishOpenChest) {
        if (RaidRewardsPopup* popup = _raidRewardsPopup.Get()) {
            popup->OnFinishOpeningChests.Register({this, &RaidScript::OnFinishOpeningChests});
            _listeningToChestsFinish = true;
        }
    } else if (index == CollectRewards) {
        // The button went back to its popup when the chests began to open, but its reference was
        // kept, so it can be lifted a second time.
        Lift(_collectRewardsButtom.Get(), _collectRewardsButtomOriginalParent);
        if (mapPanel != nullptr) {
            StopListeningToMapPanel();
            _mapPanel = mapPanel;
            mapPanel->OnRaidRewardCollected.Register({this, &RaidScript::OnRaidRewardCollected});
            _listeningToCollect = true;
        }
    } else if (index == Back) {
        // Found by object name, so renaming the object on the map without changing BackButtonName
        // makes this step be skipped.
        Platform::GameObject* back = Platform::GameObject::Find(std::string(BackButtonName));
        UI::UIButtonEnhanced* button = back != nullptr ? back->GetComponent<UI::UIButtonEnhanced>() : nullptr;
        if (back != nullptr) {
            LiftIntoStep(Back, back);
            TutorialUtil::SetGenericArrowToTarget(GenericArrow.Get(), back, {0, 200, 0}, {0, 300, 0}, 0);
        }
        if (button == nullptr) {
            // A map without its back button would hold the tutorial for ever: the step is passed.
            Platform::Debug::LogWarning("RaidTutorialScript: the world map has no \"" + std::string(BackButtonName) + "\"; the back step is skipped");
            CompleteStep(0.2f);
        } else {
            ListenToClick(button);
        }
    } else if (index == Map) {
        // Unlike the chapel, this node gets no row in advance and is lifted by hand after the base
        // call. If the map has not made it yet, SkipWithoutNode lifts it later.
        Platform::GameObject* node = references != nullptr ? references->WailingCaverns() : nullptr;
        LiftIntoStep(index, node);
        _wailingCavernsNode = NodeOf(node);
        CenterOn(node);
        if (node != nullptr) TutorialUtil::SetGenericArrowToTarget(GenericArrow.Get(), node, {0, 0, 0.7f}, {0, 0, 0.8f}, 0);
        if (mapPanel != nullptr) {
            StopListeningToMapPanel();
            _mapPanel = mapPanel;
            mapPanel->OnNodeSelected.Register(NodeEvent(this, &RaidScript::OnWailingCavernsSelected));
            _listeningToWailingCaverns = true;
        }
        StartCoroutine(SkipWithoutNode(index, RaidTutorialReferences::WailingCavernsName));
    } else if (index == Play) {
        // The press opens the level before the step's own handler hears it (the map's play handler
        // comes first on the button): opened on the mock, the level would be one the server never saw,
        // and refuse to pay when won. So the mock goes off as the step shows.
        if (PlayerService* service = PlayerService::Instance()) service->UseMock(false, false);
        // The play button comes from the class skills tutorial's holder. If that names the object
        // but not its button, the button is looked for beneath the object; with neither,
        // ListenToClick logs an error.
        ClassSkillsTutorialReferences* skills = _classSkillsTutorialReferences.Get();
        Platform::GameObject* play = skills != nullptr ? skills->PlayButtonTransform.Get() : nullptr;
        if (play != nullptr) {
            LiftIntoStep(Play, play);
            TutorialUtil::SetGenericArrowToTarget(GenericArrow.Get(), play, {0, 200, 0}, {0, 300, 0}, 0);
        }
        UI::UIButtonEnhanced* button = skills != nullptr ? skills->PlayButtonButton.Get() : nullptr;
        if (button == nullptr && play != nullptr) button = play->GetComponentInChildren<UI::UIButtonEnhanced>(true);
        ListenToClick(button);
    }
}

void RaidTutorialScript::CenterOn(Platform::GameObject* node) {
    MapPanel* mapPanel = MapPanel::Instance();
    GUI::WorldMap::MapController* controller = mapPanel != nullptr ? mapPanel->CurrentMapController.Get() : nullptr;
    if (node == nullptr || controller == nullptr) {
        Platform::Debug::LogWarning("RaidTutorialScript: no map node or map to centre at step " + std::to_string(GetCurrentStep()));
        return;
    }
    controller->CenterAtPosition(&node->GetTransform(), false);
}

// Looks for the node on each pass until it turns up or NodeLookSeconds have gone by. The name is
// held as a raw pointer across the yields, so it must outlive the coroutine; both callers hand in
// constants of RaidTutorialReferences.
Platform::Task RaidTutorialScript::SkipWithoutNode(int step, const char* name) {
    // The map may make its nodes after the step shows: looked for a while, then the step is passed,
    // or a map without the node would hold the tutorial for ever.
    RaidTutorialReferences* references = _references.Get();
    float lookedFor = 0.0f;
    for (;;) {
        Platform::GameObject* node = nullptr;
        if (references != nullptr) node = step == Map ? references->WailingCaverns() : references->CursedChapel();
        if (node != nullptr) {
            Platform::ObjectRef<GUI::WorldMap::Node>& kept = step == Map ? _wailingCavernsNode : _cursedChapelNode;
            // An empty reference means ShowStep came too early for the node, so it is stored and
            // lifted now. The selection handlers compare against this reference and would reject
            // the right node while it is empty.
            if (!kept) {
                kept = NodeOf(node);
                LiftIntoStep(step, node);
            }
            co_return;
        }
        // Time is added after the look, so the node is searched for at least once however slow the
        // frame. With frames of 0.25 seconds the sum reaches 1.0 at the fourth failed look, and
        // the step is passed.
        lookedFor += Platform::Time::deltaTime();
        if (lookedFor >= NodeLookSeconds) {
            Platform::Debug::LogWarning("RaidTutorialScript: the world map has no node \"" + std::string(name) + "\"; the node step is skipped");
            // The tutorial may have moved on during the wait; completing then would pass a step
            // that has nothing to do with this node.
            if (GetCurrentStep() == step) {
                StopListeningToMapPanel();
                CompleteStep(0.2f);
            }
            co_return;
        }
        co_yield nullptr;
    }
}

// Both panel types are ignored: the first switch out of the parent's substate counts as the map
// being opened.
void RaidTutorialScript::OpenedMap(CVUIPanelType, CVUIPanelType) {
    if (UI::CVUIState* state = _mapState.Get(); state != nullptr && _listeningToMapState) {
        state->OnSwitchingOutSubstateStart.Unregister(SwitchEvent(this, &RaidScript::OpenedMap));
    }
    _listeningToMapState = false;
    _mapState.Reset();
    CompleteStep(0.2f);
}

// Nodes are compared by identity with the one stored for the step. A wrong node is logged and the
// listener stays, so the right one can still be picked.
void RaidTutorialScript::OnCursedChapelSelected(GUI::WorldMap::Node* node) {
    if (node == nullptr || node != _cursedChapelNode.Get()) {
        Platform::Debug::LogError(std::string(WrongCursedChapel));
        return;
    }
    // Listening stops before CompleteStep because the next step may use the same _mapPanel and
    // flags; cleaning up afterwards could take down what that step has just registered.
    StopListeningToMapPanel();
    CompleteStep(0.2f);
}

void RaidTutorialScript::OnPlayRaid(Level::Level*) {
    StopListeningToMapPanel();
    CompleteStep(0.2f);
}

// Waits without a time limit for the confirmation popup, then listens for two outcomes: the raid
// itself, through the map panel, and the popup closing.
Platform::Task RaidTutorialScript::RunRaidStep() {
    RaidConfirmationPopup* popup = nullptr;
    while (popup == nullptr) {
        co_yield Platform::WaitForSeconds{PopupLookSeconds};
        popup = Platform::Object::FindObjectOfType<RaidConfirmationPopup>();
    }
    _raidConfirmPopup = popup;
    popup->OnClosePanelStart.Register({this, &RaidScript::OnCloseStartRaidConfirmPanel});
    _listeningToConfirmClose = true;
    _confirmRaidButtom = ConfirmOf(*popup);
    Lift(_confirmRaidButtom.Get(), _confirmRaidButtomOriginalParent);
    if (MapPanel* mapPanel = MapPanel::Instance()) {
        StopListeningToMapPanel();
        _mapPanel = mapPanel;
        mapPanel->OnRaidLevel.Register(LevelEvent(this, &RaidScript::OnRaid));
        _listeningToRaid = true;
    }
}

void RaidTutorialScript::OnRaid(Level::Level*) {
    // Read by OnCloseStartRaidConfirmPanel to tell a raid from a cancelled popup, so it is set
    // before the tutorial can move on.
    _raided = true;
    StopListeningToMapPanel();
    // On a step shared with the chests the raid is half of it: the chests' start completes it.
    if (OpenChestStep != RaidStep) CompleteStep(0.2f);
}

void RaidTutorialScript::OnCloseStartRaidConfirmPanel() {
    RaidConfirmationPopup* popup = _raidConfirmPopup.Get();
    if (popup != nullptr && _listeningToConfirmClose) popup->OnClosePanelStart.Unregister({this, &RaidScript::OnCloseStartRaidConfirmPanel});
    _listeningToConfirmClose = false;
    PutBack(_confirmRaidButtom, _confirmRaidButtomOriginalParent);
    // A confirmed raid closes its popup holding the raid's answer; one closed without it was
    // cancelled and leaves no raid to wait for: the raid button's step comes back, or the tutorial
    // would wait on a popup that is gone.
    const bool confirmed = _raided || (popup != nullptr && popup->Rewards() != nullptr);
    // Either the flag or the popup's rewards proves a raid, so the popup may close before the raid
    // event arrives. With the default indices, closing at step 10 with neither leads back to step
    // 6; once the tutorial has left the raid step, nothing more happens.
    if (confirmed || GetCurrentStep() != RaidStep || Finished()) return;
    StopListeningToMapPanel();
    ShowStep(PlayRaidStep, 0.2f);
}

// On a shared index this runs beside RunRaidStep and may poll all through the raid. It takes two
// events from the popup: the end of its opening, which lifts the collect button, and the chests
// starting to open, which completes the step.
Platform::Task RaidTutorialScript::RunRaidRewardStep() {
    RaidRewardsPopup* popup = nullptr;
    while (popup == nullptr) {
        popup = Platform::Object::FindObjectOfType<RaidRewardsPopup>();
        co_yield Platform::WaitForSeconds{PopupLookSeconds};
    }
    _raidRewardsPopup = popup;
    popup->OnOpenPanelFinish.Register({this, &RaidScript::OnOpenRaidRewardsPopupFinish});
    popup->OnStartOpeningChests.Register({this, &RaidScript::OnStartOpeningRaidChests});
    _listeningToRewardsOpen = _listeningToChestsStart = true;
}

void RaidTutorialScript::OnOpenRaidRewardsPopupFinish() {
    RaidRewardsPopup* popup = _raidRewardsPopup.Get();
    if (popup != nullptr && _listeningToRewardsOpen) popup->OnOpenPanelFinish.Unregister({this, &RaidScript::OnOpenRaidRewardsPopupFinish});
    _listeningToRewardsOpen = false;
    if (popup == nullptr) return;
    _collectRewardsButtom = ConfirmOf(*popup);
    Lift(_collectRewardsButtom.Get(), _collectRewardsButtomOriginalParent);
}

void RaidTutorialScript::OnStartOpeningRaidChests() {
    RaidRewardsPopup* popup = _raidRewardsPopup.Get();
    if (popup != nullptr && _listeningToChestsStart) popup->OnStartOpeningChests.Unregister({this, &RaidScript::OnStartOpeningRaidChests});
    _listeningToChestsStart = false;
    // Kept: the collect button is lifted again at the collect step.
    Platform::ObjectRef<UI::UIButtonEnhanced> collect = _collectRewardsButtom;
    // PutBack empties the reference it is given; the local copy takes that, and
    // _collectRewardsButtom still names the button.
    PutBack(collect, _collectRewardsButtomOriginalParent);
    CompleteStep(0.2f);
}

void RaidTutorialScript::OnFinishOpeningChests() {
    RaidRewardsPopup* popup = _raidRewardsPopup.Get();
    if (popup != nullptr && _listeningToChestsFinish) popup->OnFinishOpeningChests.Unregister({this, &RaidScript::OnFinishOpeningChests});
    _listeningToChestsFinish = false;
    CompleteStep(0.2f);
}

void RaidTutorialScript::OnRaidRewardCollected() {
    StopListeningToMapPanel();
    // Here the member itself is handed over: the button is not needed again, and once it is empty
    // the PutBack in StopListening has nothing to move.
    PutBack(_collectRewardsButtom, _collectRewardsButtomOriginalParent);
    CompleteStep(0.2f);
}

void RaidTutorialScript::OnWailingCavernsSelected(GUI::WorldMap::Node* node) {
    if (node == nullptr || node != _wailingCavernsNode.Get()) {
        Platform::Debug::LogError(std::string(WrongWailingCaverns));
        return;
    }
    SetRaidObjectActive(GenericArrow, false);
    StopListeningToMapPanel();
    CompleteStep(0.2f);
}

// Moves a button under the highlight panel and writes its former parent to the caller's reference,
// which PutBack needs for the way back.
void RaidTutorialScript::Lift(UI::UIButtonEnhanced* button, Platform::ObjectRef<Platform::GameObject>& parent) {
    Platform::GameObject* panel = HighlightPanel.Get();
    if (button == nullptr || panel == nullptr) return;
    Platform::Transform& transform = button->GetGameObject()->GetTransform();
    // A button already lifted must not be lifted again: its parent is now the panel, and storing
    // that would lose the popup it came from.
    if (transform.Parent() == &panel->GetTransform()) return;
    Platform::Transform* original = transform.Parent();
    parent = original != nullptr ? original->GetGameObject() : nullptr;
    transform.SetParent(&panel->GetTransform());
}

// Moves the button if it and its former parent still exist, and empties the button reference in
// either case. A second call therefore does nothing, which lets the event handlers, OnDisable and
// StopListening all use it.
void RaidTutorialScript::PutBack(Platform::ObjectRef<UI::UIButtonEnhanced>& button, const Platform::ObjectRef<Platform::GameObject>& parent) {
    UI::UIButtonEnhanced* b = button.Get();
    Platform::GameObject* p = parent.Get();
    if (b != nullptr && p != nullptr) b->GetGameObject()->GetTransform().SetParent(&p->GetTransform());
    button.Reset();
}

// Holds one click subscription at a time, shared by the back and play steps; the former one is
// dropped before the new button is checked. A _clickSubscription of -1 means there is none, and
// numbers from 0 up are live.
void RaidTutorialScript::ListenToClick(UI::UIButtonEnhanced* button) {
    if (UI::UIButtonEnhanced* old = _clickButton.Get(); old != nullptr && _clickSubscription >= 0) old->onClick.Unsubscribe(_clickSubscription);
    _clickSubscription = -1;
    _clickButton.Reset();
    if (button == nullptr) {
        Platform::Debug::LogError("RaidTutorialScript: step " + std::to_string(GetCurrentStep()) + " has no button to hear; it cannot be completed");
        return;
    }
    // The button may outlive this script, so the callback holds an ObjectRef instead of a bare
    // this and does nothing once the script is gone.
    Platform::ObjectRef<RaidScript> self(this);
    _clickButton = button;
    _clickSubscription = button->onClick.Subscribe([self] {
        if (RaidScript* script = self.Get()) script->Clicked();
    });
}

void RaidTutorialScript::Clicked() {
    SetRaidObjectActive(GenericArrow, false);
    // Unsubscribed before the step completes, so a second quick press cannot complete the
    // following step as well.
    if (UI::UIButtonEnhanced* button = _clickButton.Get(); button != nullptr && _clickSubscription >= 0) button->onClick.Unsubscribe(_clickSubscription);
    _clickSubscription = -1;
    _clickButton.Reset();
    CompleteStep(0.2f);
}

// Removes the handlers the flags name, then clears the flags and the reference even if the panel
// is gone. With no flag set there is nothing to unregister, so it can be called ahead of each
// registration.
void RaidTutorialScript::StopListeningToMapPanel() {
    if (MapPanel* mapPanel = _mapPanel.Get()) {
        if (_listeningToCursedChapel) mapPanel->OnNodeSelected.Unregister(NodeEvent(this, &RaidScript::OnCursedChapelSelected));
        if (_listeningToWailingCaverns) mapPanel->OnNodeSelected.Unregister(NodeEvent(this, &RaidScript::OnWailingCavernsSelected));
        if (_listeningToPlayRaid) mapPanel->OnOpenRaid.Unregister(LevelEvent(this, &RaidScript::OnPlayRaid));
        if (_listeningToRaid) mapPanel->OnRaidLevel.Unregister(LevelEvent(this, &RaidScript::OnRaid));
        if (_listeningToCollect) mapPanel->OnRaidRewardCollected.Unregister({this, &RaidScript::OnRaidRewardCollected});
    }
    _listeningToCursedChapel = _listeningToWailingCaverns = _listeningToPlayRaid = _listeningToRaid = _listeningToCollect = false;
    _mapPanel.Reset();
}

// Used by both FinishTutorial and OnDestroy. Flags and subscription are cleared on the way, so a
// second run finds nothing left to undo.
void RaidTutorialScript::StopListening() {
    StopListeningToMapPanel();
    if (UI::CVUIState* state = _mapState.Get(); state != nullptr && _listeningToMapState) {
        state->OnSwitchingOutSubstateStart.Unregister(SwitchEvent(this, &RaidScript::OpenedMap));
    }
    _listeningToMapState = false;
    if (RaidConfirmationPopup* popup = _raidConfirmPopup.Get(); popup != nullptr && _listeningToConfirmClose) {
        popup->OnClosePanelStart.Unregister({this, &RaidScript::OnCloseStartRaidConfirmPanel});
    }
    _listeningToConfirmClose = false;
    if (RaidRewardsPopup* popup = _raidRewardsPopup.Get()) {
        if (_listeningToRewardsOpen) popup->OnOpenPanelFinish.Unregister({this, &RaidScript::OnOpenRaidRewardsPopupFinish});
        if (_listeningToChestsStart) popup->OnStartOpeningChests.Unregister({this, &RaidScript::OnStartOpeningRaidChests});
        if (_listeningToChestsFinish) popup->OnFinishOpeningChests.Unregister({this, &RaidScript::OnFinishOpeningChests});
    }
    _listeningToRewardsOpen = _listeningToChestsStart = _listeningToChestsFinish = false;
    // The popups' buttons go back to their popups, never to die with the template.
    PutBack(_confirmRaidButtom, _confirmRaidButtomOriginalParent);
    PutBack(_collectRewardsButtom, _collectRewardsButtomOriginalParent);
    if (UI::UIButtonEnhanced* button = _clickButton.Get(); button != nullptr && _clickSubscription >= 0) button->onClick.Unsubscribe(_clickSubscription);
    _clickSubscription = -1;
    _clickButton.Reset();
}

void RaidTutorialScript::OnDisable() {
    // The popups' buttons it lifted go back here, as the lifted widgets do: by OnDestroy they are
    // already told to go with the template.
    if (IsDestroyPending()) {
        PutBack(_confirmRaidButtom, _confirmRaidButtomOriginalParent);
        PutBack(_collectRewardsButtom, _collectRewardsButtomOriginalParent);
    }
    InterfaceTutorialScript::OnDisable();
    if (!IsDestroyPending()) return;
    Platform::GameObject* arrow = GenericArrow.Get();
    // The arrow may stand outside this object's hierarchy, where destroying the tutorial would not
    // reach it. One still beneath this object goes with it and needs no call.
    if (arrow != nullptr && !arrow->GetTransform().IsChildOf(&GetGameObject()->GetTransform())) Platform::Object::Destroy(arrow);
}

void RaidTutorialScript::OnDestroy() {
    StopListening();
    InterfaceTutorialScript::OnDestroy();
}

// Listening stops first, because the tutorial stays up until the service answers and no step
// handler should act in that time. Without a service or boss it is closed locally, with no
// finished report.
void RaidTutorialScript::FinishTutorial() {
    StopListening();
    auto* service = PlayerService::Instance();
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    const auto* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    if (service == nullptr || boss == nullptr) {
        Platform::Debug::LogError("RaidTutorialScript: no player and boss to record the raid tutorial for; it stays unrecorded");
        FinishCurrentTutorial();
        return;
    }
    Platform::ObjectRef<RaidScript> self(this);
    // The answer may come after the script is gone. The report and the player's flag do not need
    // the script and are handled regardless, with the player fetched anew instead of captured;
    // closing the tutorial goes through self.
    service->FinishRaidTutorial(player->Id, boss->Id, [self] {
        TutorialStepReport::Finished(VersionId);
        if (Players::Player* current = Players::PlayerHandler::CurrentPlayer()) current->FinishedRaidTutorial = true;
        if (RaidScript* script = self.Get()) script->FinishCurrentTutorial();
    });
}

}  // namespace Corvane::Tutorials
