/*
 * Walks a player through the mode's lair screens and a first match, one step at a time, with
 * _tutorialStep as the shared cursor. ShowStep enters a step, and OnEnterStep hooks the control
 * that ends it or starts a coroutine that first looks for that control. A press reaches ExitFrom,
 * which undoes the step and calls Advance, while the drag steps poll what is equipped and the
 * match steps wait for state and end-of-game events. Click handlers, components and objects taken
 * from the lair are noted in _held and _switched, and OnDestroy gives them back.
 */
#include "tutorial/pvp/MultiplayerInterfacePartOneTutorialScript.h"

#include <algorithm>
#include <utility>

#include "app/LoaderHandler.h"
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
#include "platform/ui/TouchArea.h"
#include "platform/ui/Widget.h"
#include "player/handler/IMultiplayerRewards.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "player/platform/CVAnalytics.h"
#include "pvp/match/GameType.h"
#include "pvp/match/MultiplayerConditionManager.h"
#include "pvp/match/MultiplayerGameplayUtil.h"
#include "pvp/match/MultiplayerUtils.h"
#include "pvp/match/MultiplayerInventory.h"
#include "pvp/team/inventory/CustomScrollView.h"
#include "pvp/team/inventory/InventoryList.h"
#include "pvp/team/inventory/ItemRenderer.h"
#include "pvp/team/inventory/ItemRendererList.h"
#include "pvp/team/shop/IMultiplayerShopServices.h"
#include "pvp/ui/MultiplayerRewardPopup.h"
#include "core/util/TimeUtil.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/engine/TutorialUtil.h"
#include "tutorial/pvp/NotchedScreenAnchors.h"
#include "ui/CVUIStateMachine.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/PopupHandler.h"
#include "ui/UIButtonEnhanced.h"
#include "ui/UIDragDropItemEnhanced.h"
#include "ui/UIDragDropUtils.h"

namespace Corvane::Tutorials {

namespace {
using Analytics::CVAnalytics;
using Analytics::CVAnalyticsEventType;
using POCO::Multiplayer::ClassType;
using POCO::Multiplayer::Tutorial;
using UI::CVUIPanelType;
using FirstInterfaceScript = MultiplayerInterfacePartOneTutorialScript;
using StateEvent = Corvane::Gameplay::Callbacks::Action<CVUIPanelType>;
using EndEvent = Corvane::Gameplay::Callbacks::Action<bool>;

const POCO::Multiplayer::MultiplayerData* ModeData() {
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    return player != nullptr ? player->MultiplayerData.get() : nullptr;
}

// A missing list and an empty one both count as owning none, so a player without mode data starts
// at the first step.
bool OwnsMinions() {
    const POCO::Multiplayer::MultiplayerData* data = ModeData();
    return data != nullptr && data->Minions && !data->Minions->empty();
}

bool FormationEquipped() { return Multiplayer::MultiplayerGameplayUtil::CheckIfPlayerHaveFormationEquipped(); }

// The card of the inventory row that shows the entry of that kind and index, when one does.
Multiplayer::ItemRenderer* CardOf(const MultiplayerInterfacePartOneTutorialReferences* references, ClassType type, int index) {
    return Multiplayer::MultiplayerUtils::GetItemRendererByIndexAndType(index, type, references != nullptr ? references->InventoryList.Get() : nullptr);
}

// A mode lair missing the holder is a content fault the player cannot mend: said once a run, not at
// every entry that tries the tutorial again.
bool& MissingFirstInterfaceReferencesLogged() {
    static bool logged = false;
    return logged;
}

Platform::GameObject* FirstChild(Platform::GameObject* object) {
    if (object == nullptr || object->GetTransform().ChildCount() == 0) return nullptr;
    Platform::Transform* child = object->GetTransform().GetChild(0);
    return child != nullptr ? child->GetGameObject() : nullptr;
}
}  // namespace

Multiplayer::ItemRenderer* FirstInterfaceScript::FormationItem() const { return _formationItem.Get(); }
UI::UIButtonEnhanced* FirstInterfaceScript::MinionItem() const { return _minionItem.Get(); }
UI::UIButtonEnhanced* FirstInterfaceScript::SkillButton() const { return _skillButton.Get(); }

void FirstInterfaceScript::Awake() {
    InterfaceTutorialScript::Awake();
    // The match's scene replaces the mode lair's while the tutorial waits for the match's end.
    Platform::Object::DontDestroyOnLoad(GetGameObject());
    _references = Platform::Object::FindObjectOfType<MultiplayerInterfacePartOneTutorialReferences>();
    MultiplayerInterfacePartOneTutorialReferences* references = _references.Get();
    if (references == nullptr) {
        if (!MissingFirstInterfaceReferencesLogged()) {
            Platform::Debug::LogError("MultiplayerInterfacePartOneTutorialScript: the mode lair's tutorial references were not found; the tutorial ends unrecorded");
        }
        MissingFirstInterfaceReferencesLogged() = true;
        // Its steps would wait on screens it cannot name: it ends at its first step, unrecorded.
        _withoutReferences = true;
    } else {
        // Goes through SwitchOff rather than a plain SetEnabled, so that OnDestroy turns it back
        // on.
        SwitchOff(references->InventoryScrollView.Get());
        // Adds a lair object to a step's list of things to lift. A missing object or a step beyond
        // the template's Items is passed over: with 5 items, step 4 is the last that can take one.
        const auto lift = [this](int step, Platform::GameObject* object) {
            if (object != nullptr && step < static_cast<int>(Items.size())) Items[static_cast<std::size_t>(step)].ObjectsToReparent.emplace_back(object);
        };
        lift(OpenInventory, references->TapToEdit ? references->TapToEdit->GetGameObject() : nullptr);
        lift(HoldOnSkill, references->MinionPanel.Get());
        lift(BackButton, references->BackButton ? references->BackButton->GetGameObject() : nullptr);
        lift(QuickPlayButton, references->QuickplayPanel.Get());
    }
    // Noted now because FindSkillButton later moves the hand to a skill button, after which its
    // parent would no longer be the template's.
    if (Platform::GameObject* hand = HandHoldSkill.Get()) {
        Platform::Transform* parent = hand->GetTransform().Parent();
        _handHoldSkillOldParent = parent != nullptr ? parent->GetGameObject() : nullptr;
    }
    // False selects OnEnterStateEnd, which has to hear the lair's screens from the start;
    // OnFightStart is registered when the quick-play step is left.
    ListenToStates(false);
    _tutorialStepTime = _tutorialTotalTime = Platform::Time::time();
    _analyticsSpecificEventName = std::string(SpecificEventPrefix) + AnalyticsTutorialName;
    CVAnalytics::CustomEvent(GeneralEventName, "Started", AnalyticsTutorialName, CVAnalyticsEventType::Design, true);
    CVAnalytics::CustomEvent(_analyticsSpecificEventName, "Started", 1.0f, CVAnalyticsEventType::Design, true);
}

// Order matters: the missing-references exit comes first, then the skip for players with minions,
// and the base shows the step before HaveTheEquipForStep and OnEnterStep read _tutorialStep. The
// cooldown argument is not used.
void FirstInterfaceScript::ShowStep(int index, float) {
    // -1 stands for no step shown yet, so the first call keeps the time taken in Awake.
    if (_tutorialStep != -1) _tutorialStepTime = Platform::Time::time();
    if (_withoutReferences) {
        _withoutReferences = false;
        FinishCurrentTutorial();
        return;
    }
    // A player with minions from before skips the welcome and the chest, and the team editor too
    // when one of them is equipped.
    if (index == 0 && OwnsMinions()) {
        // Three minions owned and none equipped leads to OpenInventory; with one of them equipped
        // it is QuickPlayButton. The return keeps step 0 from being shown as well.
        CustomShowStep(Multiplayer::MultiplayerGameplayUtil::CheckIfPlayerHaveMinionEquipped() ? QuickPlayButton : OpenInventory);
        return;
    }
    InterfaceTutorialScript::ShowStep(index, 0.0f);
    if (Finished()) return;
    if (HaveTheEquipForStep()) OnEnterStep();
}

// Shows a chosen step, delayed just for BackButton. In that case the drag step's first supporting
// widget is hidden at once, so that it does not linger through the wait.
void FirstInterfaceScript::CustomShowStep(int index) {
    if (Finished()) return;
    float wait = 0.0f;
    if (index == BackButton && EquipMinion < static_cast<int>(Items.size())) {
        const auto& widgets = Items[static_cast<std::size_t>(EquipMinion)].SupportingWidgets;
        if (!widgets.empty()) {
            if (Platform::UI::Widget* first = widgets.front().Get()) first->GetGameObject()->SetActive(false);
        }
        wait = BackButtonWait;
    }
    ShowStepAfter(wait, index);
}

// False means a coroutine has taken over: for the two drag steps it polls until the item is
// equipped and then calls Advance itself. The other steps get true and go on to OnEnterStep.
bool FirstInterfaceScript::HaveTheEquipForStep() {
    if (_tutorialStep == EquipFormation) {
        StartCoroutine(CheckForEquippedFormation());
        return false;
    }
    if (_tutorialStep == EquipMinion) {
        StartCoroutine(CheckForEquippedMinion());
        return false;
    }
    return true;
}

// Has to run after the base has shown the step, since AddExitHook copies _tutorialStep into its
// callback. A hook attached earlier would carry the previous step's number, and ExitFrom would
// ignore its press.
void FirstInterfaceScript::OnEnterStep() {
    MultiplayerInterfacePartOneTutorialReferences* references = _references.Get();
    switch (_tutorialStep) {
        case OpeningChestPopup: ChestAnimation(0.2f); break;
        case OpenInventory:
            if (references != nullptr) AddExitHook(references->TapToEdit.Get());
            break;
        case TapMinion: StartCoroutine(FindMinionCard()); break;
        case HoldOnSkill: StartCoroutine(FindSkillButton()); break;
        case BackButton:
            if (references != nullptr) AddExitHook(references->BackButton.Get());
            break;
        case QuickPlayButton:
            MoveRightAnchorOnNotchedScreen(RightCenterAnchor, NotchedScreenQuickPlayOffset);
            if (references != nullptr) {
                // The press plays the tutorial's match, never the mode's own quick play.
                HoldHandlers(references->QuickPlayButton.Get());
                AddExitHook(references->QuickPlayButton.Get());
            }
            break;
        case ChoosePlayButton:
            if (MultiplayerFirstFightTutorialReferences* fight = _referencesFirstFight.Get()) {
                if (UI::UIButtonEnhanced* button = fight->ChooseFightButton.Get()) {
                    LiftIntoStep(ChoosePlayButton, button->GetGameObject());
                    // The fight button's own press starts the fight; the tutorial only watches it.
                    AddExitHook(button);
                }
            }
            break;
        default: break;
    }
}

void FirstInterfaceScript::OnExitStep() { ExitFrom(_tutorialStep); }

// The step comes from the caller so that a late callback can be told apart: a hook made for
// OpenInventory that fires during TapMinion fails the first test and changes nothing. Cases that
// break go on to Advance; those that return leave moving on to a later event.
void FirstInterfaceScript::ExitFrom(int step) {
    // A control of an earlier step, or a second press of this one, moves nothing.
    if (step != _tutorialStep || Finished()) return;
    MultiplayerInterfacePartOneTutorialReferences* references = _references.Get();
    switch (step) {
        case OpeningChestPopup:
            for (Platform::UI::Widget* arrow : {ChestCollectArrow.Get(), CollectRewardArrow.Get()}) {
                if (arrow == nullptr) continue;
                HideSupportingWidget(arrow);
                arrow->GetGameObject()->SetActive(false);
            }
            break;
        case OpenInventory:
            if (references != nullptr) RemoveExitHooks(references->TapToEdit.Get());
            TutorialUtil::SetDisableGenericObjectAndReparent(HandHoldSkill.Get(), _handHoldSkillOldParent.Get(), Platform::Vector3(0.0f, 0.0f, 0.0f));
            break;
        case TapMinion:
            RemoveExitHooks(_minionItem.Get());
            // With the tap made, the card's own click handlers are set aside until OnDestroy, so
            // further taps do not run them during the next steps.
            HoldHandlers(_minionItem.Get());
            break;
        case HoldOnSkill: RemoveExitHooks(_skillButton.Get()); break;
        case BackButton:
            if (references != nullptr) {
                RemoveExitHooks(references->BackButton.Get());
                Hide(references->EquipSlots.Get());
            }
            break;
        case QuickPlayButton: {
            UI::UIButtonEnhanced* button = references != nullptr ? references->QuickPlayButton.Get() : nullptr;
            RemoveExitHooks(button);
            ReturnLiftedObjects();
            HideCurrentStep();
            // Must come before PlayGame, so that OnFightStart is already registered when the
            // match's screens are entered.
            ListenToStates(true);
            Multiplayer::MultiplayerGameplayUtil::PlayGame(Multiplayer::GameType::TUTORIAL_QUICKPLAY);
            // No Advance here: OnEnterStateEnd calls it once the choose-team screen has been
            // entered.
            return;
        }
        case ChoosePlayButton:
            if (MultiplayerFirstFightTutorialReferences* fight = _referencesFirstFight.Get()) RemoveExitHooks(fight->ChooseFightButton.Get());
            ReturnLiftedObjects();
            HideCurrentStep();
            // The match runs under the hidden step until its end.
            return;
        default: break;
    }
    Advance();
}

// Prepares the first minion's card for two steps: it is lifted for the tap now and queued in
// EquipMinion's list for the drag. Its dragging stays off in between, so the tap cannot turn into
// an early drag, until CheckForEquippedMinion enables it.
Platform::Task FirstInterfaceScript::FindMinionCard() {
    // The card may be off the row's screen or not drawn yet: looked for again each frame.
    Multiplayer::ItemRenderer* card = nullptr;
    while ((card = CardOf(_references.Get(), ClassType::MINION, 0)) == nullptr) co_yield nullptr;
    UI::UIButtonEnhanced* button = card->GetGameObject()->GetComponent<UI::UIButtonEnhanced>();
    if (button == nullptr) co_return;
    _minionItem = button;
    AddExitHook(button);
    SwitchOff(card->GetGameObject()->GetComponent<UI::UIDragDropItemEnhanced>());
    LiftIntoStep(TapMinion, card->GetGameObject());
    if (EquipMinion < static_cast<int>(Items.size())) Items[static_cast<std::size_t>(EquipMinion)].ObjectsToReparent.emplace_back(card->GetGameObject());
}

// Looks the grid up by name on each pass, as the panel may appear or be filled between frames. A
// missing or empty grid gives a null child and costs one more frame.
Platform::Task FirstInterfaceScript::FindSkillButton() {
    co_yield nullptr;
    // The minion's panel may draw its skills a little later: looked for again each frame.
    UI::UIButtonEnhanced* button = nullptr;
    while (button == nullptr) {
        Platform::GameObject* first = FirstChild(Platform::GameObject::Find(ActiveSkillsGridName));
        button = first != nullptr ? first->GetComponent<UI::UIButtonEnhanced>() : nullptr;
        if (button == nullptr) co_yield nullptr;
    }
    _skillButton = button;
    // True picks onLongClickEnd, so the step ends when the hold is released and not on a short
    // click.
    AddExitHook(button, true);
    TutorialUtil::SetDisableGenericObjectAndReparent(HandHoldSkill.Get(), button->GetGameObject(), Platform::Vector3(70.0f, -20.0f, 0.0f));
}

// Runs in two stages: it waits for TakeFormationCard to set _formationItem, then checks once a
// frame whether a formation is equipped, showing the drag meanwhile. If one is equipped already,
// the first loop is left and the second advances without waiting a frame.
Platform::Task FirstInterfaceScript::CheckForEquippedFormation() {
    MultiplayerInterfacePartOneTutorialReferences* references = _references.Get();
    if (references != nullptr) {
        if (Platform::UI::Sprite* marker = references->SelectedMarker.Get(); marker != nullptr && marker->Enabled()) marker->SetEnabled(false);
    }
    while (!_formationItem) {
        // Equipped meanwhile (a player with a formation from before): nothing to drag.
        if (FormationEquipped()) break;
        co_yield nullptr;
    }
    for (;;) {
        if (FormationEquipped()) {
            // The holder is read again because frames may have passed since the top of the
            // coroutine. The placed formation's touch area stays off through the later steps,
            // until OnDestroy.
            if (MultiplayerInterfacePartOneTutorialReferences* r = _references.Get()) SwitchOffFirstChildTouch(r->CurrentFormationContainer.Get());
            Advance();
            co_return;
        }
        Multiplayer::ItemRenderer* card = _formationItem.Get();
        ShowDragFeedback(card != nullptr ? card->GetGameObject()->GetComponent<Platform::UI::Widget>() : nullptr);
        co_yield nullptr;
    }
}

// Needs no waiting stage, as the card was looked up in the TapMinion step. A player with a minion
// equipped already advances on the first pass.
Platform::Task FirstInterfaceScript::CheckForEquippedMinion() {
    UI::UIButtonEnhanced* minion = _minionItem.Get();
    if (minion != nullptr) {
        if (auto* drag = minion->GetGameObject()->GetComponent<UI::UIDragDropItemEnhanced>()) drag->SetEnabled(true);
    }
    for (;;) {
        if (Multiplayer::MultiplayerGameplayUtil::HaveAtLeastOneMinionInEquippedFormation()) {
            if (MultiplayerInterfacePartOneTutorialReferences* r = _references.Get()) SwitchOffFirstChildTouch(r->Party.Get());
            Advance();
            co_return;
        }
        UI::UIButtonEnhanced* card = _minionItem.Get();
        ShowDragFeedback(card != nullptr ? card->GetGameObject()->GetComponent<Platform::UI::Widget>() : nullptr);
        co_yield nullptr;
    }
}

// Called once a frame by both drag coroutines, so a drag dropped without equipping gets alpha 1
// and the marker back on the next frame. The test covers whatever is being dragged, not this card
// in particular, and a null card still updates the marker.
void FirstInterfaceScript::ShowDragFeedback(Platform::UI::Widget* card) {
    const UI::UIDragDropUtils* drags = UI::UIDragDropUtils::Instance();
    const bool dragging = drags != nullptr && drags->CheckIfObjectIsBeingDrag();
    if (card != nullptr) card->SetAlpha(dragging ? DraggedAlpha : 1.0f);
    MultiplayerInterfacePartOneTutorialReferences* references = _references.Get();
    if (Platform::UI::Sprite* marker = references != nullptr ? references->SelectedMarker.Get() : nullptr) {
        marker->GetGameObject()->SetActive(!dragging);
    }
}

// The choose-team screen ends the hidden quick-play step, and the inventory screen starts the
// search for the formation card. On a second visit to the inventory, Hide skips what is already
// inactive and TakeFormationCard stops if it has its card.
void FirstInterfaceScript::OnEnterStateEnd(CVUIPanelType state) {
    if (state == CVUIPanelType::Multiplayer_ChooseTeamState) {
        // The choose screen's 3D camera goes below the tutorial's dim while it teaches the screen.
        Multiplayer::MultiplayerGameplayUtil::ChangeCameraDepth(ChooseScreenCameraDepth, 1.0f);
        Advance();
        return;
    }
    if (state != CVUIPanelType::Multiplayer_InventoryState) return;
    if (MultiplayerInterfacePartOneTutorialReferences* references = _references.Get()) {
        Hide(references->SellingContainer.Get());
        Hide(references->CompareItemContainer.Get());
    }
    StartCoroutine(TakeFormationCard());
}

// Moves the first formation card from the inventory row to the highlight panel, which lets
// CheckForEquippedFormation go on to its second stage. The check of _formationItem keeps a later
// visit from recording the highlight panel as the card's home.
Platform::Task FirstInterfaceScript::TakeFormationCard() {
    co_yield nullptr;
    if (_formationItem) co_return;
    Multiplayer::ItemRenderer* card = nullptr;
    while ((card = CardOf(_references.Get(), ClassType::FORMATION, 0)) == nullptr) {
        // A player whose formation is already on the board has none in the row.
        if (FormationEquipped()) co_return;
        co_yield nullptr;
    }
    Platform::GameObject* panel = HighlightPanel.Get();
    if (panel == nullptr) co_return;
    _formationItem = card;
    Platform::Transform& transform = card->GetGameObject()->GetTransform();
    // Parent and sibling index must be read before SetParent changes them; ReturnFormationItem
    // uses both to put the card back in its old slot.
    _formationItemParent = transform.Parent();
    _formationItemSibling = transform.GetSiblingIndex();
    transform.SetParent(&panel->GetTransform());
    HoldHandlers(card->GetGameObject()->GetComponent<UI::UIButtonEnhanced>());
}

// Two callbacks share one event, each with its own flag, so a repeated call does not register
// either twice. The machine is kept so that StopListening unregisters from the same object it
// registered with.
void FirstInterfaceScript::ListenToStates(bool fight) {
    UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance();
    if (machine == nullptr) return;
    _machine = machine;
    if (!fight && !_listeningToStates) {
        machine->OnEnterStateEnd.Register(StateEvent(this, &FirstInterfaceScript::OnEnterStateEnd));
        _listeningToStates = true;
    }
    if (fight && !_listeningToFight) {
        machine->OnEnterStateEnd.Register(StateEvent(this, &FirstInterfaceScript::OnFightStart));
        _listeningToFight = true;
    }
}

void FirstInterfaceScript::FindFirstFightReferences() { _referencesFirstFight = Platform::Object::FindObjectOfType<MultiplayerFirstFightTutorialReferences>(); }

// Disables the back button or the end-battle button as the match's screens open, so neither can be
// used to leave early. GameplayState then swaps this listener for the end-of-game one.
void FirstInterfaceScript::OnFightStart(CVUIPanelType state) {
    if (state == CVUIPanelType::Multiplayer_GameplaySceneState || state == CVUIPanelType::Multiplayer_DefaultState) {
        FindFirstFightReferences();
        MultiplayerFirstFightTutorialReferences* fight = _referencesFirstFight.Get();
        UI::UIButtonEnhanced* button = fight == nullptr ? nullptr
                                       : state == CVUIPanelType::Multiplayer_GameplaySceneState ? fight->BackButton.Get()
                                                                                                  : fight->EndBattleButton.Get();
        if (button != nullptr) button->DisableBehaviour(false, {});
        return;
    }
    if (state != CVUIPanelType::Multiplayer_GameplayState) return;
    if (UI::CVUIStateMachine* machine = _machine.Get(); machine != nullptr && _listeningToFight) {
        machine->OnEnterStateEnd.Unregister(StateEvent(this, &FirstInterfaceScript::OnFightStart));
    }
    _listeningToFight = false;
    if (!_listeningToEndGame) {
        Multiplayer::MultiplayerConditionManager::OnEndGame().Register(EndEvent(this, &FirstInterfaceScript::OnEndGame));
        _listeningToEndGame = true;
    }
}

// Unregistering comes before Advance, so a second end-of-game event cannot skip a step.
void FirstInterfaceScript::OnEndGame(bool) {
    if (_listeningToEndGame) Multiplayer::MultiplayerConditionManager::OnEndGame().Unregister(EndEvent(this, &FirstInterfaceScript::OnEndGame));
    _listeningToEndGame = false;
    // Won or lost, the tutorial reads on.
    Advance();
}

// The step is copied now, not read at the press, which is what lets ExitFrom turn away late
// presses. The callback holds an ObjectRef instead of a raw pointer, so a press after the script
// is destroyed finds null and does nothing.
void FirstInterfaceScript::AddExitHook(UI::UIButtonEnhanced* button, bool longClickEnd) {
    if (button == nullptr) return;
    const int step = _tutorialStep;
    const Platform::ObjectRef<FirstInterfaceScript> self(this);
    ButtonEvent& event = longClickEnd ? button->onLongClickEnd : button->onClick;
    const int id = event.Subscribe([self, step] {
        if (FirstInterfaceScript* script = self.Get()) script->ExitFrom(step);
    });
    _hooks.push_back(Hook{button, longClickEnd, id});
}

// Null means every button. Hooks on destroyed buttons are dropped by any call: with hooks on the
// back button and on a destroyed card, removing the back button's erases both entries.
void FirstInterfaceScript::RemoveExitHooks(UI::UIButtonEnhanced* button) {
    std::erase_if(_hooks, [button](const Hook& hook) {
        UI::UIButtonEnhanced* hooked = hook.Button.Get();
        if (hooked == nullptr) return true;
        if (button != nullptr && hooked != button) return false;
        (hook.LongClickEnd ? hooked->onLongClickEnd : hooked->onClick).Unsubscribe(hook.Id);
        return true;
    });
}

// Takes the lair's click handlers off a button, so that a press runs just the tutorial's hooks.
// With entries 3 and 7, where 7 is in _hooks, entry 7 goes straight back and entry 3 moves to
// _held. Both id and button are compared, as two buttons' events may use the same id.
void FirstInterfaceScript::HoldHandlers(UI::UIButtonEnhanced* button) {
    if (button == nullptr) return;
    // The tutorial's own hooks are not the button's: they go with RemoveExitHooks.
    std::vector<ButtonEvent::Entry> taken = button->onClick.TakeAll();
    std::vector<ButtonEvent::Entry> own;
    for (auto& entry : taken) {
        const bool ours = std::any_of(_hooks.begin(), _hooks.end(), [&](const Hook& hook) { return !hook.LongClickEnd && hook.Id == entry.id && hook.Button.Get() == button; });
        if (ours) {
            button->onClick.Restore({entry});
        } else {
            own.push_back(std::move(entry));
        }
    }
    if (own.empty()) return;
    // A button held before keeps its one record, and handlers it has gained since are appended in
    // the order they were taken.
    for (Held& held : _held) {
        if (held.Button.Get() == button) {
            for (auto& entry : own) held.Handlers.push_back(std::move(entry));
            return;
        }
    }
    _held.push_back(Held{button, std::move(own)});
}

// What was already off is not recorded, because OnDestroy enables everything in _switched and
// would turn on a component the lair had left off.
void FirstInterfaceScript::SwitchOff(Platform::Component* component) {
    if (component == nullptr || !component->Enabled()) return;
    component->SetEnabled(false);
    _switched.push_back(Switched{component, nullptr});
}

void FirstInterfaceScript::Hide(Platform::GameObject* object) {
    if (object == nullptr || !object->ActiveSelf()) return;
    object->SetActive(false);
    _switched.push_back(Switched{nullptr, object});
}

void FirstInterfaceScript::SwitchOffFirstChildTouch(Platform::GameObject* container) {
    Platform::GameObject* child = FirstChild(container);
    SwitchOff(child != nullptr ? child->GetComponent<Platform::UI::TouchArea>() : nullptr);
}

// Resetting _formationItemParent makes a second call do nothing, which matters because OnDisable
// and OnDestroy can both come here. A destroyed card or row is left alone.
void FirstInterfaceScript::ReturnFormationItem() {
    Multiplayer::ItemRenderer* card = _formationItem.Get();
    Platform::Transform* parent = _formationItemParent.Get();
    if (card != nullptr && parent != nullptr && card->GetGameObject()->GetTransform().Parent() != parent) {
        card->GetGameObject()->GetTransform().SetParent(parent);
        card->GetGameObject()->GetTransform().SetSiblingIndex(_formationItemSibling);
    }
    _formationItemParent.Reset();
}

void FirstInterfaceScript::OnDisable() {
    // Before the template goes: the card lifted under its highlight panel would go with it.
    if (IsDestroyPending()) ReturnFormationItem();
    InterfaceTutorialScript::OnDisable();
}

// Called from FinishTutorial and again from OnDestroy; the cleared flags and the reset machine
// make the second call skip what is already unregistered.
void FirstInterfaceScript::StopListening() {
    if (UI::CVUIStateMachine* machine = _machine.Get()) {
        if (_listeningToStates) machine->OnEnterStateEnd.Unregister(StateEvent(this, &FirstInterfaceScript::OnEnterStateEnd));
        if (_listeningToFight) machine->OnEnterStateEnd.Unregister(StateEvent(this, &FirstInterfaceScript::OnFightStart));
    }
    _listeningToStates = _listeningToFight = false;
    _machine.Reset();
    if (_listeningToEndGame) Multiplayer::MultiplayerConditionManager::OnEndGame().Unregister(EndEvent(this, &FirstInterfaceScript::OnEndGame));
    _listeningToEndGame = false;
    StopListeningToPopups();
}

// Hooks go before the held handlers return, so the buttons are left with the lair's handlers
// alone. The camera depth is set even if the choose screen was not reached.
void FirstInterfaceScript::OnDestroy() {
    Multiplayer::MultiplayerGameplayUtil::ChangeCameraDepth(ChooseScreenCameraDepthRestored, 0.5f);
    StopListening();
    RemoveExitHooks(nullptr);
    for (Held& held : _held) {
        if (UI::UIButtonEnhanced* button = held.Button.Get()) button->onClick.Restore(std::move(held.Handlers));
    }
    _held.clear();
    for (const Switched& s : _switched) {
        if (Platform::Component* component = s.Component.Get()) component->SetEnabled(true);
        if (Platform::GameObject* object = s.Object.Get()) object->SetActive(true);
    }
    _switched.clear();
    ReturnFormationItem();
    StopChestAnimation();
    InterfaceTutorialScript::OnDestroy();
}

// Stops listening first, so that no late state or end-of-game event calls Advance while the
// tutorial is being recorded. The finish waits for the service's callback, except without a
// service or player, when the tutorial ends unrecorded.
void FirstInterfaceScript::FinishTutorial() {
    StopListening();
    const float seconds = Platform::Time::time() - _tutorialTotalTime;
    CVAnalytics::CustomEvent(GeneralEventName, "Completed", AnalyticsTutorialName, CVAnalyticsEventType::Design, true);
    CVAnalytics::CustomEvent(_analyticsSpecificEventName, "Completed", Corvane::Utils::TimeUtil::GetTimeRangeString(seconds, 60, 20), CVAnalyticsEventType::Design, true);
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (service == nullptr || player == nullptr) {
        Platform::Debug::LogError("MultiplayerInterfacePartOneTutorialScript: no player to record the interface tutorial for");
        FinishCurrentTutorial();
        return;
    }
    const Platform::ObjectRef<FirstInterfaceScript> self(this);
    service->FinishMultiplayerTutorial(player->Id, Tutorial::Interface, [self] {
        // Runs even if the script is gone by then, because the record concerns the player;
        // re-enabling the end-battle button and finishing below need the script.
        TutorialManager::RecordPlayed(Tutorial::Interface);
        FirstInterfaceScript* script = self.Get();
        if (script == nullptr) return;
        if (MultiplayerFirstFightTutorialReferences* fight = script->_referencesFirstFight.Get()) {
            if (UI::UIButtonEnhanced* end = fight->EndBattleButton.Get()) end->ActivateBehaviour(false);
        }
        script->FinishCurrentTutorial();
    }, nullptr);
}

// Goes through ExitFrom, so a cage opened while another step is current moves nothing.
void FirstInterfaceScript::CageOpened() { ExitFrom(OpeningChestPopup); }

// The base maps its own fields, and a template reference added to this class has to be added here
// too. The lair's holder needs no mapping, as Awake looks it up.
void FirstInterfaceScript::RemapReferences(const Platform::CloneMap& map) {
    ModeTutorialCageScript::RemapReferences(map);
    RightCenterAnchor = map.Map(RightCenterAnchor);
    HandHoldSkill = map.Map(HandHoldSkill);
}

}  // namespace Corvane::Tutorials
