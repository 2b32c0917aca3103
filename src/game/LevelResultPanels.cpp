#include "game/LevelResultPanels.h"

#include <string>

#include "app/localization/LocalizeLabel.h"
#include "game/ChildObject.h"
#include "game/LevelScene.h"
#include "guild/GuildRaidProgressionEndLevelComponent.h"
#include "guild/GuildRaidWeekLoot.h"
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
    for (const CVUIStateTransition& transition : gameplay->SubStateList) {
        CVUIState* substate = transition.TargetState.Get();
        if (substate == nullptr) continue;
        if (substate->Type == CVUIPanelType::GameplayVictoryState) {
            if (BasePanel* plain = substate->Panel.Get()) Platform::Object::Destroy(plain);
            substate->Panel = substate->GetGameObject()->AddComponent<Corvane::GUI::Panels::EndGamePanelVictory>();
        } else if (substate->Type == CVUIPanelType::GameplayFailureState) {
            // The defeat panel reports a lost level ("level_failed") as it opens.
            if (BasePanel* plain = substate->Panel.Get()) Platform::Object::Destroy(plain);
            auto* failure = substate->GetGameObject()->AddComponent<Corvane::GUI::Panels::EndGamePanelFailure>();
            substate->Panel = failure;
            // Its retry button replays the level.
            GameObject* retry = ChildObject(substate->GetGameObject(), "RetryButton");
            retry->AddComponent<Platform::UI::TouchArea>();
            failure->RetryButtonEnhanced = retry->AddComponent<UIButtonEnhanced>();
            retry->AddComponent<Platform::UI::Label>()->SetText("RetryButton");
            // Its continue button goes back to the lair.
            GameObject* back = ChildObject(substate->GetGameObject(), "ContinueButton");
            back->AddComponent<Platform::UI::TouchArea>();
            failure->ContinueButtonEnhanced = back->AddComponent<UIButtonEnhanced>();
            back->AddComponent<Platform::UI::Label>()->SetText("ContinueButton");
        }
    }
    // The success state's panel is the content's: its reward grid with the widget templates, its
    // objective rows, the double-loot and menu buttons and the hired boss's frame.
    GameObject* successObject = ChildObject(gameplay->GetGameObject(), ToString(CVUIPanelType::GameplaySuccessState).c_str());
    successObject->SetActive(false);
    auto* success = successObject->AddComponent<CVUIState>();
    success->Type = CVUIPanelType::GameplaySuccessState;
    auto authored = Platform::SceneTemplate::Load(LevelScene::LevelEffectsFolder, SuccessPanelName);
    GameObject* successPanel = authored ? authored.Asset->Instantiate(&successObject->GetTransform()) : nullptr;
    auto* panel = successPanel != nullptr ? successPanel->GetComponent<Corvane::GUI::Panels::EndGamePanelSuccess>() : nullptr;
    if (panel == nullptr) {
        Platform::Debug::LogError("level scene: no success panel: " + (authored ? std::string("its template has no EndGamePanelSuccess") : authored.Error));
        return false;
    }
    success->Panel = panel;
    gameplay->SubStateList.push_back(CVUIStateTransition{success, 0.0f, false});
    // A won guild raid level ends on its own screen: the rewards, the guild's raid progress and one
    // way back to the lair.
    CVUIState* raid = StateObject<Corvane::GUI::Panels::EndGamePanelSuccessGuildRaid>(gameplay->GetGameObject(),
                                                                                      CVUIPanelType::GameplaySuccessGuildRaidState);
    auto* raidPanel = static_cast<Corvane::GUI::Panels::EndGamePanelSuccessGuildRaid*>(raid->Panel.Get());
    GameObject* progressDisplay = ChildObject(raid->GetGameObject(), "RaidProgress");
    raidPanel->LevelProgressComponent = progressDisplay;
    // The raid's progress under the title of the raid's elemental week, with the week's rune
    // fragment that the raid pays.
    auto* progress = progressDisplay->AddComponent<Guild::GuildRaidProgressionEndLevelComponent>();
    auto& week = progress->ElementalWeekReferences;
    week.ElementalBackground = ChildObject(progressDisplay, "ElementalBackground")->AddComponent<Platform::UI::Sprite>();
    week.ElementalIconLeft = ChildObject(progressDisplay, "ElementalIconLeft")->AddComponent<Platform::UI::Sprite>();
    week.ElementalIconRight = ChildObject(progressDisplay, "ElementalIconRight")->AddComponent<Platform::UI::Sprite>();
    GameObject* title = ChildObject(progressDisplay, "ElementalTitle");
    week.ElementalTitle = title->AddComponent<Platform::UI::Label>();
    auto* localizedTitle = title->AddComponent<Localization::LocalizeLabel>();
    localizedTitle->Label = week.ElementalTitle;
    week.ElementalTitleLocalizeLabel = localizedTitle;
    GameObject* loot = ChildObject(progressDisplay, "WeekLoot");
    loot->AddComponent<Guild::GuildRaidWeekLoot>()->RuneSprite = loot->AddComponent<Platform::UI::Sprite>();
    GameObject* onward = ChildObject(raid->GetGameObject(), "ContinueButton");
    onward->AddComponent<Platform::UI::TouchArea>();
    raidPanel->ContinueButtonEnhanced = onward->AddComponent<UIButtonEnhanced>();
    onward->AddComponent<Platform::UI::Label>()->SetText("ContinueButton");
    SuccessRewardGrid(raid->GetGameObject(), raidPanel->IconCreator);
    gameplay->SubStateList.push_back(CVUIStateTransition{raid, 0.0f, false});
    return true;
}


}  // namespace Corvane::Game
