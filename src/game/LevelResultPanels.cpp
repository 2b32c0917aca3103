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
#include "screens/map/results/EndGamePanelRevive.h"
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

// A substate of the gameplay state, inactive until entered, whose panel is the content's template of
// that name; false, with an error logged, when the content lacks it.
template <class P>
bool AddContentSubstate(CVUIState& gameplay, CVUIPanelType type, std::string_view name) {
    GameObject* object = ChildObject(gameplay.GetGameObject(), ToString(type).c_str());
    object->SetActive(false);
    auto* substate = object->AddComponent<CVUIState>();
    substate->Type = type;
    if (!PlaceContentPanel<P>(*substate, name)) return false;
    gameplay.SubStateList.push_back(CVUIStateTransition{substate, 0.0f, false});
    return true;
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
    // objective rows, the double-loot block, the menu, retry and next buttons and the hired boss's frame.
    using namespace Corvane::GUI::Panels;
    if (!AddContentSubstate<EndGamePanelSuccess>(*gameplay, CVUIPanelType::GameplaySuccessState, SuccessPanelName)) return false;
    // A won guild raid level ends on its own screen, the content's: the rewards, the objectives, the
    // guild's raid progress under the title of the raid's elemental week with the week's rune
    // fragment, and one way back to the lair.
    if (!AddContentSubstate<EndGamePanelSuccessGuildRaid>(*gameplay, CVUIPanelType::GameplaySuccessGuildRaidState,
                                                          GuildRaidSuccessPanelName)) {
        return false;
    }
    // The revive offer keeps its state for the scene data that names it; no rule of the game enters it.
    return AddContentSubstate<EndGamePanelRevive>(*gameplay, CVUIPanelType::GameplayReviveState, RevivePanelName);
}

}  // namespace Corvane::Game
