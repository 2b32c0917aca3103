#include "tutorial/lair/OptionalObjectivesTutorialScript.h"

#include <string>

#include "net/service/PlayerService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Panel.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "screens/lair/items/ILevelSelection.h"
#include "screens/map/worldmap/MapController.h"
#include "screens/map/worldmap/MapPanel.h"
#include "screens/map/worldmap/Node.h"
#include "player/helpers/CampaignLevel.h"
#include "tutorial/engine/TutorialFinishRecord.h"
#include "tutorial/engine/TutorialStepReport.h"
#include "tutorial/lair/LairSwitchingState.h"

namespace Corvane::Tutorials {

namespace {

using ObjectivesScript = OptionalObjectivesTutorialScript;

// A lair missing its holder is a content fault the player cannot mend: said once a run.
bool& MissingObjectivesReferencesLogged() {
    static bool logged = false;
    return logged;
}

}  // namespace

void OptionalObjectivesTutorialScript::Awake() {
    InterfaceTutorialScript::Awake();
    auto* references = Platform::Object::FindObjectOfType<OptionalObjectivesTutorialReferences>();
    if (references == nullptr) {
        if (!MissingObjectivesReferencesLogged()) Platform::Debug::LogError(std::string(MissingReferences));
        MissingObjectivesReferencesLogged() = true;
        // Its steps would wait on screens it cannot name: it ends at its first step, unrecorded.
        _withoutReferences = true;
        return;
    }
    _references = references;
    Append(MapButtonStepIndex, references->MapButton.Get());
    Append(QuestDescriptionStepIndex, references->QuestDescriptionHolder.Get());
    Append(PlayButtonTutorialStepIndex, references->PlayButton.Get());
    _tutorialStepTime = _tutorialTotalTime = Platform::Time::time();
    TutorialStepReport::Started(VersionId);
}

void OptionalObjectivesTutorialScript::ShowStep(int index, float cooldown) {
    if (EndedWithoutReferences(index)) return;
    InterfaceTutorialScript::ShowStep(index, cooldown);
    if (Finished()) return;
    // The node task outlives its step; the base has just stopped it with the step's tasks.
    if (_findingNode) StartCoroutine(FindTheNode());
    OptionalObjectivesTutorialReferences* references = _references.Get();
    if (references == nullptr) return;
    if (index == MapButtonStepIndex) {
        // The map is held still once its node is centred, by the node's search.
        _mapButton.Listen(*this, "OptionalObjectivesTutorialScript", index, LairSwitchingState::Of(references->MapButton.Get()), false, {}, {},
                          WorldMapButtonWatch::Completion::AtTheSwitch,
                          {WorldMapButtonWatch::SwitchHook(this, &ObjectivesScript::MapButtonPressed),
                           WorldMapButtonWatch::SwitchHook(this, &ObjectivesScript::MapPanelInitialized)});
    } else if (index == CursedChapelTutorialStepIndex) {
        // Its handler comes with the node task.
    } else if (index == QuestDescriptionStepIndex) {
        _questPanel.Raise(references->QuestDescriptionPanel.Get(), QuestPanelDepth);
    } else if (index == PlayButtonTutorialStepIndex) {
        _questPanel.Restore();
    }
}

void OptionalObjectivesTutorialScript::MapButtonPressed(UI::CVUIPanelType currentSubstate, UI::CVUIPanelType nextSubstate) {
    _mapButton.SwitchingOut(currentSubstate, nextSubstate);
}

void OptionalObjectivesTutorialScript::MapPanelInitialized(UI::CVUIPanelType previousSubstate, UI::CVUIPanelType nextSubstate) {
    _mapButton.SwitchedIn(previousSubstate, nextSubstate);
    if (nextSubstate != UI::CVUIPanelType::LairWorldMap || _findingNode) return;
    _findingNode = true;
    StartCoroutine(FindTheNode());
}

Platform::Task OptionalObjectivesTutorialScript::FindTheNode() {
    for (;;) {
        OptionalObjectivesTutorialReferences* references = _references.Get();
        GUI::WorldMap::MapPanel* map = GUI::WorldMap::MapPanel::Instance();
        if (references == nullptr) co_return;
        Platform::GameObject* found = references->CursedChapelNode();
        GUI::WorldMap::Node* node = found != nullptr ? found->GetComponent<GUI::WorldMap::Node>() : nullptr;
        // A map made without the node still lets any node complete the step, without the centring.
        const bool withoutTheNode = node == nullptr && map != nullptr && !map->NodeList().empty();
        if (map != nullptr && (node != nullptr || withoutTheNode)) {
            _findingNode = false;
            GUI::WorldMap::MapController* controller = map->CurrentMapController.Get();
            if (node != nullptr) {
                _cursedChapelNode = node;
                if (controller != nullptr) controller->CenterAtPosition(node->GetTransform(), false);
            } else {
                Platform::Debug::LogWarning("OptionalObjectivesTutorialScript: the world map has no node \"" +
                                            std::string(OptionalObjectivesTutorialReferences::CursedChapelNodeName) + "\"; any node completes its step");
            }
            // No panning or zooming until the map's own screen switches them on again.
            if (controller != nullptr) controller->IsActive = false;
            _nodes.Listen(*this, *map, CursedChapelTutorialStepIndex, WorldMapNodeWatch::Hook(this, &ObjectivesScript::PreChooseTheLevel),
                          WorldMapNodeWatch::Handler(this, &ObjectivesScript::CursedChapelSelected));
            co_return;
        }
        co_yield nullptr;
    }
}

void OptionalObjectivesTutorialScript::CursedChapelSelected(GUI::WorldMap::Node* node) { _nodes.NodeSelected(node); }

void OptionalObjectivesTutorialScript::PreChooseTheLevel(GUI::WorldMap::Node*) {
    // Whichever node it is, it opens on the chosen level when it offers it.
    if (Lair::Items::ILevelSelection* selection = Lair::Items::ILevelSelection::Current) selection->SetPreChosenLevel(Players::CampaignLevel::Id(ChosenLevel));
}

void OptionalObjectivesTutorialScript::StopListening() {
    _mapButton.Stop();
    _nodes.Stop();
    _findingNode = false;
}

void OptionalObjectivesTutorialScript::OnDestroy() {
    StopListening();
    // The objectives panel belongs to the map: it gets back what the tutorial took.
    _questPanel.Restore();
    InterfaceTutorialScript::OnDestroy();
}

void OptionalObjectivesTutorialScript::FinishTutorial() {
    StopListening();
    _questPanel.Restore();
    TutorialStepReport::Finished(VersionId);
    TutorialFinishRecord::Send(
        *this, TutorialFinishRecord::For::Player, "OptionalObjectivesTutorialScript: no player to record the optional objectives tutorial for",
        [](Assets::Scripts::Service::PlayerService& service, const std::string& player, std::int32_t, TutorialFinishRecord::Done done) {
            service.FinishOptionalObjectivesTutorial(player, std::move(done));
        },
        &Players::Player::FinishedOptionalObjectivesTutorial,
        // With the answer, and the script still there, the level starts from the map's play button.
        [](InterfaceTutorialScript& script) {
            if (auto* map = GUI::WorldMap::MapPanel::Instance()) map->PlayButton();
            script.FinishCurrentTutorial();
        });
}

}  // namespace Corvane::Tutorials
