#include "game/LevelResultPanels.h"

#include <string>

#include "app/localization/LocalizeLabel.h"
#include "game/ChildObject.h"
#include "game/LevelScene.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/Widget.h"
#include "player/helpers/RewardItemGui.h"
#include "screens/map/results/EndGamePanelFailure.h"
#include "screens/map/results/EndGamePanelSuccess.h"
#include "screens/map/results/EndGamePanelSuccessGuildRaid.h"
#include "screens/map/results/EndGamePanelVictory.h"
#include "screens/map/rewards/RewardIconCreator.h"
#include "ui/BasePanel.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateHolder.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Game {

namespace {

using Platform::GameObject;
using namespace Corvane::UI;

constexpr const char* GuildRaidProgressFolder = "scenes/game";
constexpr const char* GuildRaidProgressTemplate = "GuildRaidProgress";


// A state of the tree under `parent`, inactive until entered, with a panel of type P.
template <class P>
CVUIState* StateObject(GameObject* parent, CVUIPanelType type) {
    GameObject* go = ChildObject(parent, ToString(type).c_str());
    go->SetActive(false);
    auto* state = go->AddComponent<CVUIState>();
    state->Type = type;
    state->Panel = go->AddComponent<P>();
    return state;
}

// Puts the content's panel of that template under the substate as its panel, in place of the bare one
// it had; false, with an error logged, when the content lacks it.
template <class P>
bool PlaceContentPanel(CVUIState& substate, std::string_view name) {
    auto authored = Platform::SceneTemplate::Load(LevelScene::LevelEffectsFolder, name);
    GameObject* object = authored ? authored.Asset->Instantiate(&substate.GetGameObject()->GetTransform()) : nullptr;
    P* panel = object != nullptr ? object->GetComponent<P>() : nullptr;
    if (panel == nullptr) {
        Platform::Debug::LogError("level scene: no " + std::string(name) + " panel: " +
                                  (authored ? std::string("its template lacks its panel") : authored.Error));
        if (object != nullptr) Platform::Object::Destroy(object);
        return false;
    }
    if (BasePanel* plain = substate.Panel.Get()) Platform::Object::Destroy(plain);
    substate.Panel = panel;
    return true;
}

// The success panel's reward grid: the content's widget templates, one per kind of reward, each with
// its frame, icon, rank badge and quantity label, under the grid they fill. A missing or incomplete
// template set leaves those kinds without widgets and says which.
void SuccessRewardGrid(GameObject* panel, Corvane::GUI::Rewards::RewardIconCreator& creator) {
    GameObject* grid = ChildObject(panel, "RewardsGrid");
    grid->AddComponent<Platform::UI::Grid>();
    creator.RewardsParent = grid;
    auto authored = Platform::SceneTemplate::Load(LevelScene::LevelEffectsFolder, LevelResultPanels::RewardTemplatesName);
    GameObject* templates = authored ? authored.Asset->Instantiate(&panel->GetTransform()) : nullptr;
    if (templates == nullptr) {
        Platform::Debug::LogError("level scene: no reward widget templates for the result panels: " + authored.Error);
        return;
    }
    templates->SetActive(false);
    for (const std::string& missing : creator.TakeTemplatesFrom(*templates)) {
        Platform::Debug::LogError("level scene: the reward widget templates have no " + missing);
    }
}

}  // namespace

bool LevelResultPanels::Bind() {
    GameObject* holderObject = GameObject::Find("UIStateHolder");
    auto* holder = holderObject != nullptr ? holderObject->GetComponent<CVUIStateHolder>() : nullptr;
    CVUIState* gameplay = holder != nullptr ? holder->InitialSceneState.Get() : nullptr;
    if (gameplay == nullptr) {
        Platform::Debug::LogError("level scene: no gameplay state to bind the result panels to");
        return false;
    }
    // The victory and defeat substates take the content's panels in place of the bare ones the world
    // was built with: the victory reports a won level ("level_complete"), the defeat a lost one
    // ("level_failed") with its retry and continue buttons, its reward grid and objective rows.
    for (const CVUIStateTransition& transition : gameplay->SubStateList) {
        CVUIState* substate = transition.TargetState.Get();
        if (substate == nullptr) continue;
        if (substate->Type == CVUIPanelType::GameplayVictoryState) {
            if (!PlaceContentPanel<Corvane::GUI::Panels::EndGamePanelVictory>(*substate, VictoryPanelName)) return false;
        } else if (substate->Type == CVUIPanelType::GameplayFailureState) {
            if (!PlaceContentPanel<Corvane::GUI::Panels::EndGamePanelFailure>(*substate, FailurePanelName)) return false;
        }
    }
    // The success state's panel is the content's: its reward grid with the widget templates, its
    // objective rows, the double-loot and menu buttons and the hired boss's frame.
    GameObject* successObject = ChildObject(gameplay->GetGameObject(), ToString(CVUIPanelType::GameplaySuccessState).c_str());
    successObject->SetActive(false);
    auto* success = successObject->AddComponent<CVUIState>();
    success->Type = CVUIPanelType::GameplaySuccessState;
    if (!PlaceContentPanel<Corvane::GUI::Panels::EndGamePanelSuccess>(*success, SuccessPanelName)) return false;
    gameplay->SubStateList.push_back(CVUIStateTransition{success, 0.0f, false});
    // A won guild raid level ends on its own screen: the rewards, the guild's raid progress and one
    // way back to the lair.
    CVUIState* raid = StateObject<Corvane::GUI::Panels::EndGamePanelSuccessGuildRaid>(gameplay->GetGameObject(),
                                                                                      CVUIPanelType::GameplaySuccessGuildRaidState);
    auto* raidPanel = static_cast<Corvane::GUI::Panels::EndGamePanelSuccessGuildRaid*>(raid->Panel.Get());
    // The raid's progress under the title of the raid's elemental week, with the week's rune
    // fragment that the raid pays: the content's display ("scenes/game/GuildRaidProgress").
    auto progress = Platform::SceneTemplate::Load(GuildRaidProgressFolder, GuildRaidProgressTemplate);
    if (progress) {
        GameObject* progressDisplay = progress.Asset->Instantiate(&raid->GetGameObject()->GetTransform());
        progressDisplay->SetName(GuildRaidProgressTemplate);
        raidPanel->LevelProgressComponent = progressDisplay;
    } else {
        Platform::Debug::LogError("LevelResultPanels: the guild raid's progress display: " + progress.Error);
    }
    GameObject* onward = ChildObject(raid->GetGameObject(), "ContinueButton");
    onward->AddComponent<Platform::UI::TouchArea>();
    raidPanel->ContinueButtonEnhanced = onward->AddComponent<UIButtonEnhanced>();
    onward->AddComponent<Platform::UI::Label>()->SetText("ContinueButton");
    SuccessRewardGrid(raid->GetGameObject(), raidPanel->IconCreator);
    gameplay->SubStateList.push_back(CVUIStateTransition{raid, 0.0f, false});
    return true;
}


}  // namespace Corvane::Game
