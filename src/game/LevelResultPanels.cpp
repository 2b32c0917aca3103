#include "game/LevelResultPanels.h"

#include <string>

#include "app/localization/LocalizeLabel.h"
#include "game/ChildObject.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/Widget.h"
#include "player/helpers/RewardItemGui.h"
#include "screens/map/ingame/ObjectiveItemGui.h"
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

// The success panel's reward grid: one plain widget template per kind of reward, each with its
// quantity label, icon and frame, under the grid they fill.
void SuccessRewardGrid(GameObject* panel, Corvane::GUI::Rewards::RewardIconCreator& creator) {
    GameObject* grid = ChildObject(panel, "RewardsGrid");
    grid->AddComponent<Platform::UI::Grid>();
    creator.RewardsParent = grid;
    GameObject* templates = ChildObject(panel, "RewardTemplates");
    templates->SetActive(false);
    const auto widget = [templates](const char* name) {
        GameObject* object = ChildObject(templates, name);
        auto* reward = object->AddComponent<Corvane::Players::RewardItemGui>();
        reward->QuantityLabel = object->AddComponent<Platform::UI::Label>();
        reward->IconSprite = object->AddComponent<Platform::UI::Sprite>();
        reward->RaritySprite = object->AddComponent<Platform::UI::Sprite>();
        return Platform::ObjectRef<GameObject>(object);
    };
    creator.ExperienceRewardPrefab = widget("Experience");
    creator.SoftCurrencyRewardPrefab = widget("Gold");
    creator.HardCurrencyRewardPrefab = widget("Rubies");
    creator.VipPointsCurrencyRewardPrefab = widget("VipPoints");
    creator.GuildRaidPointsRewardPrefab = widget("RaidPoints");
    creator.DonationTicketRewardPrefab = widget("Tickets");
    creator.LuckCharmRewardPrefab = widget("LuckyCharms");
    creator.FragmentRewardPrefab = widget("Fragment");
    creator.MineralRewardPrefab = widget("Mineral");
    creator.PotionRewardPrefab = widget("Potion");
    creator.BoosterRewardPrefab = widget("Booster");
    creator.RewardItemPrefab = widget("Item");
    creator.MultiplayerChestOrUpgradePrefab = widget("Cage");
    // An opened cage's minions, one widget per model.
    creator.MultiplayerItemPrefab = widget("Minion");
}

// The success panel's objective rows, with the special objectives' block after them: the rows'
// table, the row template (its title through the text table, its check box and its two marks) and
// the block's space and frame, both hidden until a level with special objectives ends.
void SuccessObjectives(GameObject* panel, Corvane::GUI::Panels::EndGamePanel& end) {
    GameObject* grid = ChildObject(panel, "ObjectivesGrid");
    end.ObjectivesGrid = grid->AddComponent<Platform::UI::Table>();
    GameObject* templates = ChildObject(panel, "ObjectiveTemplates");
    templates->SetActive(false);
    GameObject* row = ChildObject(templates, "Objective");
    auto* item = row->AddComponent<Corvane::GUI::ObjectiveItemGui>();
    item->Label = row->AddComponent<Platform::UI::Label>();
    auto* localize = row->AddComponent<Corvane::Localization::LocalizeLabel>();
    localize->Label = item->Label;
    item->LabelLocalize = localize;
    item->Toggle = ChildObject(row, "Toggle");
    item->SuccessIcon = ChildObject(row, "Success");
    item->FailureIcon = ChildObject(row, "Failure");
    end.ObjectivePrefab = row;
    GameObject* space = ChildObject(grid, "SpecialEventSpace");
    space->AddComponent<Platform::UI::Widget>();
    space->SetActive(false);
    end.SpecialEventSpace = space;
    GameObject* block = ChildObject(panel, "SpecialObjectives");
    end.SpecialObjectivesWidget = block->AddComponent<Platform::UI::Sprite>();
    block->SetActive(false);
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
    CVUIState* success = StateObject<Corvane::GUI::Panels::EndGamePanelSuccess>(gameplay->GetGameObject(),
                                                                                 CVUIPanelType::GameplaySuccessState);
    auto* successPanel = static_cast<Corvane::GUI::Panels::EndGamePanelSuccess*>(success->Panel.Get());
    // The double-loot button; its block slides away for a player before the inventory tutorial,
    // and the button stays where a finger finds it.
    GameObject* doubleLoot = ChildObject(success->GetGameObject(), "DoubleLootButton");
    doubleLoot->AddComponent<Platform::UI::TouchArea>();
    successPanel->DoubleLootButtonEnhanced = doubleLoot->AddComponent<UIButtonEnhanced>();
    doubleLoot->AddComponent<Platform::UI::Label>()->SetText("DoubleLootButton");
    // The way back to the lair.
    GameObject* menu = ChildObject(success->GetGameObject(), "MenuButton");
    menu->AddComponent<Platform::UI::TouchArea>();
    successPanel->MenuButtonEnhanced = menu->AddComponent<UIButtonEnhanced>();
    menu->AddComponent<Platform::UI::Label>()->SetText("MenuButton");
    SuccessRewardGrid(success->GetGameObject(), successPanel->IconCreator);
    SuccessObjectives(success->GetGameObject(), *successPanel);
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
