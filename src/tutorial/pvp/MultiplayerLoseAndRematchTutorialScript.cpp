/*
 * Leads the player through a chest, a swap of formation, the equipping and merging of minions in
 * the team editor, and a rematch from the home screen. A step goes through ShowStep, a short
 * blocked wait in NextStepCooldown, OnEnterStep to set up its card or button, and
 * HaveTheEquipForStep to watch for its completion; OnExitStep then takes down hooks and picks the
 * next step. Screen states, polled party counts, clicks and the merge callback drive it. What is
 * taken from the screens is noted in lists such as `_held` and `_switched`, from which OnDestroy
 * gives it back.
 */
#include "tutorial/pvp/MultiplayerLoseAndRematchTutorialScript.h"

#include <algorithm>
#include <utility>

#include "app/LoaderHandler.h"
#include "core/registry/Alias.h"
#include "core/util/TextFormat.h"
#include "net/records/pvp/ChestContent.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/Tutorial.h"
#include "net/service/PlayerService.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "platform/ui/Widget.h"
#include "player/handler/IMultiplayerRewards.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "player/platform/CVAnalytics.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "pvp/match/GameType.h"
#include "pvp/match/MultiplayerGameplayUtil.h"
#include "pvp/match/MultiplayerUtils.h"
#include "pvp/match/MultiplayerInventory.h"
#include "pvp/team/inventory/CustomScrollView.h"
#include "pvp/team/inventory/InventoryList.h"
#include "pvp/team/inventory/InventoryPanelMediator.h"
#include "pvp/team/inventory/ItemRenderer.h"
#include "pvp/team/inventory/ItemRendererDragSpot.h"
#include "pvp/team/inventory/ItemRendererList.h"
#include "pvp/team/shop/IMultiplayerShopServices.h"
#include "pvp/ui/MultiplayerRewardPopup.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/engine/TutorialUtil.h"
#include "tutorial/pvp/ModeTutorialEnd.h"
#include "tutorial/pvp/NotchedScreenAnchors.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/PopupHandler.h"
#include "ui/ScreenBlocker.h"
#include "ui/UIButtonEnhanced.h"
#include "ui/UIDragDropItemEnhanced.h"

namespace Corvane::Tutorials {

namespace {
using Analytics::CVAnalytics;
using Analytics::CVAnalyticsEventType;
using Multiplayer::ItemRenderer;
using POCO::Multiplayer::ClassType;
using POCO::Multiplayer::Tutorial;
using UI::CVUIPanelType;
using RematchScript = MultiplayerLoseAndRematchTutorialScript;
using StateEvent = Corvane::Gameplay::Callbacks::Action<CVUIPanelType>;
using DragStartEvent = Corvane::Gameplay::Callbacks::Action<ItemRenderer*>;
using DragEndEvent = Corvane::Gameplay::Callbacks::Action<ItemRenderer*, UI::UIDragDropItemEnhanced*, Platform::GameObject*>;

const Players::Player* ThePlayer() { return Players::PlayerHandler::CurrentPlayer(); }

// With no manager the answer is no, so ShowStep may still send the player to the rematch.
bool RematchPlayed() {
    const TutorialManager* manager = TutorialManager::Current;
    return manager != nullptr && manager->HasBeenPlayed(Tutorial::RematchFight);
}

// A missing player, missing data or a missing list counts as 0, which cannot meet ShowStep's test
// for skipping to the editor.
int MinionsOwned() {
    const Players::Player* player = ThePlayer();
    const POCO::Multiplayer::MultiplayerData* data = player != nullptr ? player->MultiplayerData.get() : nullptr;
    return data != nullptr && data->Minions ? static_cast<int>(data->Minions->size()) : 0;
}

int MinionsEquipped() { return Multiplayer::MultiplayerGameplayUtil::GetNumberOfEquippedMinion(); }

// The listed card that shows the entry of that kind and index within its kind, when one does (the
// list may not have drawn it yet).
ItemRenderer* RematchCardOf(const MultiplayerInterfacePartOneTutorialReferences* references, ClassType type, int index) {
    return Multiplayer::MultiplayerUtils::GetItemRendererByIndexAndType(index, type, references != nullptr ? references->InventoryList.Get() : nullptr);
}

// Answers null for a missing object as well as for one without children, so callers can pass on a
// handle's result untested.
Platform::GameObject* RematchFirstChild(Platform::GameObject* object) {
    if (object == nullptr || object->GetTransform().ChildCount() == 0) return nullptr;
    Platform::Transform* child = object->GetTransform().GetChild(0);
    return child != nullptr ? child->GetGameObject() : nullptr;
}

UI::UIButtonEnhanced* ButtonOf(const ItemRenderer* card) {
    return card != nullptr ? card->GetGameObject()->GetComponent<UI::UIButtonEnhanced>() : nullptr;
}

UI::UIDragDropItemEnhanced* DragOf(const ItemRenderer* card) {
    return card != nullptr ? card->GetGameObject()->GetComponent<UI::UIDragDropItemEnhanced>() : nullptr;
}

// An empty wrapper stands for no card, and the drag spot stays null on a card that has none.
// Listen and StopListening do nothing in both cases.
RematchItemWrapper Wrap(ItemRenderer* card) {
    RematchItemWrapper wrapper;
    if (card == nullptr) return wrapper;
    wrapper.ItemRenderer = card;
    wrapper.CachedTransform = &card->GetGameObject()->GetTransform();
    wrapper.ItemDragSpot = card->GetGameObject()->GetComponent<Multiplayer::ItemRendererDragSpot>();
    return wrapper;
}

// A mode lair missing the holder is a content fault: said once a run.
bool& MissingRematchReferencesLogged() {
    static bool logged = false;
    return logged;
}
}  // namespace

void RematchScript::Awake() {
    InterfaceTutorialScript::Awake();
    // Remembered before a step can move the arrow: OnExitStep puts it back under this parent
    // before the rematch starts.
    if (Platform::GameObject* arrow = GenericArrow.Get()) {
        Platform::Transform* parent = arrow->GetTransform().Parent();
        _genericArrowOldParent = parent != nullptr ? parent->GetGameObject() : nullptr;
    }
    // The rematch's scene replaces the mode lair's; the tutorial ends back in the mode's home.
    Platform::Object::DontDestroyOnLoad(GetGameObject());
    SetReferencesToBeReparented();
    const auto config = Util::Alias::Get<Multiplayer::MultiplayerConfiguration>();
    // One empty wrapper per configured cell; a missing configuration or a negative number gives
    // none. With 5 cells, for example, TakePartySlots accepts list indices 0 to 4 and leaves a
    // slot with index 5 alone.
    _minionFormationSlots.assign(static_cast<std::size_t>(std::max(0, config != nullptr ? config->FormationCells : 0)), RematchItemWrapper{});
    _tutorialStepTime = _tutorialTotalTime = Platform::Time::time();
    _analyticsSpecificEventName = std::string(SpecificEventPrefix) + AnalyticsTutorialName;
    CVAnalytics::CustomEvent(GeneralEventName, "Started", AnalyticsTutorialName, CVAnalyticsEventType::Design, true);
    CVAnalytics::CustomEvent(_analyticsSpecificEventName, "Started", 1.0f, CVAnalyticsEventType::Design, true);
    MoveRightAnchorOnNotchedScreen(RightCenterAnchor, NotchedScreenRightOffset);
}

// The result is kept, and looked for again only while the handle is empty.
MultiplayerInterfacePartOneTutorialReferences* RematchScript::GetReferencesFromMultiplayerLair() {
    if (!_references) _references = Platform::Object::FindObjectOfType<MultiplayerInterfacePartOneTutorialReferences>();
    return _references.Get();
}

void RematchScript::SetReferencesToBeReparented() {
    MultiplayerInterfacePartOneTutorialReferences* references = GetReferencesFromMultiplayerLair();
    // The lists are emptied even when the references turn out to be missing, so nothing listed
    // beforehand is lifted.
    for (InterfaceTutorialScriptItem& item : Items) item.ObjectsToReparent.clear();
    if (references == nullptr) {
        if (!MissingRematchReferencesLogged()) {
            Platform::Debug::LogError("MultiplayerLoseAndRematchTutorialScript: the mode lair's tutorial references were not found; the tutorial ends unrecorded");
        }
        MissingRematchReferencesLogged() = true;
        // Only marks the lack: ShowStep reads the flag and closes the tutorial at the first step
        // it is asked for.
        _withoutReferences = true;
        return;
    }
    SwitchOff(references->InventoryScrollView.Get());
    SetObjectToBeReparented(OnInventoryButtonStep, references->TapToEdit ? references->TapToEdit->GetGameObject() : nullptr);
    SetObjectToBeReparented(OnBackButtonStep, references->BackButton ? references->BackButton->GetGameObject() : nullptr);
    SetObjectToBeReparented(OnFightButtonWinStep, references->QuickPlayButton ? references->QuickPlayButton->GetGameObject() : nullptr);
}

// Ignores a missing object, an index outside Items and an object the step already lists, so
// callers can name the same card at several moments.
void RematchScript::SetObjectToBeReparented(int index, Platform::GameObject* object) {
    if (object == nullptr || index < 0 || static_cast<std::size_t>(index) >= Items.size()) return;
    auto& lifted = Items[static_cast<std::size_t>(index)].ObjectsToReparent;
    if (std::none_of(lifted.begin(), lifted.end(), [object](const auto& ref) { return ref.Get() == object; })) {
        // A step already under way lifts it at once.
        LiftIntoStep(index, object);
    }
}

void RematchScript::ShowStep(int index, float cooldown) {
    if (_tutorialStep != -1) {
        // Reports the step being left, counted from one: leaving step 0 sends Step01Completed,
        // leaving step 9 sends Step10Completed. Before the first step `_tutorialStep` is -1 and
        // nothing is sent.
        CVAnalytics::CustomEvent(_analyticsSpecificEventName, Util::TextFormat::FormatValues("Step{0:d2}Completed", _tutorialStep + 1), 1.0f,
                                 CVAnalyticsEventType::Design, true);
        _tutorialStepTime = Platform::Time::time();
    }
    if (_withoutReferences) {
        // The flag is lowered before closing, so a further ShowStep set off by the closing does
        // not close again. FinishCurrentTutorial is called rather than FinishTutorial, which would
        // record the tutorial as played.
        _withoutReferences = false;
        FinishCurrentTutorial();
        return;
    }
    // With 3 minions owned and 1 equipped the chest is skipped for the editor; with 2 equipped and
    // the rematch unplayed the player goes to the rematch. With 2 owned and none equipped neither
    // test holds and the chest is shown. A jump asks for a step other than OpenChest, so it does
    // not come back into this block.
    if (index == OpenChest) {
        // The chest was taken on an earlier run: straight to the editor, or to the rematch when the
        // party is already built.
        if (MinionsOwned() > 2 && MinionsEquipped() < 2) {
            CustomShowStep(OnInventoryButtonStep);
            return;
        }
        if (MinionsEquipped() >= 2 && !RematchPlayed()) {
            CustomShowStep(OnFightButtonWinStep);
            return;
        }
    }
    // The step about to go stops its set-up's wait with it: its hold on the blocker goes first.
    ReleaseBlocker();
    // The base changes the step before the coroutine starts, because OnEnterStep and
    // HaveTheEquipForStep read `_tutorialStep` when the wait is over.
    InterfaceTutorialScript::ShowStep(index, cooldown);
    StartCoroutine(NextStepCooldown(cooldown));
}

// `_blocking` pairs a Deactivate with this script's own Activate, so a second call does not
// release a hold that something else has taken.
void RematchScript::ReleaseBlocker() {
    if (_blocking) UI::ScreenBlockerUtil::Deactivate();
    _blocking = false;
}

Platform::Task RematchScript::NextStepCooldown(float cooldown) {
    UI::ScreenBlockerUtil::Activate();
    _blocking = true;
    if (MultiplayerInterfacePartOneTutorialReferences* references = _references.Get()) {
        if (Platform::UI::Sprite* marker = references->SelectedMarker.Get()) Hide(marker->GetGameObject());
    }
    co_yield nullptr;
    if (cooldown > 0.0f) co_yield Platform::WaitForSeconds{cooldown};
    ReleaseBlocker();
    OnEnterStep();
    HaveTheEquipForStep();
}

void RematchScript::CustomShowStep(int index) {
    if (Finished()) return;
    float wait = 0.0f;
    // On the way to the back button, the first helper widget of the healer's step is switched off
    // at once, while the new step itself waits for BackButtonWait. Other steps follow without a
    // delay. The size test covers a template with fewer steps.
    if (index == OnBackButtonStep && EquipMinionHealer < static_cast<int>(Items.size())) {
        const auto& widgets = Items[static_cast<std::size_t>(EquipMinionHealer)].SupportingWidgets;
        if (!widgets.empty()) {
            if (Platform::UI::Widget* first = widgets.front().Get()) first->GetGameObject()->SetActive(false);
        }
        wait = BackButtonWait;
    }
    ShowStepAfter(wait, index);
}

// TapOnSupport and EquipMinionHealer share one wrapper because they deal with the same minion
// before and after the merges; the later set-up overwrites the card found by the earlier one.
// Steps without a card answer null, which the callers test.
RematchItemWrapper* RematchScript::WrapperOfStep(int step) {
    switch (step) {
        case SwapFormation: return &_formationToEquip;
        case EquipMinionRogue: return &_firstMinionToEquip;
        case TapOnSupport:
        case EquipMinionHealer: return &_minionToUpgrade;
        case MergeFirstMinion: return &_firstMinionToMerge;
        case MergeSecondMinion: return &_secondMinionToMerge;
        default: return nullptr;
    }
}

ItemRenderer* RematchScript::CardOfStep(int step) const {
    // The cast only lets a const method reuse the switch above; nothing is written through the
    // pointer.
    RematchItemWrapper* wrapper = const_cast<RematchScript*>(this)->WrapperOfStep(step);
    return wrapper != nullptr ? wrapper->ItemRenderer.Get() : nullptr;
}

void RematchScript::OnEnterStep() {
    MultiplayerInterfacePartOneTutorialReferences* references = _references.Get();
    switch (_tutorialStep) {
        case OpenChest: ChestAnimation(0.4f); break;
        // No button is hooked for this step: it ends when OnEnterState hears the inventory state.
        case OnInventoryButtonStep: ListenToStates(); break;
        case SwapFormation: StartCoroutine(FindCardForStep(SwapFormation, ClassType::FORMATION, 1)); break;
        case EquipMinionRogue: StartCoroutine(FindCardForStep(EquipMinionRogue, ClassType::MINION, 0)); break;
        case TapOnSupport:
            // The editor draws its party's cells a frame after it opens: taken again now they stand.
            TakePartySlots();
            // The slots' kinds are noted before the first lock. Noted afterwards they would read
            // FORMATION, and UnlockEquipSlots would put that back. The two merge steps lock again
            // from this same list without noting anew.
            _cacheSlots.clear();
            for (const RematchItemWrapper& slot : _minionFormationSlots) {
                if (ItemRenderer* renderer = slot.ItemRenderer.Get()) _cacheSlots.push_back(SlotKind{renderer, renderer->PointerType, renderer->Item().Type});
            }
            LockEquipSlots();
            StartCoroutine(FindCardForStep(TapOnSupport, ClassType::MINION, SupportMinion));
            break;
        case MergeFirstMinion:
            LockEquipSlots();
            StartCoroutine(FindCardForStep(MergeFirstMinion, ClassType::MINION, 3));
            break;
        case MergeSecondMinion:
            LockEquipSlots();
            StartCoroutine(FindCardForStep(MergeSecondMinion, ClassType::MINION, 1));
            break;
        case EquipMinionHealer:
            // The slots get their kinds back before the card is looked for, since this step is
            // completed by equipping a second minion.
            UnlockEquipSlots();
            // The merges took cards out of the row and its cards now show other entries: the card held
            // still at the support's step moves again, and the grown minion's card is looked for anew.
            Release(DragOf(_minionToUpgrade.ItemRenderer.Get()));
            // Done while the wrapper still names the old card: the search started below overwrites
            // it, and StopListening reaches the drag spot through the wrapper.
            StopListening(_minionToUpgrade);
            // The merge callback must not outlive the merge steps, whichever way led here; left in
            // place, a later merge would move on a step that has nothing to do with it.
            if (_mergeHooked) Multiplayer::InventoryPanelMediator::OnMerge = nullptr;
            _mergeHooked = false;
            StartCoroutine(FindCardForStep(EquipMinionHealer, ClassType::MINION, SupportMinion));
            break;
        case OnBackButtonStep:
            if (references != nullptr) AddEventOnButton(references->BackButton.Get());
            break;
        case OnFightButtonWinStep:
            if (references != nullptr) {
                // The press plays the tutorial's rematch, never the mode's own quick play.
                HoldHandlers(references->QuickPlayButton.Get());
                AddEventOnButton(references->QuickPlayButton.Get());
            }
            break;
        default: break;
    }
}

Platform::Task RematchScript::FindCardForStep(int step, ClassType type, int index) {
    // The card may not be drawn yet (or off the row's screen): looked for again each frame while its
    // step lasts.
    ItemRenderer* card = nullptr;
    while ((card = RematchCardOf(_references.Get(), type, index)) == nullptr) {
        // A step that has moved on ends the search, so a card drawn late is not set up for it. The
        // check after the loop covers a card found when the step had already changed.
        if (_tutorialStep != step) co_return;
        co_yield nullptr;
    }
    if (_tutorialStep == step) SetUpCardStep(step, card);
}

void RematchScript::SetUpCardStep(int step, ItemRenderer* card) {
    // The wrapper is filled before the cases run, because Listen takes the drag spot from it.
    RematchItemWrapper* wrapper = WrapperOfStep(step);
    if (wrapper == nullptr) return;
    *wrapper = Wrap(card);
    MultiplayerInterfacePartOneTutorialReferences* references = _references.Get();
    switch (step) {
        case SwapFormation: {
            HoldHandlers(ButtonOf(card));
            Listen(*wrapper);
            TakePartySlots();
            // CheckFormationDrag takes a party without minions as the sign of the swap. The first
            // slot's card is held still so that dragging its minion out cannot pass for one.
            if (!_minionFormationSlots.empty()) {
                ItemRenderer* first = _minionFormationSlots.front().ItemRenderer.Get();
                HoldHandlers(ButtonOf(first));
                HoldStill(DragOf(first));
            }
            HoldHandlers(ButtonOf(_formationEquipped.ItemRenderer.Get()));
            LiftIntoStep(SwapFormation, card->GetGameObject());
            break;
        }
        case EquipMinionRogue: {
            Listen(*wrapper);
            HoldHandlers(ButtonOf(card));
            LiftIntoStep(EquipMinionRogue, card->GetGameObject());
            // The formation on the board is held still so that it stays in place while a minion is
            // dragged to it. A missing container or an empty one ends as null, which HoldStill
            // ignores.
            Platform::GameObject* board = references != nullptr ? RematchFirstChild(references->CurrentFormationContainer.Get()) : nullptr;
            HoldStill(board != nullptr ? board->GetComponent<UI::UIDragDropItemEnhanced>() : nullptr);
            break;
        }
        case TapOnSupport:
            Listen(*wrapper);
            HoldStill(DragOf(card));
            // The card's own click actions stay in place here, unlike in the drag steps: the tap
            // does its usual work and also ends the step. Its drag stays off until
            // EquipMinionHealer releases it.
            AddEventOnButton(ButtonOf(card));
            LiftIntoStep(TapOnSupport, card->GetGameObject());
            SetObjectToBeReparented(EquipMinionHealer, card->GetGameObject());
            break;
        case MergeFirstMinion:
        case MergeSecondMinion:
            Listen(*wrapper);
            // Only the first of the card's own actions is set aside; those behind it keep
            // answering.
            HoldHandlers(ButtonOf(card), true);
            LiftIntoStep(step, card->GetGameObject());
            break;
        case EquipMinionHealer:
            Listen(*wrapper);
            // Has an effect only if this very card is noted in `_heldStill`; when the minion now
            // shows on another card there is nothing to undo.
            Release(DragOf(card));
            SetObjectToBeReparented(EquipMinionHealer, card->GetGameObject());
            break;
        default: break;
    }
}

// Starts what notices that an equip or merge step is done. The steps absent here are ended from
// elsewhere, for example by a click, a screen state or the chest.
void RematchScript::HaveTheEquipForStep() {
    switch (_tutorialStep) {
        case SwapFormation: StartCoroutine(CheckFormationDrag()); break;
        case EquipMinionRogue: StartCoroutine(CheckForItemDrag()); break;
        case MergeFirstMinion:
        case MergeSecondMinion: {
            // The editor calls it after a merge; it stands on the script only through a weak handle.
            const Platform::ObjectRef<RematchScript> self(this);
            // OnMerge holds a single callback, so assigning replaces what was there.
            // `_mergeHooked` remembers that this script set it, and the clean-up clears the
            // callback only then.
            Multiplayer::InventoryPanelMediator::OnMerge = [self] {
                if (RematchScript* script = self.Get()) script->CheckNextStep();
            };
            _mergeHooked = true;
            break;
        }
        case EquipMinionHealer: StartCoroutine(CheckForNumberOfEquippedMinions()); break;
        default: break;
    }
}

// Looks once a frame and moves on as soon as the party holds no minion.
Platform::Task RematchScript::CheckFormationDrag() {
    while (Multiplayer::MultiplayerGameplayUtil::CheckIfPlayerHaveMinionEquipped()) co_yield nullptr;
    OnExitStep();
}

// A minion that is already equipped ends the wait on the first look, so the step then passes
// without a drag.
Platform::Task RematchScript::CheckForItemDrag() {
    while (MinionsEquipped() < 1) co_yield nullptr;
    OnExitStep();
}

// The minion equipped earlier counts as 1 and keeps the loop going; the healer brings the count to
// 2 and ends the step.
Platform::Task RematchScript::CheckForNumberOfEquippedMinions() {
    while (MinionsEquipped() < 2) co_yield nullptr;
    OnExitStep();
}

void RematchScript::OnExitStep() {
    if (Finished()) return;
    MultiplayerInterfacePartOneTutorialReferences* references = _references.Get();
    // Copied first because the calls below can change `_tutorialStep`. The cases with hooks take
    // them down before they ask for the next step.
    const int step = _tutorialStep;
    switch (step) {
        case OpenChest:
            // Either arrow may be absent from the template. One that is there leaves the step's
            // helper widgets before it is switched off.
            for (Platform::UI::Widget* arrow : {ChestCollectArrow.Get(), CollectRewardArrow.Get()}) {
                if (arrow == nullptr) continue;
                HideSupportingWidget(arrow);
                arrow->GetGameObject()->SetActive(false);
            }
            CustomShowStep(OnInventoryButtonStep);
            return;
        case OnInventoryButtonStep: CustomShowStep(ShowNewHealerMinion); return;
        case SwapFormation:
        case EquipMinionRogue:
        case MergeFirstMinion:
        case MergeSecondMinion:
            if (RematchItemWrapper* wrapper = WrapperOfStep(step)) StopListening(*wrapper);
            if (step == MergeSecondMinion && _mergeHooked) {
                Multiplayer::InventoryPanelMediator::OnMerge = nullptr;
                _mergeHooked = false;
            }
            CustomShowStep(step + 1);
            return;
        case TapOnSupport:
            // The tutorial's click goes first, then the card's own actions are set aside, so a tap
            // on this card sets off none of them during the merges.
            RemoveEventOnButton(ButtonOf(_minionToUpgrade.ItemRenderer.Get()));
            HoldHandlers(ButtonOf(_minionToUpgrade.ItemRenderer.Get()));
            CustomShowStep(MergeFirstMinion);
            return;
        case EquipMinionHealer:
            StopListening(_minionToUpgrade);
            CustomShowStep(OnBackButtonStep);
            return;
        case OnBackButtonStep:
            if (references != nullptr) RemoveEventOnButton(references->BackButton.Get());
            CustomShowStep(OnFightButtonWinStep);
            return;
        case OnFightButtonWinStep:
            if (references != nullptr) RemoveEventOnButton(references->QuickPlayButton.Get());
            // What was lifted goes back to its screen before the match replaces the scene; the
            // script's object is kept across scene loads and would otherwise hold on to it.
            ReturnLiftedObjects();
            HideCurrentStep();
            TutorialUtil::SetDisableGenericObjectAndReparent(GenericArrow.Get(), _genericArrowOldParent.Get(), Platform::Vector3(0.0f, 0.0f, 0.0f));
            // Listening starts before PlayGame, so no state on the way is missed. The step is
            // deliberately not advanced here: OnEnterState recognises the return home by
            // `_tutorialStep` still being OnFightButtonWinStep.
            ListenToStates();
            Multiplayer::MultiplayerGameplayUtil::PlayGame(Multiplayer::GameType::TUTORIAL_QUICKPLAY);
            return;
        default: CustomShowStep(step + 1); return;
    }
}

void RematchScript::OnEnterState(CVUIPanelType state) {
    if (state == CVUIPanelType::Multiplayer_InventoryState && _tutorialStep == OnInventoryButtonStep) {
        StopListeningToStates();
        if (MultiplayerInterfacePartOneTutorialReferences* references = _references.Get()) {
            Hide(references->SellingContainer.Get());
            Hide(references->CompareItemContainer.Get());
        }
        // The cards are taken before OnExitStep because the step it leads to, ShowNewHealerMinion,
        // lifts them.
        TakeEditorCards();
        OnExitStep();
        return;
    }
    if (state == CVUIPanelType::Multiplayer_DefaultState) {
        // On the rematch's choice screen the way back is disabled and the arrow moves to the fight
        // button. Listening goes on afterwards, because the home state still has to be heard.
        _referencesFirstFight = Platform::Object::FindObjectOfType<MultiplayerFirstFightTutorialReferences>();
        MultiplayerFirstFightTutorialReferences* fight = _referencesFirstFight.Get();
        if (fight == nullptr) return;
        if (UI::UIButtonEnhanced* back = fight->BackButton.Get()) back->DisableBehaviour(false, {});
        if (UI::UIButtonEnhanced* play = fight->ChooseFightButton.Get()) {
            TutorialUtil::SetGenericArrowToTarget(GenericArrow.Get(), play->GetGameObject(), Platform::Vector3(0.0f, 200.0f, 0.0f),
                                                  Platform::Vector3(0.0f, 225.0f, 0.0f), 0.0f);
        }
        return;
    }
    // Home counts as the return from the rematch only while the fight step is current. Listening
    // stops first, so a second entry cannot skip a step.
    if (state == CVUIPanelType::Multiplayer_HomeState && _tutorialStep == OnFightButtonWinStep) {
        StopListeningToStates();
        CustomShowStep(OnFightButtonWinStep + 1);
    }
}

void RematchScript::TakeEditorCards() {
    MultiplayerInterfacePartOneTutorialReferences* references = _references.Get();
    if (references == nullptr) return;
    // What the editor has drawn by now; a card it draws later is looked for again at its step.
    _minionToUpgrade = Wrap(RematchCardOf(references, ClassType::MINION, 1));
    _secondMinionToMerge = Wrap(RematchCardOf(references, ClassType::MINION, 2));
    for (const RematchItemWrapper* shown : {&_minionToUpgrade, &_secondMinionToMerge}) {
        if (ItemRenderer* card = shown->ItemRenderer.Get()) SetObjectToBeReparented(ShowNewHealerMinion, card->GetGameObject());
    }
    // The equipped formation is looked up only here. If the container is missing its wrapper stays
    // empty, and the swap step has no equipped card to hold.
    if (Platform::GameObject* board = references->CurrentFormationContainer.Get()) {
        _formationEquipped = Wrap(board->GetComponentInChildren<ItemRenderer>(true));
    }
    TakePartySlots();
    if (ItemRenderer* formation = RematchCardOf(references, ClassType::FORMATION, 1)) SetObjectToBeReparented(SwapFormation, formation->GetGameObject());
}

void RematchScript::TakePartySlots() {
    MultiplayerInterfacePartOneTutorialReferences* references = _references.Get();
    Platform::GameObject* party = references != nullptr ? references->Party.Get() : nullptr;
    if (party == nullptr) return;
    for (ItemRenderer* slot : party->GetComponentsInChildren<ItemRenderer>(true)) {
        // A slot past the configured cells is content the tutorial does not know: left alone.
        if (slot->ListIndex >= 0 && static_cast<std::size_t>(slot->ListIndex) < _minionFormationSlots.size()) {
            // Placed by the slot's own list index, not by its position among the children, so the
            // front entry is cell 0 whatever the order of the tree. A later pass overwrites the
            // entries, which is how cells drawn late are picked up.
            _minionFormationSlots[static_cast<std::size_t>(slot->ListIndex)] = Wrap(slot);
        }
    }
}

// Makes the noted slots claim the formation kind, both in the item they show and in their pointer
// type. The item is changed in a copy and handed back through SetItem. Running it again gives the
// same result, as the original kinds stay in `_cacheSlots`.
void RematchScript::LockEquipSlots() {
    for (const SlotKind& kind : _cacheSlots) {
        ItemRenderer* renderer = kind.Renderer.Get();
        if (renderer == nullptr) continue;
        if (renderer->HasItem()) {
            Multiplayer::InventoryItem item = renderer->Item();
            item.Type = ClassType::FORMATION;
            renderer->SetItem(item);
        }
        renderer->PointerType = ClassType::FORMATION;
    }
}

// Puts the noted kind on whatever item the slot shows now, so an item that changed in between is
// kept and just its type is restored. The list is empty afterwards, which makes a second call,
// such as the one in OnDestroy, do nothing.
void RematchScript::UnlockEquipSlots() {
    for (const SlotKind& kind : _cacheSlots) {
        ItemRenderer* renderer = kind.Renderer.Get();
        if (renderer == nullptr) continue;
        if (renderer->HasItem()) {
            Multiplayer::InventoryItem item = renderer->Item();
            item.Type = kind.ItemType;
            renderer->SetItem(item);
        }
        renderer->PointerType = kind.PointerType;
    }
    _cacheSlots.clear();
}

void RematchScript::Listen(RematchItemWrapper& wrapper) {
    Multiplayer::ItemRendererDragSpot* spot = wrapper.ItemDragSpot.Get();
    if (spot == nullptr) return;
    // Asking IsRegisterd first keeps a card that is set up twice from being answered twice. The
    // spot is also noted in `_listenedSpots`, so it can still be reached once the wrapper names
    // another card.
    if (!spot->OnDragStart.IsRegisterd(DragStartEvent(this, &RematchScript::Handle_DragStart))) spot->OnDragStart.Register(DragStartEvent(this, &RematchScript::Handle_DragStart));
    if (!spot->OnDragEnd.IsRegisterd(DragEndEvent(this, &RematchScript::Handle_DragEnd))) spot->OnDragEnd.Register(DragEndEvent(this, &RematchScript::Handle_DragEnd));
    if (std::none_of(_listenedSpots.begin(), _listenedSpots.end(), [spot](const auto& ref) { return ref.Get() == spot; })) _listenedSpots.emplace_back(spot);
}

void RematchScript::StopListening(RematchItemWrapper& wrapper) {
    Multiplayer::ItemRendererDragSpot* spot = wrapper.ItemDragSpot.Get();
    if (spot == nullptr) return;
    spot->OnDragStart.Unregister(DragStartEvent(this, &RematchScript::Handle_DragStart));
    spot->OnDragEnd.Unregister(DragEndEvent(this, &RematchScript::Handle_DragEnd));
    // Handles whose spot has been destroyed are cleared out in the same pass.
    std::erase_if(_listenedSpots, [spot](const auto& ref) { return ref.Get() == nullptr || ref.Get() == spot; });
}

// The card stays faint until Handle_DragEnd sets its alpha back to 1. Hide notes the marker only
// if it was showing, so repeated drags add no further entry unless something has shown it again.
void RematchScript::Handle_DragStart(ItemRenderer* dragged) {
    if (dragged != nullptr) {
        if (auto* widget = dragged->GetGameObject()->GetComponent<Platform::UI::Widget>()) widget->SetAlpha(DraggedAlpha);
    }
    if (MultiplayerInterfacePartOneTutorialReferences* references = _references.Get()) {
        if (Platform::UI::Sprite* marker = references->SelectedMarker.Get()) Hide(marker->GetGameObject());
    }
}

void RematchScript::Handle_DragEnd(ItemRenderer* dragged, UI::UIDragDropItemEnhanced*, Platform::GameObject*) {
    if (dragged == nullptr) return;
    if (auto* widget = dragged->GetGameObject()->GetComponent<Platform::UI::Widget>()) widget->SetAlpha(1.0f);
}

void RematchScript::AddEventOnButton(UI::UIButtonEnhanced* button) {
    if (button == nullptr) return;
    // The step is captured by value when the handler is added, which ties it to that step for
    // good. The script is held weakly, as the button may outlive it.
    const int step = _tutorialStep;
    const Platform::ObjectRef<RematchScript> self(this);
    const int id = button->onClick.Subscribe([self, step] {
        RematchScript* script = self.Get();
        // A press of an earlier step's control, or a second press, moves nothing.
        if (script != nullptr && script->_tutorialStep == step) script->OnExitStep();
    });
    _hooks.push_back(Hook{button, id});
}

// A null button means all hooks. Entries whose button is gone are dropped whichever button was
// asked for, since there is nothing left to unsubscribe from.
void RematchScript::RemoveEventOnButton(UI::UIButtonEnhanced* button) {
    std::erase_if(_hooks, [button](const Hook& hook) {
        UI::UIButtonEnhanced* hooked = hook.Button.Get();
        if (hooked == nullptr) return true;
        if (button != nullptr && hooked != button) return false;
        hooked->onClick.Unsubscribe(hook.Id);
        return true;
    });
}

// Splits the button's click list in two. With two handlers A and B of the button's own and then
// the tutorial's T, a plain call sets aside A and B and leaves T; with firstOnly it sets aside A
// and leaves B and T in their order.
void RematchScript::HoldHandlers(UI::UIButtonEnhanced* button, bool firstOnly) {
    if (button == nullptr) return;
    std::vector<ButtonEvent::Entry> taken = button->onClick.TakeAll();
    std::vector<ButtonEvent::Entry> own;
    std::vector<ButtonEvent::Entry> keep;
    for (auto& entry : taken) {
        // A handler counts as the tutorial's only if both its id and its button match a noted
        // hook.
        const bool ours = std::any_of(_hooks.begin(), _hooks.end(), [&](const Hook& hook) { return hook.Id == entry.id && hook.Button.Get() == button; });
        if (ours || (firstOnly && !own.empty())) {
            keep.push_back(std::move(entry));
        } else {
            own.push_back(std::move(entry));
        }
    }
    button->onClick.Restore(std::move(keep));
    if (own.empty()) return;
    // A button that is already held gets the further handlers appended to its record, so OnDestroy
    // gives them back in one go.
    for (Held& held : _held) {
        if (held.Button.Get() == button) {
            for (auto& entry : own) held.Handlers.push_back(std::move(entry));
            return;
        }
    }
    _held.push_back(Held{button, std::move(own)});
}

// Only a drag that still moves is noted. One its screen had already stopped therefore stays
// stopped afterwards, and a second call for the same drag adds no second entry.
void RematchScript::HoldStill(UI::UIDragDropItemEnhanced* drag) {
    if (drag == nullptr || !drag->Interactable) return;
    drag->Interactable = false;
    _heldStill.emplace_back(drag);
}

void RematchScript::Release(UI::UIDragDropItemEnhanced* drag) {
    if (drag == nullptr) return;
    // A drag that this script did not stop is left as it is, even when it cannot move.
    const auto held = std::find_if(_heldStill.begin(), _heldStill.end(), [drag](const auto& ref) { return ref.Get() == drag; });
    if (held == _heldStill.end()) return;
    drag->Interactable = true;
    _heldStill.erase(held);
}

// A component that is already off is passed over, so OnDestroy switches on only what was on
// before.
void RematchScript::SwitchOff(Platform::Component* component) {
    if (component == nullptr || !component->Enabled()) return;
    component->SetEnabled(false);
    _switched.push_back(Switched{component, nullptr});
}

// Tests the object's own active flag, so an object hidden merely through its parent is still
// switched off and noted.
void RematchScript::Hide(Platform::GameObject* object) {
    if (object == nullptr || !object->ActiveSelf()) return;
    object->SetActive(false);
    _switched.push_back(Switched{nullptr, object});
}

// A second call while listening changes nothing. The machine is kept beside the flag because
// unregistering has to reach the one registered with, even if Instance answers differently later.
void RematchScript::ListenToStates() {
    UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance();
    if (machine == nullptr || _listeningToStates) return;
    machine->OnEnterStateEnd.Register(StateEvent(this, &RematchScript::OnEnterState));
    _machine = machine;
    _listeningToStates = true;
}

void RematchScript::StopListeningToStates() {
    if (UI::CVUIStateMachine* machine = _machine.Get(); machine != nullptr && _listeningToStates) {
        machine->OnEnterStateEnd.Unregister(StateEvent(this, &RematchScript::OnEnterState));
    }
    _listeningToStates = false;
    _machine.Reset();
}

// Ends the callbacks from states, popups, drags and merges, but not the clicks hooked on buttons,
// which OnDestroy removes separately. The drag spots come from the list because a wrapper
// remembers just its latest card.
void RematchScript::StopListening() {
    StopListeningToStates();
    StopListeningToPopups();
    for (const auto& ref : _listenedSpots) {
        if (Multiplayer::ItemRendererDragSpot* spot = ref.Get()) {
            spot->OnDragStart.Unregister(DragStartEvent(this, &RematchScript::Handle_DragStart));
            spot->OnDragEnd.Unregister(DragEndEvent(this, &RematchScript::Handle_DragEnd));
        }
    }
    _listenedSpots.clear();
    if (_mergeHooked) Multiplayer::InventoryPanelMediator::OnMerge = nullptr;
    _mergeHooked = false;
}

void RematchScript::OnDestroy() {
    ReleaseBlocker();
    StopListening();
    // The tutorial's own clicks go before the buttons' actions return, so a button given back no
    // longer answers to the script.
    RemoveEventOnButton(nullptr);
    for (Held& held : _held) {
        if (UI::UIButtonEnhanced* button = held.Button.Get()) button->onClick.Restore(std::move(held.Handlers));
    }
    _held.clear();
    for (const auto& ref : _heldStill) {
        if (UI::UIDragDropItemEnhanced* drag = ref.Get()) drag->Interactable = true;
    }
    _heldStill.clear();
    UnlockEquipSlots();
    // An entry carries either a component or an object, so one of the two tests fails by design.
    // Something destroyed with its scene answers null and is skipped.
    for (const Switched& s : _switched) {
        if (Platform::Component* component = s.Component.Get()) component->SetEnabled(true);
        if (Platform::GameObject* object = s.Object.Get()) object->SetActive(true);
    }
    _switched.clear();
    _minionFormationSlots.clear();
    StopChestAnimation();
    InterfaceTutorialScript::OnDestroy();
    // Comes last, so the next tutorial is chosen after this one has given the screens back. A
    // tutorial torn down midway never had `_finished` set by the record's callback and chooses
    // nothing.
    if (_finished && PlayAnotherTutorial) ModeTutorialEnd::ChooseNext();
}

void RematchScript::FinishTutorial() {
    StopListening();
    if (_tutorialStep != -1) _tutorialStepTime = Platform::Time::time();
    // The callback captures nothing and gets the script as its argument; the downcast holds
    // because this very object is the one passed to Record. Setting `_finished` is what lets
    // OnDestroy choose the next tutorial.
    ModeTutorialEnd::Record(*this, Tutorial::RematchFight, false, "MultiplayerLoseAndRematchTutorialScript: no player to record the rematch tutorial for",
                            [](InterfaceTutorialScript& script) { static_cast<RematchScript&>(script)._finished = true; });
}

// Opening the chest ends its step through the common exit, which also clears away the chest's
// arrows.
void RematchScript::CageOpened() { OnExitStep(); }

// The base maps its references first, then the two declared here follow, so that a clone of the
// template moves its own anchor and arrow.
void RematchScript::RemapReferences(const Platform::CloneMap& map) {
    ModeTutorialCageScript::RemapReferences(map);
    RightCenterAnchor = map.Map(RightCenterAnchor);
    GenericArrow = map.Map(GenericArrow);
}

}  // namespace Corvane::Tutorials
