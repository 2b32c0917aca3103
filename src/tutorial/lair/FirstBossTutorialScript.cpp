/*
 * Drives the boss creation tutorial by tying five indexed steps to events of the race, class and
 * character selection panels. Awake hands the scene's buttons to the base script, ShowStep starts
 * a search for the panel a step needs, and the handler registered there takes itself off and calls
 * CompleteStep. Naming differs: it first waits for the server's reply and then listens for the
 * created boss. One flag per event records whether its handler is registered; registering,
 * unregistering and cleaning up all go by these flags, so a flag must change together with its
 * registration.
 */
#include "tutorial/lair/FirstBossTutorialScript.h"

#include <string>

#include "level/presentation/cameras/RaceSelectionCamera.h"
#include "meta/shop/ShopPanel.h"
#include "net/service/PlayerService.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "screens/lair/CharacterSelectionPanel.h"
#include "screens/lair/ClassSelectionPanel.h"
#include "screens/lair/RaceSelectionPanel.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/engine/TutorialStepReport.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Tutorials {

namespace {

using Assets::Scripts::Service::PlayerService;
using RaceEvent = Corvane::Gameplay::Callbacks::Action<Units::UnitRace>;
using ClassEvent = Corvane::Gameplay::Callbacks::Action<Units::UnitClassNew>;
using CreateEvent = Corvane::Gameplay::Callbacks::Action<bool>;
using SelectEvent = Corvane::Gameplay::Callbacks::Action<>;

// A reference that yields no object is skipped, so a template without a blocker still runs its
// steps.
void Show(const Platform::ObjectRef<Platform::GameObject>& object, bool shown) {
    if (Platform::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// Both carousel buttons go to the navigation step and the three class buttons to the class step;
// race select and character selection get one button each. Without the scene's references nothing
// is appended and no start is reported.
void FirstBossTutorialScript::Awake() {
    InterfaceTutorialScript::Awake();
    FirstBossReferences* references = Platform::Object::FindObjectOfType<FirstBossReferences>();
    if (references == nullptr) {
        Platform::Debug::LogError(std::string(MissingReferences));
        return;
    }
    _references = references;
    Append(NavigateRaceTutorialIndex, references->RaceSelectionLeftButton.Get());
    Append(NavigateRaceTutorialIndex, references->RaceSelectionRightButton.Get());
    Append(SelectRaceTutorialIndex, references->RaceSelectionSelectButton.Get());
    Append(SelectClassTutorialIndex, references->ClassSelectionKnightButton.Get());
    Append(SelectClassTutorialIndex, references->ClassSelectionRangerButton.Get());
    Append(SelectClassTutorialIndex, references->ClassSelectionMageButton.Get());
    Append(CharSelectionTutorialIndex, references->CharSelectionSelectButton.Get());
    TutorialStepReport::Started(VersionId);
}

// The indexes are compared in order and default to -1, so one left unset matches no step numbered
// from 0, and where two are equal the earlier branch wins.
void FirstBossTutorialScript::ShowStep(int index, float cooldown) {
    InterfaceTutorialScript::ShowStep(index, cooldown);
    // Asked after the base call, so a tutorial that is over by then starts no listener.
    if (Finished()) return;
    if (index == NavigateRaceTutorialIndex) {
        // The blocker stays up through the race select step as well, until RaceSelected takes it
        // down.
        Show(RaceInputBlocker, true);
        StartCoroutine(ListenToRaces(index));
    } else if (index == SelectRaceTutorialIndex) {
        StartCoroutine(ListenToRaces(index));
    } else if (index == SelectClassTutorialIndex) {
        Show(ClassInputBlocker, true);
        StartCoroutine(ListenToClasses());
    } else if (index == NameCreationTutorialIndex) {
        StartNaming();
    } else if (index == CharSelectionTutorialIndex) {
        StartCoroutine(ListenToSelection());
    }
}

// Serves both race steps: the step passed in picks the event, and that event's flag keeps a step
// shown twice from registering its handler twice. The step is taken by value, so it is still valid
// after each wait.
Platform::Task FirstBossTutorialScript::ListenToRaces(int step) {
    for (;;) {
        if (auto* races = Lair::RaceSelectionPanel::Instance()) {
            _races = races;
            if (step == NavigateRaceTutorialIndex && !_listeningToNavigation) {
                races->OnRaceNavigation.Register(RaceEvent(this, &FirstBossTutorialScript::RaceNavigated));
                _listeningToNavigation = true;
            } else if (step == SelectRaceTutorialIndex && !_listeningToRaceSelection) {
                races->OnRaceSelected.Register(RaceEvent(this, &FirstBossTutorialScript::RaceSelected));
                _listeningToRaceSelection = true;
            }
            co_return;
        }
        co_yield nullptr;
    }
}

Platform::Task FirstBossTutorialScript::ListenToClasses() {
    for (;;) {
        if (auto* classes = Lair::ClassSelectionPanel::Instance()) {
            _classes = classes;
            if (!_listeningToClasses) classes->OnClassSelected.Register(ClassEvent(this, &FirstBossTutorialScript::ClassSelected));
            _listeningToClasses = true;
            co_return;
        }
        co_yield nullptr;
    }
}

// Finding the panel ends the search whether or not this call had to register.
Platform::Task FirstBossTutorialScript::ListenToSelection() {
    for (;;) {
        if (auto* selection = Lair::CharacterSelectionPanel::Instance()) {
            _selection = selection;
            if (!_listeningToSelection) selection->OnSelectBoss.Register(SelectEvent(this, &FirstBossTutorialScript::BossSelected));
            _listeningToSelection = true;
            co_return;
        }
        co_yield nullptr;
    }
}

void FirstBossTutorialScript::RaceNavigated(Units::UnitRace) {
    // Each swipe raises the event: only the first one advances.
    if (auto* races = _races.Get(); races != nullptr && _listeningToNavigation) {
        // The action is built anew from the same object and method as in ListenToRaces, so a
        // change of handler has to be made in both places.
        races->OnRaceNavigation.Unregister(RaceEvent(this, &FirstBossTutorialScript::RaceNavigated));
    }
    _listeningToNavigation = false;
    if (auto* camera = Gameplay::Cameras::RaceSelectionCamera::Instance()) camera->DetectTargetRotation(true, false);
    CompleteStep(0.2f);
}

void FirstBossTutorialScript::RaceSelected(Units::UnitRace) {
    Show(RaceInputBlocker, false);
    if (auto* races = _races.Get(); races != nullptr && _listeningToRaceSelection) {
        races->OnRaceSelected.Unregister(RaceEvent(this, &FirstBossTutorialScript::RaceSelected));
    }
    _listeningToRaceSelection = false;
    // Set outright because this handler can also run after PutBackTheRaceStep, when the tutorial
    // already stands on a later step. Either way CompleteStep goes on from 3.
    _tutorialStep = RaceSelectedStep;
    CompleteStep(0.2f);
}

void FirstBossTutorialScript::ClassSelected(Units::UnitClassNew) {
    Show(ClassInputBlocker, false);
    // The class buttons go at once: the naming popup opens over them before the step has changed.
    // The step's own index names them, which the shipped template keeps at 5.
    if (SelectClassTutorialIndex >= 0) HideTheStepsObjects(static_cast<std::size_t>(SelectClassTutorialIndex));
    if (auto* classes = _classes.Get(); classes != nullptr && _listeningToClasses) {
        classes->OnClassSelected.Unregister(ClassEvent(this, &FirstBossTutorialScript::ClassSelected));
    }
    _listeningToClasses = false;
    CompleteStep(0.2f);
}

// Each pointer is tested before anything is read through it. A shop panel that is not placed ends
// the method just as an open one does.
void FirstBossTutorialScript::OnInterfaceBack() {
    const TutorialManager* manager = TutorialManager::Current;
    if (manager == nullptr || !manager->Running() || !manager->Flags.BossCreationUnlocked) return;
    if (manager->SingleCurrentTutorial == TutorialType::Shop) return;
    const Shop::ShopPanel* shop = Shop::ShopPanel::Placed();
    if (shop == nullptr || shop->GetGameObject()->ActiveInHierarchy()) return;
    // The cast gives null for another tutorial's script, and for no script at all, so those are
    // left as they are.
    if (auto* script = dynamic_cast<FirstBossTutorialScript*>(manager->CurrentTutorialScript())) script->PutBackTheRaceStep();
}

// The listeners are swapped by their flags: the class handler comes off if it is on, and the race
// handler goes on if it is off. The step counter is not touched here, since the race pick that
// follows sets it in RaceSelected.
void FirstBossTutorialScript::PutBackTheRaceStep() {
    // The class step's place in the shipped template, whatever its index field says.
    constexpr std::size_t ClassStep = 5;
    HideTheStepsObjects(ClassStep);
    Show(RaceInputBlocker, true);
    if (auto* classes = _classes.Get(); classes != nullptr && _listeningToClasses) {
        classes->OnClassSelected.Unregister(ClassEvent(this, &FirstBossTutorialScript::ClassSelected));
    }
    _listeningToClasses = false;
    if (auto* races = Lair::RaceSelectionPanel::Instance(); races != nullptr && !_listeningToRaceSelection) {
        _races = races;
        races->OnRaceSelected.Register(RaceEvent(this, &FirstBossTutorialScript::RaceSelected));
        _listeningToRaceSelection = true;
    }
}

// An index past the last step hides nothing, which covers templates with fewer steps than the
// fixed class step index.
void FirstBossTutorialScript::HideTheStepsObjects(std::size_t index) {
    if (index >= Items.size()) return;
    InterfaceTutorialScriptItem& step = Items[index];
    for (const auto& ref : step.ObjectsToReparent) {
        Platform::GameObject* object = ref.Get();
        // Inactive objects are passed over, so one that was off beforehand is not switched on
        // later by the give-back. With three class buttons showing, the first call hides and lists
        // three; a second call while they are still hidden adds none.
        if (object == nullptr || !object->ActiveSelf()) continue;
        object->SetActive(false);
        _hiddenClassObjects.emplace_back(object);
    }
    for (const auto& widget : step.SupportingWidgets) {
        // Widgets are not put on the list, so GiveBackTheClassButtons does not switch them on
        // again.
        if (Platform::UI::Widget* w = widget.Get()) w->GetGameObject()->SetActive(false);
    }
}

void FirstBossTutorialScript::StartNaming() {
    auto* service = PlayerService::Instance();
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    // From here the player's actions reach the server: the boss is created for real.
    if (service != nullptr) service->UseMock(false, false);
    if (service == nullptr || player == nullptr) {
        Platform::Debug::LogError("FirstBossTutorialScript: no player to record the first boss's tutorial for");
        return;
    }
    // The reply may come after the script is destroyed, so the callback holds a reference it can
    // test instead of a bare pointer.
    Platform::ObjectRef<FirstBossTutorialScript> self(this);
    service->FinishBossCreationTutorial(player->Id, [self] {
        // The player is looked up again at reply time, as the current one may have changed since
        // the request. The flag is set even if the script is gone.
        if (Players::Player* current = Players::PlayerHandler::CurrentPlayer()) current->FinishedBossCreationTutorial = true;
        if (FirstBossTutorialScript* script = self.Get()) script->Named();
    });
}

// Runs on the server's reply, which can arrive once the step has moved on or the tutorial has
// ended. The check keeps a late reply from adding a listener or holding the cancel button with no
// step left to release it.
void FirstBossTutorialScript::Named() {
    if (GetCurrentStep() != NameCreationTutorialIndex || Finished()) return;
    if (auto* classes = Lair::ClassSelectionPanel::Instance()) {
        _classes = classes;
        if (!_listeningToCreation) classes->OnCreateBoss.Register(CreateEvent(this, &FirstBossTutorialScript::BossCreated));
        _listeningToCreation = true;
    }
    FirstBossReferences* references = _references.Get();
    Platform::GameObject* cancel = references != nullptr ? references->NameCreationCancel.Get() : nullptr;
    if (auto* button = cancel != nullptr ? cancel->GetComponent<UI::UIButtonEnhanced>() : nullptr) {
        button->DisableBehaviour(false, std::string());
        // Remembered only once it has been disabled here, so BossCreated and StopListening switch
        // on just the button this script held.
        _cancelButton = button;
    }
}

void FirstBossTutorialScript::BossCreated(bool created) {
    // A failed creation leaves the popup up: the step waits for the next try.
    if (!created) return;
    if (auto* classes = _classes.Get(); classes != nullptr && _listeningToCreation) {
        classes->OnCreateBoss.Unregister(CreateEvent(this, &FirstBossTutorialScript::BossCreated));
    }
    _listeningToCreation = false;
    if (auto* button = _cancelButton.Get()) button->ActivateBehaviour(false);
    _cancelButton.Reset();
    CompleteStep(0.2f);
}

void FirstBossTutorialScript::BossSelected() {
    if (auto* selection = _selection.Get(); selection != nullptr && _listeningToSelection) {
        selection->OnSelectBoss.Unregister(SelectEvent(this, &FirstBossTutorialScript::BossSelected));
    }
    _listeningToSelection = false;
    CompleteStep(0.2f);
}

// Can be called repeatedly: the flags and the held button are cleared at the end, so a second
// call, such as OnDestroy after FinishTutorial, finds nothing to undo.
void FirstBossTutorialScript::StopListening() {
    if (auto* races = _races.Get()) {
        if (_listeningToNavigation) races->OnRaceNavigation.Unregister(RaceEvent(this, &FirstBossTutorialScript::RaceNavigated));
        if (_listeningToRaceSelection) races->OnRaceSelected.Unregister(RaceEvent(this, &FirstBossTutorialScript::RaceSelected));
    }
    if (auto* classes = _classes.Get()) {
        if (_listeningToClasses) classes->OnClassSelected.Unregister(ClassEvent(this, &FirstBossTutorialScript::ClassSelected));
        if (_listeningToCreation) classes->OnCreateBoss.Unregister(CreateEvent(this, &FirstBossTutorialScript::BossCreated));
    }
    if (auto* selection = _selection.Get(); selection != nullptr && _listeningToSelection) {
        selection->OnSelectBoss.Unregister(SelectEvent(this, &FirstBossTutorialScript::BossSelected));
    }
    _listeningToNavigation = _listeningToRaceSelection = _listeningToClasses = _listeningToCreation = _listeningToSelection = false;
    // A naming popup left behind can be cancelled again.
    if (auto* button = _cancelButton.Get()) button->ActivateBehaviour(false);
    _cancelButton.Reset();
}

// Emptying the list matters because both FinishTutorial and OnDestroy come here: objects hidden
// again by other code in between are not forced back on.
void FirstBossTutorialScript::GiveBackTheClassButtons() {
    for (const auto& ref : _hiddenClassObjects) {
        if (Platform::GameObject* object = ref.Get()) object->SetActive(true);
    }
    _hiddenClassObjects.clear();
}

// The panels' events hold actions built on this script, so they are removed before it goes. This
// path also covers a tutorial torn down before it finished.
void FirstBossTutorialScript::OnDestroy() {
    StopListening();
    GiveBackTheClassButtons();
    InterfaceTutorialScript::OnDestroy();
}

void FirstBossTutorialScript::FinishTutorial() {
    StopListening();
    GiveBackTheClassButtons();
    TutorialStepReport::Finished(VersionId);
    // The naming step sent the finish: nothing more goes to the server.
    FinishCurrentTutorial();
}

// Null until Named has disabled the button, and again once BossCreated or StopListening has let it
// go.
UI::UIButtonEnhanced* FirstBossTutorialScript::HeldCancelButton() const { return _cancelButton.Get(); }

// Only the two blockers are mapped. The private references are filled at run time, by Awake, the
// panel searches and the naming step.
void FirstBossTutorialScript::RemapReferences(const Platform::CloneMap& map) {
    InterfaceTutorialScript::RemapReferences(map);
    RaceInputBlocker = map.Map(RaceInputBlocker);
    ClassInputBlocker = map.Map(ClassInputBlocker);
}

}  // namespace Corvane::Tutorials
