/*
 * Leads the player through a tutorial fight started from the mode's home, then through unlocking
 * and opening the chest of one slot. HookButton replaces a button's own click actions with a call
 * to Pressed, which leads to OnExitStep and the step's effect; OnDestroy gives the actions back.
 * The fight part waits on the state machine until the home is entered again. The chest part fakes
 * the unlock in the local record, then sends two service requests, whose answers lead through the
 * popups to RewardsClosed. If the win counter does not match, ShowStep goes straight to the chest.
 */
#include "tutorial/pvp/MultiplayerWinStreakTutorialScript.h"

#include <algorithm>
#include <utility>

#include "app/LoaderHandler.h"
#include "app/localization/LabelGroup.h"
#include "app/localization/LocalizeLabel.h"
#include "core/util/TimeUtil.h"
#include "net/records/pvp/ChestContent.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/TimedChest.h"
#include "net/records/pvp/Tutorial.h"
#include "net/service/PlayerService.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "player/handler/IMultiplayerRewards.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "player/platform/CVAnalytics.h"
#include "pvp/match/GameType.h"
#include "pvp/match/MultiplayerGameplayUtil.h"
#include "pvp/team/chests/ChestGUIUtil.h"
#include "pvp/team/chests/MultiplayerHomeChestSlots.h"
#include "pvp/team/chests/QuickplayChestSlot.h"
#include "pvp/team/shop/IMultiplayerShopServices.h"
#include "pvp/ui/MultiplayerHomePanel.h"
#include "pvp/ui/MultiplayerRewardPopup.h"
#include "pvp/ui/UIMarkerComponent.h"
#include "pvp/ui/TimedChestInfoPopup.h"
#include "tutorial/engine/InterfaceTutorialDialogueBox.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/engine/TutorialUtil.h"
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
using Multiplayer::ChestGUIUtil;
using Multiplayer::GUI::Panels::TimedChestInfoPopup;
using UI::CVUIPanelType;
using WinStreakScript = MultiplayerWinStreakTutorialScript;
using StateEvent = Corvane::Gameplay::Callbacks::Action<CVUIPanelType>;

POCO::Multiplayer::MultiplayerData* StreakModeData() {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    return player != nullptr ? player->MultiplayerData.get() : nullptr;
}

// The count itself is out of range: with 3 items, steps 0 to 2 pass, while -1 and 3 fail.
bool ValidStep(int step, std::size_t count) { return step >= 0 && static_cast<std::size_t>(step) < count; }
}  // namespace

void WinStreakScript::Awake() {
    InterfaceTutorialScript::Awake();
    // The match's scene replaces the mode lair's while the tutorial waits to come back home.
    Platform::Object::DontDestroyOnLoad(GetGameObject());
    _homePanel = ModeHome::Shown();
    if (!_homePanel) Platform::Debug::LogError("MultiplayerWinStreakTutorialScript: the mode's home was not found; its steps cannot be hooked");
    if (Platform::GameObject* arrow = GenericArrow.Get()) {
        Platform::Transform* parent = arrow->GetTransform().Parent();
        // Remembered before the arrow is moved onto the match's button, so OnEnterState can put it
        // back. It is null when the arrow has no parent.
        _genericArrowOldParent = parent != nullptr ? parent->GetGameObject() : nullptr;
    }
    if (Multiplayer::MultiplayerHomePanel* home = _homePanel.Get()) {
        if (ValidStep(ShowStreaksStep, Items.size())) {
            if (Multiplayer::UIMarkerComponent* marker = home->ErrorMarker.Get()) {
                if (Platform::Transform* parent = marker->GetGameObject()->GetTransform().Parent()) {
                    // The marker's parent is lifted, so everything grouped with the marker comes
                    // up too.
                    Items[static_cast<std::size_t>(ShowStreaksStep)].ObjectsToReparent.emplace_back(parent->GetGameObject());
                }
            }
        }
        if (UI::UIButtonEnhanced* fight = home->QuickplayFightButton.Get(); fight != nullptr && ValidStep(ClickFightButtonStep, Items.size())) {
            Items[static_cast<std::size_t>(ClickFightButtonStep)].ObjectsToReparent.emplace_back(fight->GetGameObject());
        }
    }
    // The slot may not exist yet, in which case this does nothing and FindChestSlot lifts it once
    // its step is entered.
    LiftChestSlot();
    _tutorialStepTime = _tutorialTotalTime = Platform::Time::time();
    _analyticsSpecificEventName = std::string(SpecificEventPrefix) + AnalyticsTutorialName;
    CVAnalytics::CustomEvent(GeneralEventName, "Started", AnalyticsTutorialName, CVAnalyticsEventType::Design, true);
    CVAnalytics::CustomEvent(_analyticsSpecificEventName, "Started", 1.0f, CVAnalyticsEventType::Design, true);
    MoveRightAnchorOnNotchedScreen(RightMidAnchor, NotchedScreenRightOffset);
}

// Searches the shown home's own strip first and falls back to the utility's lookup. The result can
// be null, so callers either check it or, as in FindChestSlot, keep asking.
Multiplayer::QuickplayChestSlot* WinStreakScript::ChestSlot() const {
    if (Multiplayer::MultiplayerHomePanel* home = _homePanel.Get()) {
        if (Multiplayer::MultiplayerHomeChestSlots* strip = home->HomeChestSlots()) {
            for (const auto& slot : strip->Slots) {
                // Matched by the slot's own index, not by its place in the list, so the strip's
                // order does not matter.
                if (slot && slot->SlotIndex == SLOT_ID) return slot.Get();
            }
        }
    }
    return ChestGUIUtil::HomeSlot(SLOT_ID);
}

void WinStreakScript::LiftChestSlot() {
    if (!ValidStep(OpenCagePopupStep, Items.size())) return;
    Multiplayer::QuickplayChestSlot* slot = ChestSlot();
    if (slot == nullptr) return;
    // The slot's touch area stands on the slot itself: its content alone lifted would take no tap.
    LiftIntoStep(OpenCagePopupStep, slot->GetGameObject());
}

void WinStreakScript::ShowStep(int index, float cooldown) {
    if (_tutorialStep != -1) _tutorialStepTime = Platform::Time::time();
    const POCO::Multiplayer::MultiplayerData* data = StreakModeData();
    const int winsToChest = data != nullptr ? data->WinsToChest : 0;
    // Missing mode data counts as 0 wins. The detour applies only when the streak step is
    // requested; any other index goes on to the base class whatever the counter says.
    if (winsToChest != WinsBeforeTheChest && index == ShowStreaksStep) {
        if (data == nullptr || !data->Chests || data->Chests->empty()) {
            // No streak to teach and no chest to open: nothing to show.
            FinishTutorialInternal();
            return;
        }
        SetupFakeChest();
        ShowCurrentStep();
        // This nested call gets past the branch above because it carries the chest step's index,
        // which must therefore differ from the streak step's. It then reaches the base class and
        // OnEnterStep as usual.
        ShowStep(OpenCagePopupStep, 0.2f);
        return;
    }
    InterfaceTutorialScript::ShowStep(index, cooldown);
    // The base call may have ended the tutorial, and hooking a button after that would take away
    // its actions for no step.
    if (Finished()) return;
    OnEnterStep();
}

void WinStreakScript::SetupFakeChest() {
    POCO::Multiplayer::TimedChest* chest = ChestGUIUtil::GetTimeChestBySlotId(SLOT_ID);
    if (chest == nullptr) return;
    // The player's record is changed in place, so later lookups by slot see a chest that has not
    // been started. OnFakeUnlockChest sets the flag again.
    chest->OpeningStarted = false;
    // Shown locked and deaf to taps until the tutorial's own step hooks the slot.
    if (Multiplayer::QuickplayChestSlot* slot = ChestSlot()) slot->Setup(*chest, nullptr);
}

void WinStreakScript::ShowCurrentStep() {
    FadeIn();
    if (Platform::GameObject* blocker = InputBlocker.Get()) blocker->SetActive(true);
}

// Takes the step off the screen without leaving it: _tutorialStep keeps its value, so the
// CompleteStep that follows the fight or the rewards still completes this step. ShowCurrentStep
// brings the dim and the input blocker back before that.
void WinStreakScript::HideWinStreakStep() {
    // The step indexes Items below, so a call before the first step or past the last one must stop
    // here.
    if (!ValidStep(_tutorialStep, Items.size())) return;
    HideStep(-1);
    ReturnLiftedObjects();
    InterfaceTutorialScriptItem& step = Items[static_cast<std::size_t>(_tutorialStep)];
    if (InterfaceTutorialDialogueBox* speaker = step.Speaker.Get()) {
        const int pose = step.SpeakerPoseIndex;
        if (pose >= 0 && static_cast<std::size_t>(pose) < speaker->PoseWidget.size()) {
            if (Platform::UI::Widget* widget = speaker->PoseWidget[static_cast<std::size_t>(pose)].Get()) widget->SetAlpha(0.0f);
        }
    }
    FadeOut();
    if (Platform::GameObject* blocker = InputBlocker.Get()) blocker->SetActive(false);
}

void WinStreakScript::HookButton(UI::UIButtonEnhanced* button, int step) {
    if (button == nullptr) {
        Platform::Debug::LogError("MultiplayerWinStreakTutorialScript: step " + std::to_string(step) + " has no button to wait for");
        return;
    }
    // The button's own actions are held off, not dropped: given back when the script goes.
    Hooked hooked;
    hooked.Button = button;
    // Taken before the hook is subscribed; the other way round, the hook would be taken away with
    // the button's own entries.
    hooked.Own = button->onClick.TakeAll();
    const Platform::ObjectRef<WinStreakScript> self(this);
    // The position this entry is about to get: the first hook receives 0, the second 1. The
    // callback carries the index because a pointer into the vector would dangle once it grows.
    // Entries must therefore stay in place until OnDestroy clears them all.
    const int slot = static_cast<int>(_hooked.size());
    hooked.Id = button->onClick.Subscribe([self, step, slot] {
        if (WinStreakScript* script = self.Get()) script->Pressed(step, slot);
    });
    _hooked.push_back(std::move(hooked));
}

void WinStreakScript::Pressed(int step, int slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= _hooked.size()) return;
    Hooked& hooked = _hooked[static_cast<std::size_t>(slot)];
    // One press: the hook goes with it, so a second press acts no more.
    if (hooked.Id == 0) return;
    if (UI::UIButtonEnhanced* button = hooked.Button.Get()) button->onClick.Unsubscribe(hooked.Id);
    // An Id of 0 marks a spent hook. OnDestroy relies on it too, skipping the unsubscribe but
    // still restoring the button's own actions.
    hooked.Id = 0;
    // A press that arrives while another step is current has no further effect.
    if (_tutorialStep != step) return;
    // The chest step does not end with the press. It ends when the popup has opened and
    // ChestPopupOpened calls OnExitStep, because the next steps need that popup's buttons.
    if (step == OpenCagePopupStep) {
        OpenChestPopup();
        return;
    }
    OnExitStep();
}

void WinStreakScript::OnEnterStep() {
    if (_tutorialStep == ClickFightButtonStep) {
        Multiplayer::MultiplayerHomePanel* home = _homePanel.Get();
        UI::UIButtonEnhanced* fight = home != nullptr ? home->QuickplayFightButton.Get() : nullptr;
        if (fight != nullptr) fight->ActivateBehaviour(false);
        HookButton(fight, _tutorialStep);
    } else if (_tutorialStep == OpenCagePopupStep) {
        // A coroutine, because the slot may still be missing when the step begins; the step number
        // goes along so that a late find can be recognised.
        StartCoroutine(FindChestSlot(_tutorialStep));
    } else if (_tutorialStep == UnlockCageStep) {
        // The popup was stored by ChestPopupOpened during the previous step. If it has gone since,
        // the button stays null and HookButton logs the step instead of hooking.
        TimedChestInfoPopup* popup = _timedChestInfoPopup.Get();
        Platform::GameObject* unlock = popup != nullptr ? popup->References.UnlockButton.Get() : nullptr;
        _unlockButton = unlock != nullptr ? unlock->GetComponent<UI::UIButtonEnhanced>() : nullptr;
        HookButton(_unlockButton.Get(), _tutorialStep);
    } else if (_tutorialStep == OpenCageStep) {
        TimedChestInfoPopup* popup = _timedChestInfoPopup.Get();
        Platform::GameObject* openNow = popup != nullptr ? popup->References.OpenNowButton.Get() : nullptr;
        _openNowButton = openNow != nullptr ? openNow->GetComponent<UI::UIButtonEnhanced>() : nullptr;
        HookButton(_openNowButton.Get(), _tutorialStep);
    }
}

Platform::Task WinStreakScript::FindChestSlot(int step) {
    // The home's slots come from their own template, a little after the home: looked for each frame.
    Multiplayer::QuickplayChestSlot* slot = nullptr;
    while ((slot = ChestSlot()) == nullptr) co_yield nullptr;
    // The wait has no time limit and may outlast its step. A slot found after that is neither
    // lifted nor hooked.
    if (_tutorialStep != step) co_return;
    LiftIntoStep(step, slot->GetGameObject());
    UI::UIButtonEnhanced* button = nullptr;
    if (Platform::GameObject* content = slot->ContentHolder.Get()) button = content->GetComponent<UI::UIButtonEnhanced>();
    // The button on the slot's content is preferred; the slot's own object is asked only when the
    // content is missing or has no button.
    if (button == nullptr) button = slot->GetGameObject()->GetComponent<UI::UIButtonEnhanced>();
    _chestSlotButton = button;
    HookButton(button, step);
}

void WinStreakScript::OpenChestPopup() {
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    POCO::Multiplayer::TimedChest* chest = ChestGUIUtil::GetTimeChestBySlotId(SLOT_ID);
    if (popups == nullptr || chest == nullptr) {
        Platform::Debug::LogError("MultiplayerWinStreakTutorialScript: no chest in slot 0 to open the popup of; the tutorial ends");
        FinishTutorialInternal();
        return;
    }
    // The popup gets its own copy of the chest. What OnFakeUnlockChest later writes to the
    // player's record does not reach that copy, so that method also sets the popup's buttons and
    // countdown directly.
    auto shown = std::make_shared<POCO::Multiplayer::TimedChest>(*chest);
    const Platform::ObjectRef<WinStreakScript> self(this);
    popups->OpenTimedChestInfoPopup(
        nullptr, UI::PopupFill::For<TimedChestInfoPopup>([shown](TimedChestInfoPopup& popup) { popup.Setup(shown); }),
        [self](UI::GenericConfirmationPopup* popup) {
            if (WinStreakScript* script = self.Get()) script->ChestPopupOpened(popup);
        });
}

void WinStreakScript::ChestPopupOpened(UI::GenericConfirmationPopup* popup) {
    // A null popup fails this cast as well and ends in the same logged return, leaving the step
    // where it is.
    auto* chestPopup = dynamic_cast<TimedChestInfoPopup*>(popup);
    if (chestPopup == nullptr) {
        Platform::Debug::LogError("MultiplayerWinStreakTutorialScript: the chest's popup is of another kind");
        return;
    }
    // Stored before OnExitStep, since the unlock and open steps read their buttons from it when
    // they are entered.
    _timedChestInfoPopup = chestPopup;
    if (Platform::GameObject* unlock = chestPopup->References.UnlockButton.Get(); unlock != nullptr && ValidStep(UnlockCageStep, Items.size())) {
        // The popup did not exist in Awake, so its objects join their steps' lists only now,
        // before the tutorial can advance to those steps.
        Items[static_cast<std::size_t>(UnlockCageStep)].ObjectsToReparent.emplace_back(unlock);
    }
    if (ValidStep(OpenCageStep, Items.size())) {
        auto& lift = Items[static_cast<std::size_t>(OpenCageStep)].ObjectsToReparent;
        if (Platform::GameObject* openNow = chestPopup->References.OpenNowButton.Get()) lift.emplace_back(openNow);
        if (Platform::GameObject* countdown = chestPopup->References.CountdownChestHolder.Get()) lift.emplace_back(countdown);
    }
    OnExitStep();
}

// Two branches do not complete their step here. The fight step is completed by OnEnterState once
// the home is back, and the open step by RewardsClosed after the service has answered and the
// popups have closed.
void WinStreakScript::OnExitStep() {
    if (_tutorialStep == ClickFightButtonStep) {
        OnFightButton();
    } else if (_tutorialStep == OpenCagePopupStep) {
        // The popup's opening comes once: held past the step's cooldown, never dropped.
        CompleteStep(0.2f);
    } else if (_tutorialStep == UnlockCageStep) {
        // Runs before the step completes, so the open-now button is active and in place when the
        // next step lifts and hooks it.
        OnFakeUnlockChest();
        CompleteStep(0.2f);
    } else if (_tutorialStep == OpenCageStep) {
        OnFakeCollectChest();
    }
}

void WinStreakScript::OnFightButton() {
    HideWinStreakStep();
    // The flag prevents a second registration, with which one return to the home would be handled
    // twice.
    if (UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance(); machine != nullptr && !_listeningToStates) {
        machine->OnEnterStateEnd.Register(StateEvent(this, &WinStreakScript::OnEnterState));
        _machine = machine;
        _listeningToStates = true;
    }
    // Started last, so the listener is already registered for the states entered on the way into
    // the match.
    Multiplayer::MultiplayerGameplayUtil::PlayGame(Multiplayer::GameType::TUTORIAL_QUICKPLAY);
}

void WinStreakScript::OnEnterState(CVUIPanelType state) {
    // The match's choice screen: this game's arena enters it as its choose-team state.
    if (state == CVUIPanelType::Multiplayer_DefaultState || state == CVUIPanelType::Multiplayer_ChooseTeamState) {
        _referencesFirstFight = Platform::Object::FindObjectOfType<MultiplayerFirstFightTutorialReferences>();
        MultiplayerFirstFightTutorialReferences* fight = _referencesFirstFight.Get();
        // Listening goes on after this return, so a later entry into either of these states looks
        // for the references again.
        if (fight == nullptr) return;
        if (UI::UIButtonEnhanced* back = fight->BackButton.Get()) back->DisableBehaviour(false, {});
        if (UI::UIButtonEnhanced* play = fight->ChooseFightButton.Get()) {
            TutorialUtil::SetGenericArrowToTarget(GenericArrow.Get(), play->GetGameObject(), Platform::Vector3(0.0f, 200.0f, 0.0f),
                                                  Platform::Vector3(0.0f, 225.0f, 0.0f), 0.0f);
        }
        return;
    }
    if (state != CVUIPanelType::Multiplayer_HomeState) return;
    // The first home entry ends the wait. Without this, each later visit to the home would
    // complete another step.
    StopListening();
    // The arrow stood on the match's button, which went with its scene.
    TutorialUtil::SetDisableGenericObjectAndReparent(GenericArrow.Get(), _genericArrowOldParent.Get(), Platform::Vector3(0.0f, 0.0f, 0.0f));
    // Looked up afresh, as the home found in Awake belonged to the scene that the match replaced.
    _homePanel = ModeHome::Shown();
    if (!_homePanel) return;
    // The list may still hold the slot of the former home. It is emptied so that LiftChestSlot
    // leaves only the new home's slot in it.
    if (ValidStep(OpenCagePopupStep, Items.size())) Items[static_cast<std::size_t>(OpenCagePopupStep)].ObjectsToReparent.clear();
    LiftChestSlot();
    // OnFightButton hid the dim and the blocker for the fight, so they return before the step
    // completes.
    ShowCurrentStep();
    CompleteStep(0.2f);
}

void WinStreakScript::OnFakeUnlockChest() {
    TimedChestInfoPopup* popup = _timedChestInfoPopup.Get();
    POCO::Multiplayer::TimedChest* chest = ChestGUIUtil::GetTimeChestBySlotId(SLOT_ID);
    if (chest == nullptr) return;
    ChestGUIUtil::CurrentChestUnlocking = chest->SlotIndex;
    chest->OpeningStarted = true;
    const Multiplayer::TimedChestData* data = ChestGUIUtil::GetChestDataByRarity(chest->Rarity);
    // The end counts from the server's clock. With 3600 seconds to open, the chest ends an hour
    // from now and the countdown starts near 3600; without data for the rarity it adds 0 and ends
    // at once.
    chest->EndDate = Utils::TimeUtil::ServerNow().AddSeconds(data != nullptr ? data->SecondsToOpen() : 0);
    const int seconds = Utils::TimeUtil::GetSecondsTillEndDate(chest->EndDate);
    if (popup != nullptr) {
        auto& references = popup->References;
        // The popup's buttons are switched off as a group first, then the open-now button alone is
        // moved to the centre and switched on.
        popup->SetActiveChestPopupButtons(false);
        if (Platform::GameObject* openNow = references.OpenNowButton.Get()) {
            if (Platform::GameObject* center = references.CenterPlaceholder.Get()) {
                openNow->GetTransform().SetPosition(center->GetTransform().Position());
            }
            openNow->SetActive(true);
            // An entrance still running is brought to its end first, so the new one does not start
            // from a half-animated button.
            if (references.OpenNowButtonTween.IsActive()) references.OpenNowButtonTween.Complete();
            references.OpenNowButtonTween = TimedChestInfoPopup::EnterButtonTweenAnimation(*openNow);
        }
        if (Platform::GameObject* countdown = references.CountdownChestHolder.Get()) countdown->SetActive(true);
        // The countdown can outlast the popup, so its callback holds a reference and checks it
        // again before touching any widget.
        const Platform::ObjectRef<TimedChestInfoPopup> shown(popup);
        ChestGUIUtil::StartCountdownChest(references.CountdownTask, seconds, references.CountdownChestLabel.Get(), [shown] {
            // The wait ran out before the open-now press: the popup offers the plain collect.
            TimedChestInfoPopup* p = shown.Get();
            if (p == nullptr) return;
            auto& r = p->References;
            p->SetActiveChestPopupButtons(false);
            if (Platform::GameObject* collect = r.CollectButton.Get()) {
                if (Platform::GameObject* center = r.CenterPlaceholder.Get()) collect->GetTransform().SetPosition(center->GetTransform().Position());
                collect->SetActive(true);
                if (r.CollectButtonTween.IsActive()) r.CollectButtonTween.Complete();
                r.CollectButtonTween = TimedChestInfoPopup::EnterButtonTweenAnimation(*collect);
            }
            if (Platform::GameObject* countdown = r.CountdownChestHolder.Get()) countdown->SetActive(false);
        });
        if (Localization::LocalizeLabel* price = references.OpenNowCounterLabel.Get()) price->SetLabelKey("GenericFreeKey", "{0}");
    }
    // Outside the popup check, so the home's slot shows the unlocking state even if the popup has
    // gone.
    if (Multiplayer::QuickplayChestSlot* slot = ChestSlot()) slot->UpdateChestInfo(*chest, POCO::Multiplayer::ChestState::UNLOCKING);
}

void WinStreakScript::OnFakeCollectChest() {
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    // One opening: a second press while the requests run sends nothing.
    if (_collecting) return;
    if (service == nullptr || player == nullptr) {
        Platform::Debug::LogError("MultiplayerWinStreakTutorialScript: no player to open the chest for");
        return;
    }
    _collecting = true;
    if (App::LoaderHandler* loader = App::LoaderHandler::Instance()) loader->Show();
    // Opening takes two requests in sequence: the collect is sent from ChestOpeningStarted, once
    // this one has been answered. The loader stays up across both, until ChestCollected hides it.
    service->StartChestOpening(player->Id, SLOT_ID, {this, [this] { ChestOpeningStarted(); }}, nullptr);
}

void WinStreakScript::ChestOpeningStarted() {
    HideWinStreakStep();
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (service == nullptr || player == nullptr) return;
    service->CollectChestWithHardCurrency(
        player->Id, SLOT_ID,
        {this, [this](const std::shared_ptr<POCO::Multiplayer::ChestContent>& content) { ChestCollected(content); }}, nullptr);
}

void WinStreakScript::ChestCollected(const std::shared_ptr<POCO::Multiplayer::ChestContent>& content) {
    if (TimedChestInfoPopup* popup = _timedChestInfoPopup.Get()) popup->SetActiveChestPopupButtons(false);
    POCO::Multiplayer::TimedChest* chest = ChestGUIUtil::GetTimeChestBySlotId(SLOT_ID);
    std::string modelName;
    if (chest != nullptr) {
        // Copied because the erase below can destroy the record that the pointer leads to, while
        // the slot index is still needed after it.
        const POCO::Multiplayer::TimedChest shown = *chest;
        if (Multiplayer::QuickplayChestSlot* slot = ChestSlot()) slot->UpdateChestInfo(shown, POCO::Multiplayer::ChestState::COLLECTED);
        if (const Multiplayer::TimedChestData* data = ChestGUIUtil::GetChestDataByRarity(shown.Rarity)) modelName = data->ChestModelPath;
        if (POCO::Multiplayer::MultiplayerData* data = StreakModeData(); data != nullptr && data->Chests) {
            // Removes the chest from the local data, so a lookup by slot no longer finds it. Null
            // entries are left in place.
            std::erase_if(*data->Chests, [](const auto& c) { return c != nullptr && c->SlotIndex == SLOT_ID; });
        }
        // Cleared only when it names this slot; a chest unlocking in another slot keeps its mark.
        // The optional is tested before it is read.
        if (ChestGUIUtil::CurrentChestUnlocking && *ChestGUIUtil::CurrentChestUnlocking == shown.SlotIndex) ChestGUIUtil::CurrentChestUnlocking.reset();
    }
    // Hidden ahead of the branches below, so the loader goes away on each path, including the one
    // with empty content.
    if (App::LoaderHandler* loader = App::LoaderHandler::Instance()) loader->Hide();
    if (content == nullptr) {
        Platform::Debug::LogError("MultiplayerWinStreakTutorialScript: the chest's opening came empty");
        // Empty content skips both popups but still completes the step, so the tutorial does not
        // stall.
        RewardsClosed();
        return;
    }
    // The content is added before any popup opens, so the player's rewards do not depend on how
    // the popups are closed.
    if (Players::IMultiplayerRewards* rewards = Players::IMultiplayerRewards::Current) rewards->AddNewContent(*content);
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    const Multiplayer::IMultiplayerShopServices* services = Multiplayer::IMultiplayerShopServices::Current;
    // The chest's info popup goes first, so the opening popup does not appear on top of it.
    if (popups != nullptr) popups->ClosePopup();
    // Without the shop services the opening animation is skipped and the rewards are shown
    // directly. OpenRewards deals with missing popups itself.
    if (popups == nullptr || services == nullptr) {
        OpenRewards(content);
        return;
    }
    const Platform::ObjectRef<WinStreakScript> self(this);
    popups->OpenMultiplayerChestOpeningPopup(
        [self, content](bool, UI::GenericConfirmationPopup* popup) {
            // The popup is closed even if the script has gone in the meantime; only the
            // continuation depends on the script.
            if (UI::PopupHandler* handler = UI::PopupHandler::Instance()) handler->ClosePopup(popup);
            if (WinStreakScript* script = self.Get()) script->OpenRewards(content);
        },
        services->ChestOpening(content, modelName));
}

void WinStreakScript::OpenRewards(const std::shared_ptr<POCO::Multiplayer::ChestContent>& content) {
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    if (popups == nullptr) {
        // With nothing to show the rewards in, the flow continues as if the player had closed
        // them.
        RewardsClosed();
        return;
    }
    const Platform::ObjectRef<WinStreakScript> self(this);
    popups->OpenMultiplayerRewardsPopup(
        [self](bool, UI::GenericConfirmationPopup* popup) {
            if (UI::PopupHandler* handler = UI::PopupHandler::Instance()) handler->ClosePopup(popup);
            if (WinStreakScript* script = self.Get()) script->RewardsClosed();
        },
        UI::PopupFill::For<Multiplayer::GUI::Panels::MultiplayerRewardPopup>(
            [content](Multiplayer::GUI::Panels::MultiplayerRewardPopup& shown) { shown.Setup(content); }));
}

void WinStreakScript::RewardsClosed() {
    // Accepts the end of the rewards only while the open step is current, so a late or repeated
    // call cannot complete a different step.
    if (_tutorialStep != OpenCageStep) return;
    ShowCurrentStep();
    CompleteStep(0.2f);
}

// Can be called repeatedly: OnEnterState calls it on the return home and OnDestroy again. The
// action is built anew from the same object and method as the registered one, which is how the
// event finds it.
void WinStreakScript::StopListening() {
    if (UI::CVUIStateMachine* machine = _machine.Get(); machine != nullptr && _listeningToStates) {
        machine->OnEnterStateEnd.Unregister(StateEvent(this, &WinStreakScript::OnEnterState));
    }
    _listeningToStates = false;
    _machine.Reset();
}

void WinStreakScript::OnDestroy() {
    StopListening();
    for (Hooked& hooked : _hooked) {
        UI::UIButtonEnhanced* button = hooked.Button.Get();
        // A button destroyed with its scene has nothing to restore, and its held actions are
        // dropped with the list.
        if (button == nullptr) continue;
        // A hook that was never pressed is removed before the button's own actions return;
        // otherwise it would stay on the button beside them.
        if (hooked.Id != 0) button->onClick.Unsubscribe(hooked.Id);
        button->onClick.Restore(std::move(hooked.Own));
    }
    _hooked.clear();
    _homePanel.Reset();
    _timedChestInfoPopup.Reset();
    InterfaceTutorialScript::OnDestroy();
    // Comes after the base teardown, and only when the callback given to Record has set the flag;
    // a script destroyed earlier chooses nothing.
    if (_finished && PlayAnotherTutorial) ModeTutorialEnd::ChooseNext();
}

void WinStreakScript::FinishTutorial() {
    CVAnalytics::CustomEvent(GeneralEventName, "Completed", AnalyticsTutorialName, CVAnalyticsEventType::Design, true);
    CVAnalytics::CustomEvent(_analyticsSpecificEventName, "Completed", 1.0f, CVAnalyticsEventType::Design, true);
    ModeTutorialEnd::Record(*this, POCO::Multiplayer::Tutorial::WinStreak, true, "MultiplayerWinStreakTutorialScript: no player to record the win-streak tutorial for",
                            [](InterfaceTutorialScript& script) { static_cast<WinStreakScript&>(script)._finished = true; });
}

void WinStreakScript::RemapReferences(const Platform::CloneMap& map) {
    // Only the references authored on the template need mapping to the clone. The home, the hooked
    // buttons and the popup are found while the script runs.
    InterfaceTutorialScript::RemapReferences(map);
    RightMidAnchor = map.Map(RightMidAnchor);
    GenericArrow = map.Map(GenericArrow);
}

}  // namespace Corvane::Tutorials
