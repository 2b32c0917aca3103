/*
 * Runs the crafting tutorial by tying the steps that the base class shows to what the player and
 * the screens do. Awake finds the scene's reference components, adds their objects to steps and
 * grants a recipe. ShowStep then acts on the step's index: it gives minerals, raises a panel,
 * starts a coroutine or registers a listener. The panel callbacks complete a step only while that
 * step is the current one. One raised panel and one set of screen listeners are held at a time, so
 * Restore and StopListeningToScreens run before the next is taken, and again at the finish or the
 * destruction.
 */
#include "tutorial/lair/CraftingTutorialScript.h"

#include <string>

#include "app/config/MiscConfiguration.h"
#include "core/registry/Alias.h"
#include "items/ItemCollectionAsset.h"
#include "items/bosses/BossInformation.h"
#include "items/minerals/AlloyUtil.h"
#include "net/service/PlayerService.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Panel.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "screens/lair/items/CraftPanel.h"
#include "screens/lair/items/RequestSelectedSetPopup.h"
#include "screens/lair/items/SchematicsPanel.h"
#include "screens/map/worldmap/MapPanel.h"
#include "screens/map/worldmap/Node.h"
#include "tutorial/engine/TutorialStepReport.h"
#include "tutorial/engine/TutorialUtil.h"
#include "tutorial/lair/LairSwitchingState.h"
#include "ui/CVUIState.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Tutorials {

namespace {

using Assets::Scripts::Service::PlayerService;
using Lair::Items::CraftPanel;
using Lair::Items::SchematicsPanel;
using UI::CVUIPanelType;
using SetEvent = Corvane::Gameplay::Callbacks::Action<const Units::Items::EquipmentSetAsset*, Units::Items::EquipmentSlot, Units::UnitSpec>;
using CraftingScript = CraftingTutorialScript;

}  // namespace

void CraftingTutorialScript::RemapReferences(const Platform::CloneMap& map) {
    InterfaceTutorialScript::RemapReferences(map);
    // The arrow is the one reference mapped here; the reference components are looked up in Awake
    // instead.
    GenericArrowTransform = map.Map(GenericArrowTransform);
}

void CraftingTutorialScript::Awake() {
    InterfaceTutorialScript::Awake();
    _classSkillsReferences = Platform::Object::FindObjectOfType<ClassSkillsTutorialReferences>();
    _mapReferences = Platform::Object::FindObjectOfType<PlayTutorialReferences>();
    CraftingTutorialReferences* references = Platform::Object::FindObjectOfType<CraftingTutorialReferences>();
    // Without the crafting references nothing is added to the steps, no start is reported and no
    // recipe is granted. ShowStep can still run afterwards, which is why it checks each reference
    // for null.
    if (references == nullptr) {
        Platform::Debug::LogError(std::string(MissingReferences));
        return;
    }
    _references = references;
    Append(CraftButtonStep, references->BossButton.Get());
    for (const auto& slot : references->CraftMineralSlots) Append(CraftMineralSlotsStep, slot.Get());
    Append(CraftMineralListStep, references->CraftMineralList.Get());
    Append(CraftItemStatsStep, references->CraftItemStats.Get());
    // The skills and map references are optional: if one is absent, its steps go without these
    // objects and the rest is set up as usual.
    if (ClassSkillsTutorialReferences* skills = _classSkillsReferences.Get()) Append(BackButtonStep, skills->BackButton.Get());
    if (PlayTutorialReferences* map = _mapReferences.Get()) {
        Append(PlayMapButtonStep, map->MapButton.Get());
        Append(PlayButton, map->PlayButton.Get());
    }
    // Both clocks start from the same moment, so the first step's time and the total time agree.
    _tutorialStepTime = _tutorialTotalTime = Platform::Time::time();
    TutorialStepReport::Started(VersionId);
    GrantTheRecipe();
}

void CraftingTutorialScript::GrantTheRecipe() {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    const auto* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    const auto misc = Util::Alias::Get<Configuration::MiscConfiguration>();
    const auto catalogue = Util::Alias::Get<Units::Items::ItemCollectionAsset>();
    // A missing player, boss, configuration or catalogue ends the grant silently, and the granted
    // recipe and fragments both stay 0.
    if (boss == nullptr || misc == nullptr || catalogue == nullptr) return;
    int recipe = 0;
    switch (boss->UnitType.Class) {
        case Units::UnitClassNew::Warrior: recipe = misc->CraftTutorialWarriorFragmentId; break;
        case Units::UnitClassNew::Archer: recipe = misc->CraftTutorialArcherFragmentId; break;
        case Units::UnitClassNew::Mage: recipe = misc->CraftTutorialMageFragmentId; break;
        // Any other class keeps recipe at 0, and that id goes through the same catalogue lookup as
        // the configured ones.
        default: break;
    }
    const Units::Items::EquipmentConfig* equipment = catalogue->EquipmentById(recipe);
    if (equipment == nullptr) {
        Platform::Debug::LogError("CraftingTutorialScript: the boss's class has no tutorial recipe " + std::to_string(recipe) + " in the catalogue");
        return;
    }
    // Adds the full number of fragments the piece needs, without looking at what the player
    // already holds: a piece needing 20 adds 20, even to a player who has 5.
    player->AddFragment(*equipment, equipment->FragmendsNeeded);
    _grantedRecipe = equipment->Id;
    _grantedFragments = equipment->FragmendsNeeded;
}

void CraftingTutorialScript::GiveTheMinerals() {
    // The flag is set only after the minerals are added, so a failed attempt can be repeated,
    // while showing the step again after a success gives nothing more.
    if (_mineralsGiven) return;
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    const auto* mineral = Units::Items::AlloyUtil::GetMineralById(GivenMineralId);
    if (player == nullptr || mineral == nullptr) {
        Platform::Debug::LogError("CraftingTutorialScript: no mineral " + std::to_string(GivenMineralId) + " to give");
        return;
    }
    player->AddMineral(mineral, GivenMinerals);
    _mineralsGiven = true;
    // The filter is applied only if the craft panel exists at this moment. The flag is already
    // set, so a later call does not come back to it.
    if (CraftPanel* panel = CraftPanel::Instance()) panel->FilterIron(true);
}

void CraftingTutorialScript::ShowStep(int index, float cooldown) {
    // Read before the base class handles the new step: while _tutorialStep is still -1 the time
    // taken in Awake stands, and from then on each step shown restarts the step clock.
    if (_tutorialStep != -1) _tutorialStepTime = Platform::Time::time();
    InterfaceTutorialScript::ShowStep(index, cooldown);
    // The check follows the base call because that call may end the tutorial, and a finished
    // tutorial must not register new listeners or raise panels.
    if (Finished()) return;
    CraftingTutorialReferences* references = _references.Get();
    PlayTutorialReferences* map = _mapReferences.Get();
    ClassSkillsTutorialReferences* skills = _classSkillsReferences.Get();
    // The first row that names the step acts, in this order; the mineral gift acts on its own index
    // whichever row shares it (the shipped template gives it the mineral list's), before the drag.
    bool giftPending = index == CraftGiveMinerals;
    // Clearing giftPending makes the second call below do nothing. With the default indices, 14 is
    // both the list step and the gift: the list's row raises its panel and the call at the end
    // gives the minerals. Were the gift set to 15, the last branch would give them before the drag
    // step starts waiting.
    const auto giveThePendingMinerals = [this, &giftPending] {
        if (!giftPending) return;
        giftPending = false;
        GiveTheMinerals();
    };
    if (index == CraftButtonStep) {
        ListenForSwitch(LairSwitchingState::Of(references != nullptr ? references->BossButton.Get() : nullptr), CVUIPanelType::LairCraft);
    } else if (index == RecipeLoadingStep) {
        StartCoroutine(WaitForSchematics());
    } else if (index == RecipesFilterListPanelStep) {
        Raise(references != nullptr ? references->RecipesFilterListPanel.Get() : nullptr);
    } else if (index == RecipesRemainingStep) {
        // The filter panel from the earlier step has to go down first, because Raise ignores a new
        // panel while another is held.
        Restore();
        Raise(references != nullptr ? references->RecipesListPanel.Get() : nullptr);
    } else if (index == RecipesSelectItemStep) {
        if (SchematicsPanel* panel = SchematicsPanel::Instance()) {
            // Must come before _schematics is assigned, since it resets that reference as well as
            // the flags. With no schematics panel the step registers nothing here.
            StopListeningToScreens();
            _schematics = panel;
            panel->OnSetSelected.Register(SetEvent(this, &CraftingScript::SetSelected));
            _listeningToSets = true;
        }
    } else if (index == RecipesItemSetScreenStep) {
        // Lowers the recipes list that was raised two steps earlier by default, at 5, so that it
        // does not stay above what opens next.
        Restore();
    } else if (index == RecipesItemSetMenu) {
        StartCoroutine(WaitForSetPopup(index));
    } else if (index == RecipeCraftButtonStep) {
        UI::CVUIState* current = UI::CVUIState::CurrentState();
        // The switch is awaited on the parent of the state that is current now, not on the current
        // state itself; with no current state, null is passed on.
        ListenForSwitch(current != nullptr ? current->ParentState() : nullptr, CVUIPanelType::LairCraftItemCraft);
    } else if (index == CraftMineralListStep) {
        Raise(references != nullptr ? references->CraftMineralListPanel.Get() : nullptr);
    } else {
        giveThePendingMinerals();
        if (index == CraftDragMineralsStep) {
            // Puts the mineral list's panel back to its own depth before the player drags from it.
            Restore();
            StartCoroutine(WaitForCraftPanel());
        } else if (index == BackButtonStep) {
            BackButtonShown();
        } else if (index == PlayMapButtonStep) {
            // The map is held still once the node is found.
            _closing.MapButtonStep(*this, map != nullptr ? map->MapButton.Get() : nullptr, GenericArrowTransform, false);
        } else if (index == SelectWaillingCavernsStep) {
            StartCoroutine(_closing.NodeStep(*this, index, DeadMinesNodeName, GenericArrowTransform,
                                             {{0.05f, 0, 1.35f}, {0.05f, 0, 1.55f}}, true, NodeLookSeconds));
        } else if (index == PlayButton) {
            _closing.PlayStep(*this, map != nullptr ? map->PlayButton.Get() : nullptr, skills != nullptr ? skills->PlayButtonButton.Get() : nullptr,
                              GenericArrowTransform);
        }
    }
    giveThePendingMinerals();
}

void CraftingTutorialScript::ListenForSwitch(UI::CVUIState* state, CVUIPanelType expected) {
    _closing.ListenForSwitch(*this, state, expected);
}

void CraftingTutorialScript::Raise(Platform::UI::Panel* panel) {
    // Refusing a second panel protects _originalPanelDepth. Overwriting it would lose the depth
    // the first panel has to return to. For example, a panel at depth 12 goes to 9200, and Restore
    // sets it to 12 again.
    if (panel == nullptr || _raisedPanel) return;
    _raisedPanel = panel;
    _originalPanelDepth = panel->Depth;
    panel->Depth = RaisedPanelDepth;
    panel->StartingRenderQueue = RaisedPanelDepth;
}

void CraftingTutorialScript::Restore() {
    // A panel destroyed in the meantime is skipped, but the reference is still reset, so the next
    // Raise is not refused. Calling this with nothing raised changes nothing.
    if (Platform::UI::Panel* panel = _raisedPanel.Get()) {
        panel->Depth = _originalPanelDepth;
        panel->StartingRenderQueue = _originalPanelDepth;
    }
    _raisedPanel.Reset();
}

Platform::Task CraftingTutorialScript::WaitForSchematics() {
    while (SchematicsPanel::Instance() == nullptr) co_yield nullptr;
    SchematicsPanel* panel = SchematicsPanel::Instance();
    // Schematics that finished loading before the step showed do not announce it again.
    if (!panel->Loading() && !panel->AllSchematicSets().empty()) {
        CompleteStep(0.2f);
        co_return;
    }
    // Clears the earlier listeners first; called after the next lines, it would drop the
    // registration just made.
    StopListeningToScreens();
    _schematics = panel;
    panel->OnLoadingCompleted.Register({this, &CraftingScript::SchematicsLoaded});
    _listeningToLoading = true;
}

void CraftingTutorialScript::SchematicsLoaded() {
    // Loading that completes during another step must not complete that step, so the report is
    // ignored and the listener stays.
    if (GetCurrentStep() != RecipeLoadingStep) return;
    StopListeningToScreens();
    CompleteStep(0.2f);
}

void CraftingTutorialScript::SetSelected(const Units::Items::EquipmentSetAsset*, Units::Items::EquipmentSlot, Units::UnitSpec) {
    // A set can be picked at other times too; only a pick made in the selection step moves the
    // tutorial on, whichever set it is.
    if (GetCurrentStep() != RecipesSelectItemStep) return;
    StopListeningToScreens();
    CompleteStep(0.2f);
}

// Runs from the set menu step and fills the three steps after it, by default 9, 10 and 11, before
// they are shown. The popup's objects are taken from the live popup, unlike those that Awake adds
// from the scene references.
Platform::Task CraftingTutorialScript::WaitForSetPopup(int step) {
    // The set popup opens as its set is selected: looked for each frame until it is there.
    for (;;) {
        Lair::Items::RequestSelectedSetPopup* popup = Lair::Items::RequestSelectedSetPopup::Instance.Get();
        if (popup != nullptr && popup->GetGameObject()->ActiveInHierarchy() && GetCurrentStep() == step) {
            // The selected slot and the grid share one step, so both are lifted together. A popup
            // with nothing selected lifts the grid alone.
            if (Lair::Items::SchematicSlot* selected = popup->SchematicSlotSelected()) LiftIntoStep(RecipeChapterListStep, selected->GetGameObject());
            LiftIntoStep(RecipeChapterListStep, popup->DroppedGrid.Get());
            if (auto* description = popup->ItemDescriptionLabel.Get()) LiftIntoStep(RecipeItemStatsStep, description->GetGameObject());
            if (UI::UIButtonEnhanced* create = popup->CreateItemButton.Get()) LiftIntoStep(RecipeCraftButtonStep, create->GetGameObject());
            co_return;
        }
        co_yield nullptr;
    }
}

Platform::Task CraftingTutorialScript::WaitForCraftPanel() {
    while (CraftPanel::Instance() == nullptr) co_yield nullptr;
    CraftPanel* panel = CraftPanel::Instance();
    // As with the schematics, the old listeners go before _craft is set, because this call resets
    // _craft too.
    StopListeningToScreens();
    _craft = panel;
    panel->OnSlotsFilled.Register({this, &CraftingScript::SlotsFilled});
    _listeningToSlots = true;
}

void CraftingTutorialScript::SlotsFilled() {
    // Slots filled outside the drag step do not count, and the listener is kept for when they do.
    if (GetCurrentStep() != CraftDragMineralsStep) return;
    StopListeningToScreens();
    CompleteStep(0.2f);
}

void CraftingTutorialScript::CraftButtonPressed() {
    // Set only once the service and the boss are found, so a press that failed on them can be
    // repeated. It is set before the request goes out, so a second press while the answer is
    // pending sends nothing.
    if (_craftPressed) return;
    auto* service = PlayerService::Instance();
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    const auto* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    if (service == nullptr || boss == nullptr) {
        Platform::Debug::LogError("CraftingTutorialScript: no player and boss to record the crafting tutorial for");
        return;
    }
    _craftPressed = true;
    // The answer may come after the script is destroyed. A reference that then yields null is
    // captured instead of a bare this pointer, and the craft still goes through if the panel
    // exists.
    Platform::ObjectRef<CraftingScript> self(this);
    // The finish first, then the craft: the server's side of the tutorial lets the craft through.
    service->FinishCraftingTutorial(player->Id, boss->Id, [self] {
        // The panel is looked up again when the answer arrives, since the one shown at the press
        // may be gone. The craft comes before the step's completion, which may change what is on
        // screen.
        if (CraftPanel* panel = CraftPanel::Instance()) panel->CraftButton();
        if (CraftingScript* script = self.Get()) script->CompleteStep(0.2f);
    });
}

void CraftingTutorialScript::BackButtonShown() {
    // The lair's switch to its hub completes the step, whenever the crafting's own sequence lets it happen.
    ClassSkillsTutorialReferences* skills = _classSkillsReferences.Get();
    _closing.BackStep(*this, skills != nullptr ? skills->BackButton.Get() : nullptr, GenericArrowTransform);
}

// Each removal names the same object and method as its registration. The flags tell which events
// were registered, so one that never was is not removed. A panel already destroyed is skipped, and
// everything is cleared at the end, so a repeated call does nothing.
void CraftingTutorialScript::StopListeningToScreens() {
    if (SchematicsPanel* panel = _schematics.Get()) {
        if (_listeningToLoading) panel->OnLoadingCompleted.Unregister({this, &CraftingScript::SchematicsLoaded});
        if (_listeningToSets) panel->OnSetSelected.Unregister(SetEvent(this, &CraftingScript::SetSelected));
    }
    if (CraftPanel* panel = _craft.Get(); panel != nullptr && _listeningToSlots) panel->OnSlotsFilled.Unregister({this, &CraftingScript::SlotsFilled});
    _listeningToLoading = _listeningToSets = _listeningToSlots = false;
    _schematics.Reset();
    _craft.Reset();
}

void CraftingTutorialScript::StopListening() {
    // Reached from both FinishTutorial and OnDestroy, so it has to bear running twice.
    _closing.Stop();
    StopListeningToScreens();
    Restore();
}

void CraftingTutorialScript::OnDisable() {
    InterfaceTutorialScript::OnDisable();
    // A plain deactivation keeps the arrow, because the template may be enabled again; it is
    // removed only when the template itself is going.
    if (!IsDestroyPending()) return;
    Platform::GameObject* arrow = GenericArrowTransform.Get();
    // An arrow still under the template is destroyed with its parent. Only one that was moved
    // elsewhere in the hierarchy would be left behind and needs destroying here.
    if (arrow != nullptr && !arrow->GetTransform().IsChildOf(&GetGameObject()->GetTransform())) Platform::Object::Destroy(arrow);
}

void CraftingTutorialScript::OnDestroy() {
    // The listeners hold this script as their target, so they are removed before the base class
    // tears down its part.
    StopListening();
    InterfaceTutorialScript::OnDestroy();
}

void CraftingTutorialScript::FinishTutorial() {
    // Stops listening before the tutorial ends, so that no late panel event reaches a script that
    // has finished.
    StopListening();
    // Recorded with the craft already: the finish only sets the flag.
    if (Players::Player* player = Players::PlayerHandler::CurrentPlayer()) player->FinishedCraftingTutorial = true;
    FinishCurrentTutorial();
}

}  // namespace Corvane::Tutorials
