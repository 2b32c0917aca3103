#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/records/pvp/ClassType.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "platform/tween/TweenHandle.h"
#include "tutorial/engine/InterfaceTutorialScript.h"
#include "tutorial/pvp/ModeTutorialCageScript.h"
#include "tutorial/pvp/MultiplayerFirstFightTutorialReferences.h"
#include "tutorial/pvp/MultiplayerInterfacePartOneTutorialReferences.h"
#include "tutorial/pvp/RematchItemWrapper.h"
#include "ui/CVUIPanelType.h"

namespace POCO::Multiplayer {
struct ChestContent;
}

namespace Platform {
class Component;
namespace UI {
class Texture;
class Widget;
}  // namespace UI
}  // namespace Platform

namespace Corvane::UI {
class CVUIStateMachine;
class GenericConfirmationPopup;
class PopupHandler;
class UIButtonEnhanced;
class UIDragDropItemEnhanced;
}  // namespace Corvane::UI

namespace Corvane::Multiplayer {
class ItemRenderer;
}

namespace Corvane::Tutorials {

// The mode lair's rematch after the lost quick-play fight: a second chest, the team editor taught
// again (a formation swapped, a minion equipped, a support minion upgraded by two merges, a healer
// equipped), back to the home and the rematch from quick play; the mode's home entered again after
// the match ends it, recorded as `RematchFight`. It lives through the match's scene and back.
//
// Whatever it takes from the screens it gives back when it goes, finished or not: the buttons' own
// actions, the drag items it held still, the party slots' kinds, the hidden panels, the scroll view,
// the merge hook and its drag listeners.
class MultiplayerLoseAndRematchTutorialScript : public ModeTutorialCageScript {
public:
    static constexpr int OpenChest = 0;
    static constexpr int OnInventoryButtonStep = 1;
    static constexpr int ShowNewHealerMinion = 2;
    static constexpr int SwapFormation = 3;
    static constexpr int EquipMinionRogue = 4;
    static constexpr int TapOnSupport = 5;
    static constexpr int MergeFirstMinion = 6;
    static constexpr int MergeSecondMinion = 7;
    static constexpr int EquipMinionHealer = 8;
    static constexpr int OnBackButtonStep = 9;
    static constexpr int OnFightButtonWinStep = 10;
    // The minion grown by the merges and equipped at the healer's step (index within its kind).
    static constexpr int SupportMinion = 2;

    static constexpr std::string_view GeneralEventName = "Mult - Tutorial General";
    static constexpr std::string_view SpecificEventPrefix = "Mult - Tutorial - ";
    static constexpr std::string_view ChestModelName = "Cage-Epic";
    static constexpr float DraggedAlpha = 0.45f;
    // The healer's equip is seen before the back step speaks.
    static constexpr float BackButtonWait = 1.0f;

    bool PlayAnotherTutorial = false;
    Platform::ObjectRef<Platform::UI::Widget> RightCenterAnchor;
    // RightCenterAnchor's right anchor on a notched screen.
    static constexpr int NotchedScreenRightOffset = -400;
    Platform::ObjectRef<Platform::GameObject> GenericArrow;
    std::string AnalyticsTutorialName = "QuickplayRematch";

    // Moves to `index` on a later frame (a second later for the back step), never after the script.
    void CustomShowStep(int index);
    void OnEnterStep();
    void HaveTheEquipForStep();
    void OnExitStep();
    void OnEnterState(UI::CVUIPanelType state);
    void CheckNextStep() { OnExitStep(); }
    void Handle_DragStart(Multiplayer::ItemRenderer* dragged);
    void Handle_DragEnd(Multiplayer::ItemRenderer* dragged, UI::UIDragDropItemEnhanced* clone, Platform::GameObject* droppedObj);

    MultiplayerInterfacePartOneTutorialReferences* References() const { return _references.Get(); }
    MultiplayerFirstFightTutorialReferences* FirstFightReferences() const { return _referencesFirstFight.Get(); }
    // The card a step works on (its wrapper's), none before the step found it.
    Multiplayer::ItemRenderer* CardOfStep(int step) const;
    const std::string& AnalyticsSpecificEventName() const { return _analyticsSpecificEventName; }
    bool EquipSlotsLocked() const { return !_cacheSlots.empty(); }

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    int CageStep() const override { return OpenChest; }
    POCO::Multiplayer::Tutorial CageTutorial() const override { return POCO::Multiplayer::Tutorial::RematchFight; }
    std::string CageModel() const override { return std::string(ChestModelName); }
    const char* CageScriptName() const override { return "MultiplayerLoseAndRematchTutorialScript"; }
    void CageOpened() override;
    void Awake() override;
    void OnDestroy() override;
    void ShowStep(int index, float cooldown) override;
    void FinishTutorial() override;

private:
    using ButtonEvent = Platform::EngineEvent<>;
    struct Held {
        Platform::ObjectRef<UI::UIButtonEnhanced> Button;
        std::vector<ButtonEvent::Entry> Handlers;
    };
    struct Hook {
        Platform::ObjectRef<UI::UIButtonEnhanced> Button;
        int Id = 0;
    };
    struct Switched {
        Platform::ObjectRef<Platform::Component> Component;
        Platform::ObjectRef<Platform::GameObject> Object;
    };
    struct SlotKind {
        Platform::ObjectRef<Multiplayer::ItemRenderer> Renderer;
        POCO::Multiplayer::ClassType PointerType = POCO::Multiplayer::ClassType::MINION;
        POCO::Multiplayer::ClassType ItemType = POCO::Multiplayer::ClassType::MINION;
    };

    void SetReferencesToBeReparented();
    // The mode lair's references, looked up in the loaded scenes once (kept when already known).
    MultiplayerInterfacePartOneTutorialReferences* GetReferencesFromMultiplayerLair();
    void SetObjectToBeReparented(int index, Platform::GameObject* object);
    void AddEventOnButton(UI::UIButtonEnhanced* button);
    void RemoveEventOnButton(UI::UIButtonEnhanced* button);
    // Takes the button's own actions off it (all, or only the first), to give back when it goes.
    void HoldHandlers(UI::UIButtonEnhanced* button, bool firstOnly = false);
    void HoldStill(UI::UIDragDropItemEnhanced* drag);
    void Release(UI::UIDragDropItemEnhanced* drag);
    void SwitchOff(Platform::Component* component);
    void Hide(Platform::GameObject* object);
    // The editor's party cells by their index in the list.
    void TakePartySlots();
    void LockEquipSlots();
    void UnlockEquipSlots();
    void Listen(RematchItemWrapper& wrapper);
    void StopListening(RematchItemWrapper& wrapper);
    void ListenToStates();
    void StopListeningToStates();
    void StopListening();
    void TakeEditorCards();
    void SetUpCardStep(int step, Multiplayer::ItemRenderer* card);
    RematchItemWrapper* WrapperOfStep(int step);
    Platform::Task NextStepCooldown(float cooldown);
    void ReleaseBlocker();
    Platform::Task FindCardForStep(int step, POCO::Multiplayer::ClassType type, int index);
    Platform::Task CheckFormationDrag();
    Platform::Task CheckForItemDrag();
    Platform::Task CheckForNumberOfEquippedMinions();

    Platform::ObjectRef<Platform::GameObject> _genericArrowOldParent;
    Platform::ObjectRef<MultiplayerInterfacePartOneTutorialReferences> _references;
    Platform::ObjectRef<MultiplayerFirstFightTutorialReferences> _referencesFirstFight;
    RematchItemWrapper _formationEquipped;
    std::vector<RematchItemWrapper> _minionFormationSlots;
    RematchItemWrapper _formationToEquip;
    RematchItemWrapper _firstMinionToEquip;
    RematchItemWrapper _minionToUpgrade;
    RematchItemWrapper _firstMinionToMerge;
    RematchItemWrapper _secondMinionToMerge;
    std::vector<SlotKind> _cacheSlots;
    std::string _analyticsSpecificEventName;

    std::vector<Hook> _hooks;
    std::vector<Held> _held;
    std::vector<Switched> _switched;
    std::vector<Platform::ObjectRef<UI::UIDragDropItemEnhanced>> _heldStill;
    std::vector<Platform::ObjectRef<Multiplayer::ItemRendererDragSpot>> _listenedSpots;
    bool _mergeHooked = false;
    bool _finished = false;
    bool _blocking = false;

    Platform::ObjectRef<UI::CVUIStateMachine> _machine;
    bool _listeningToStates = false;
};

}  // namespace Corvane::Tutorials
