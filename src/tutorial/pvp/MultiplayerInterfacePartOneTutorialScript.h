#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/EngineEvent.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "platform/tween/TweenHandle.h"
#include "tutorial/engine/InterfaceTutorialScript.h"
#include "tutorial/pvp/ModeTutorialCageScript.h"
#include "tutorial/pvp/MultiplayerFirstFightTutorialReferences.h"
#include "tutorial/pvp/MultiplayerInterfacePartOneTutorialReferences.h"
#include "ui/CVUIPanelType.h"

namespace POCO::Multiplayer {
struct ChestContent;
}

namespace Platform {
class Component;
class Transform;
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
}  // namespace Corvane::UI

namespace Corvane::Multiplayer {
class ItemRenderer;
}

namespace Corvane::Tutorials {

// The mode lair's first tutorial: a first chest of minions, a party built in the team editor (a
// formation and a minion equipped, a minion's skill held), back to the home and into a first
// quick-play match through its choice screen; the match's end, won or lost, reads on to the finish,
// which records `Interface`. It moves itself (no step cooldown holds it back) and lives through the
// match's scene and back.
//
// What it takes from the screens it gives back when it goes: the buttons' own actions, the switched
// off touch areas and drag items, the hidden panels, the scroll view, the lifted formation card.
class MultiplayerInterfacePartOneTutorialScript : public ModeTutorialCageScript {
public:
    // The depths of the choose screen's 3D camera while the tutorial teaches it, and after.
    static constexpr int ChooseScreenCameraDepth = 1;
    static constexpr int ChooseScreenCameraDepthRestored = 3;
    static constexpr int OpeningChestPopup = 1;
    static constexpr int OpenInventory = 2;
    static constexpr int EquipFormation = 3;
    static constexpr int TapMinion = 4;
    static constexpr int HoldOnSkill = 5;
    static constexpr int EquipMinion = 6;
    static constexpr int BackButton = 7;
    static constexpr int QuickPlayButton = 8;
    static constexpr int ChoosePlayButton = 11;

    static constexpr std::string_view GeneralEventName = "Mult - Tutorial General";
    static constexpr std::string_view SpecificEventPrefix = "Mult - Tutorial - ";
    static constexpr std::string_view ActiveSkillsGridName = "ActiveSkillsGrid";
    // While a card is dragged during the equip steps it is drawn faint.
    static constexpr float DraggedAlpha = 0.45f;
    static constexpr float BackButtonWait = 1.0f;

    std::string ChestModelName = "Cage-Common";
    Platform::ObjectRef<Platform::UI::Widget> RightCenterAnchor;
    // RightCenterAnchor's right anchor on a notched screen from the quick-play step on.
    static constexpr int NotchedScreenQuickPlayOffset = -365;
    Platform::ObjectRef<Platform::GameObject> HandHoldSkill;
    std::string AnalyticsTutorialName = "Interface";

    void CustomShowStep(int index);
    // The template's next buttons.
    void CheckNextStep() { CustomShowStep(GetCurrentStep() + 1); }
    void OnEnterStep();
    void OnExitStep();
    bool HaveTheEquipForStep();
    void OnEnterStateEnd(UI::CVUIPanelType state);
    void OnFightStart(UI::CVUIPanelType state);
    void OnEndGame(bool won);

    MultiplayerInterfacePartOneTutorialReferences* References() const { return _references.Get(); }
    MultiplayerFirstFightTutorialReferences* FirstFightReferences() const { return _referencesFirstFight.Get(); }
    Multiplayer::ItemRenderer* FormationItem() const;
    UI::UIButtonEnhanced* MinionItem() const;
    UI::UIButtonEnhanced* SkillButton() const;
    const std::string& AnalyticsSpecificEventName() const { return _analyticsSpecificEventName; }

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    int CageStep() const override { return OpeningChestPopup; }
    POCO::Multiplayer::Tutorial CageTutorial() const override { return POCO::Multiplayer::Tutorial::Interface; }
    std::string CageModel() const override { return ChestModelName; }
    const char* CageScriptName() const override { return "MultiplayerInterfacePartOneTutorialScript"; }
    void CageOpened() override;
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ShowStep(int index, float cooldown) override;
    void FinishTutorial() override;

private:
    using ButtonEvent = Platform::EngineEvent<>;
    // `_onExitStepEvent` on one button's click or long-click-end list, for the step that added it.
    struct Hook {
        Platform::ObjectRef<UI::UIButtonEnhanced> Button;
        bool LongClickEnd = false;
        int Id = 0;
    };
    // A button's own actions, held off while the tutorial needs the button for itself.
    struct Held {
        Platform::ObjectRef<UI::UIButtonEnhanced> Button;
        std::vector<ButtonEvent::Entry> Handlers;
    };
    // A component the tutorial switched off (a touch area, a drag item, the scroll view) or an object
    // it hid, given back as it was.
    struct Switched {
        Platform::ObjectRef<Platform::Component> Component;
        Platform::ObjectRef<Platform::GameObject> Object;
    };

    void AddExitHook(UI::UIButtonEnhanced* button, bool longClickEnd = false);
    void RemoveExitHooks(UI::UIButtonEnhanced* button);
    void HoldHandlers(UI::UIButtonEnhanced* button);
    void SwitchOff(Platform::Component* component);
    void Hide(Platform::GameObject* object);
    void SwitchOffFirstChildTouch(Platform::GameObject* container);
    void Advance() { CustomShowStep(GetCurrentStep() + 1); }
    void ExitFrom(int step);
    void ListenToStates(bool fight);
    void StopListening();
    void FindFirstFightReferences();
    void ReturnFormationItem();
    void ShowDragFeedback(Platform::UI::Widget* card);
    Platform::Task CheckForEquippedFormation();
    Platform::Task CheckForEquippedMinion();
    Platform::Task FindMinionCard();
    Platform::Task FindSkillButton();
    Platform::Task TakeFormationCard();

    Platform::ObjectRef<MultiplayerInterfacePartOneTutorialReferences> _references;
    Platform::ObjectRef<MultiplayerFirstFightTutorialReferences> _referencesFirstFight;
    Platform::ObjectRef<UI::UIButtonEnhanced> _minionItem;
    Platform::ObjectRef<Multiplayer::ItemRenderer> _formationItem;
    Platform::ObjectRef<UI::UIButtonEnhanced> _skillButton;
    std::string _analyticsSpecificEventName;
    Platform::ObjectRef<Platform::GameObject> _handHoldSkillOldParent;
    // Where the lifted formation card came from: it goes back there before the template goes.
    Platform::ObjectRef<Platform::Transform> _formationItemParent;
    int _formationItemSibling = 0;

    std::vector<Hook> _hooks;
    std::vector<Held> _held;
    std::vector<Switched> _switched;

    Platform::ObjectRef<UI::CVUIStateMachine> _machine;
    bool _listeningToStates = false;
    bool _listeningToFight = false;
    bool _listeningToEndGame = false;
};

}  // namespace Corvane::Tutorials
