#include "GameScenes.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "Autopilot.h"
#include "RunnerSelectionCamera.h"
#include "core/registry/ConfigAssetHolder.h"
#include "game/LevelScene.h"
#include "level/flow/HolderAssetRows.h"
#include "screens/lair/CharacterSelectionPanel.h"
#include "screens/lair/LairPanel.h"
#include "game/SocialScreens.h"
#include "screens/lair/PreLoadNameInputPanel.h"
#include "screens/lair/NavigationBarButton.h"
#include "screens/lair/NavigationBarHandler.h"
#include "screens/map/ingame/ObjectiveItemGui.h"
#include "screens/map/results/EndGamePanelFailure.h"
#include "screens/map/results/EndGamePanelSuccess.h"
#include "screens/map/results/EndGamePanelVictory.h"
#include "screens/map/rewards/RewardIconCreator.h"
#include "player/helpers/RewardItemGui.h"
#include "screens/map/worldmap/LevelButtonGui.h"
#include "screens/map/worldmap/MapController.h"
#include "screens/map/worldmap/MapNodeOpenPanel.h"
#include "screens/map/worldmap/MapPanel.h"
#include "screens/map/worldmap/Node.h"
#include "app/GameManager.h"
#include "app/LoaderHandler.h"
#include "app/PreloadSceneStarter.h"
#include "app/starters/CharacterSelectionSceneStarter.h"
#include "core/util/CVRandom.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/ui/InputBlocker.h"
#include "platform/ui/Label.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TouchArea.h"
#include "ui/BasePanel.h"
#include "ui/CVUISceneState.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateHolder.h"
#include "ui/CVUIStateMachine.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/PendencyManager.h"
#include "ui/PopupHandler.h"
#include "ui/ScreenBlocker.h"
#include "ui/UIButtonEnhanced.h"
#include "ui/UIPassiveButtonEnhanced.h"
#include "ui/WarningHandler.h"

using Platform::GameObject;
using namespace Corvane::UI;

namespace {

GameObject* Child(GameObject* parent, const char* name) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform().SetParent(&parent->GetTransform());
    return go;
}

// Binds a popup button's click to its own popup's confirm or cancel. It binds when it wakes, so every
// copy of a template answers its own popup.
class PopupAnswer : public Platform::Component {
public:
    bool Confirm = true;
    void Awake() override {
        auto* button = GetGameObject()->GetComponent<UIButtonEnhanced>();
        if (button == nullptr) return;
        Platform::ObjectRef<PopupAnswer> self(this);
        button->onClick.Subscribe([self] {
            PopupAnswer* answer = self.Get();
            if (answer == nullptr) return;
            auto* popup = answer->GetGameObject()->GetComponentInParent<GenericConfirmationPopup>(true);
            if (popup == nullptr) return;
            if (answer->Confirm) {
                popup->Confirm();
            } else {
                popup->Cancel();
            }
        });
    }
};

// A button of a scene: its click runs the scene's wiring, as a scene template binds a button's click
// to a panel's method. The action is read when the click comes, so it can be set after the button
// wakes.
class ButtonAction : public Platform::Component {
public:
    std::function<void()> Action;
    void Awake() override {
        auto* button = GetGameObject()->GetComponent<UIButtonEnhanced>();
        if (button == nullptr) return;
        Platform::ObjectRef<ButtonAction> self(this);
        button->onClick.Subscribe([self] {
            ButtonAction* action = self.Get();
            if (action != nullptr && action->Action) action->Action();
        });
    }
};

// A tappable button named `name` under `parent`.
GameObject* TapButton(GameObject* parent, const char* name, std::function<void()> action) {
    GameObject* go = Child(parent, name);
    go->AddComponent<Platform::UI::TouchArea>();
    go->AddComponent<UIButtonEnhanced>();
    go->AddComponent<ButtonAction>()->Action = std::move(action);
    go->AddComponent<Platform::UI::Label>()->SetText(name);
    return go;
}

// A popup button: touchable, an enhanced button whose click answers the popup.
Platform::ObjectRef<UIButtonEnhanced> PopupButton(GameObject* row, const char* name, bool confirm,
                                                  Platform::ObjectRef<Platform::UI::Label>& label) {
    GameObject* go = Child(row, name);
    go->AddComponent<Platform::UI::TouchArea>();
    auto* button = go->AddComponent<UIButtonEnhanced>();
    go->AddComponent<PopupAnswer>()->Confirm = confirm;
    label = go->AddComponent<Platform::UI::Label>();
    return button;
}

GameObject* PopupTemplate(const char* name) {
    GameObject* root = GameObject::Create(name);
    root->SetActive(false);
    auto* popup = root->AddComponent<GenericConfirmationPopup>();
    popup->PopupPanel = root->AddComponent<Platform::UI::Panel>();
    popup->PopupTitle = Child(root, "Title")->AddComponent<Platform::UI::Label>();
    popup->PopupDescription = Child(root, "Description")->AddComponent<Platform::UI::Label>();
    GameObject* single = Child(root, "SingleButton");
    GameObject* multiple = Child(root, "MultipleButtons");
    popup->SingleButtonHolder = single;
    popup->MultipleButtonHolder = multiple;
    popup->OkButtonBehaviour = PopupButton(single, "Ok", true, popup->PopupOkButtonLabel);
    popup->ConfirmButtonBehaviour = PopupButton(multiple, "Confirm", true, popup->PopupConfirmButtonLabel);
    popup->CancelButtonBehaviour = PopupButton(multiple, "Cancel", false, popup->PopupCancelButtonLabel);
    return root;
}

// A scene's UI tree of one root state, entered by the scene's starter.
class MenuStarter : public Platform::Component {
public:
    void Start() override { CVUIStateHolder::Setup(); }
};

// A state of the tree under `parent`, inactive until entered, with a panel of type P.
template <class P = BasePanel>
CVUIState* StateObject(GameObject* parent, CVUIPanelType type) {
    GameObject* go = Child(parent, ToString(type).c_str());
    go->SetActive(false);
    auto* state = go->AddComponent<CVUIState>();
    state->Type = type;
    state->Panel = go->AddComponent<P>();
    return state;
}

void AddSubstate(CVUIState* parent, CVUIState* sub) {
    parent->SubStateList.push_back(CVUIStateTransition{sub, 0.0f, false});
}

template <class P = BasePanel>
CVUIState* BuildTree(CVUIPanelType rootType) {
    GameObject* holderObject = GameObject::Create("UIStateHolder");
    auto* holder = holderObject->AddComponent<CVUIStateHolder>();
    CVUIState* root = StateObject<P>(holderObject, rootType);
    holder->InitialSceneState = root;
    holder->States.emplace_back(&root->GetGameObject()->GetTransform());
    return root;
}

CVUISceneState* SceneState(GameObject* machineObject, CVUIPanelType type, const char* scene) {
    auto* state = machineObject->AddComponent<CVUISceneState>();
    state->State = type;
    state->SetStateScene(scene);
    return state;
}

void BuildBoot(std::int32_t seed, bool autopilot) {
    Corvane::Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(seed);
    if (CVUIStateMachine::Instance() == nullptr) {
        GameObject* machineObject = GameObject::Create("UIStateMachine");
        machineObject->SetActive(false);
        auto* machine = machineObject->AddComponent<CVUIStateMachine>();
        CVUISceneState* boot = SceneState(machineObject, CVUIPanelType::HomeSceneState, "Boot");
        CVUISceneState* chars = SceneState(machineObject, CVUIPanelType::CharSceneState, "CharacterSelection");
        CVUISceneState* tutorial =
            SceneState(machineObject, CVUIPanelType::InitialTutorialSceneState, "InitialTutorial");
        CVUISceneState* lair = SceneState(machineObject, CVUIPanelType::LairSceneState, "Lair");
        CVUISceneState* game = SceneState(machineObject, CVUIPanelType::GameSceneState,
                                          std::string(Corvane::Game::LevelScene::SceneName).c_str());
        chars->UpperState = CVUIPanelType::HomeSceneState;
        lair->UpperState = CVUIPanelType::CharSceneState;
        boot->Transitions = {{chars, 0.0f, true}, {tutorial, 0.0f, true}};
        tutorial->Transitions = {{chars, 0.0f, true}};
        chars->Transitions = {{lair, 0.0f, true}};
        lair->Transitions = {{chars, 0.0f, true}, {game, 0.0f, true}};
        // A replay or retry opens the level scene again from itself.
        game->Transitions = {{lair, 0.0f, true}, {game, 0.0f, true}};
        game->UpperState = CVUIPanelType::LairSceneState;
        machine->InitialState = boot;
        machine->AllSceneStates = {boot, chars, tutorial, lair, game};
        GameObject* fade = Child(machineObject, "FadePanel");
        auto* fadePanel = fade->AddComponent<Platform::UI::Panel>();
        fadePanel->Depth = 20000;
        fadePanel->Alpha = 0.0f;
        fade->AddComponent<Platform::UI::InputBlocker>();
        fade->SetActive(false);
        machine->FadePanel = fadePanel;
        GameObject* bar = Child(machineObject, "LoadingBar");
        machine->LoadingBar = bar->AddComponent<Platform::UI::Sprite>();
        machine->LoadingHint = Child(machineObject, "LoadingHint")->AddComponent<Platform::UI::Label>();
        machineObject->SetActive(true);
    }

    auto* popups = GameObject::Create("PopupHandler")->AddComponent<PopupHandler>();
    popups->SimplePopupTemplate = PopupTemplate("SimplePopup");
    popups->DownloadProfilePopupTemplate = PopupTemplate("DownloadProfilePopup");
    GameObject* error = PopupTemplate("PreloadErrorPopup");
    popups->PreloadErrorPopup = error->GetComponent<GenericConfirmationPopup>();

    GameObject* warnings = GameObject::Create("WarningLine");
    auto* warningHandler = warnings->AddComponent<WarningHandler>();
    warningHandler->BottomLabel = Child(warnings, "Label")->AddComponent<Platform::UI::Label>();

    GameObject* loader = GameObject::Create("Loader");
    auto* overlay = Child(loader, "LoadingOverlay");
    overlay->AddComponent<Platform::UI::Panel>()->Depth = 15000;
    overlay->AddComponent<Platform::UI::InputBlocker>();
    auto* loaderHandler = loader->AddComponent<Corvane::App::LoaderHandler>();
    loaderHandler->LoadingPanelObject = overlay;

    GameObject* blocker = GameObject::Create("ScreenBlocker");
    blocker->AddComponent<Platform::UI::Panel>()->Depth = 3000;
    blocker->AddComponent<Platform::UI::InputBlocker>();
    blocker->AddComponent<ScreenBlocker>();

    GameObject::Create("Pendency")->AddComponent<PendencyManager>();
    GameObject::Create("GameManager")->AddComponent<Corvane::App::GameManager>();
    if (autopilot) GameObject::Create("Autopilot")->AddComponent<Autopilot>();
    BuildTree(CVUIPanelType::PreLoadBase);
    // The first-start name panel, which the player handler opens for a device without a player.
    GameObject::Create("PreLoadNameInput")->AddComponent<Corvane::Lair::PreLoadNameInputPanel>();
    GameObject::Create("PreloadSceneStarter")->AddComponent<Corvane::App::PreloadSceneStarter>();
}

// What every menu scene has besides its tree: its popups, pendencies and the runner's player.
void MenuCommon() {
    GameObject::Create("PopupHandler")->AddComponent<PopupHandler>()->SimplePopupTemplate = PopupTemplate("SimplePopup");
    GameObject::Create("Pendency")->AddComponent<PendencyManager>();
    GameObject::Create("Autopilot")->AddComponent<Autopilot>();
}

void BuildMenu(CVUIPanelType root) {
    BuildTree(root);
    GameObject::Create("SceneStarter")->AddComponent<MenuStarter>();
    MenuCommon();
}

// Boss selection: the selection panel with its select button, and the turning camera that settles
// on the first slot.
void BuildCharacterSelection() {
    CVUIState* root = BuildTree<Corvane::Lair::CharacterSelectionPanel>(CVUIPanelType::CharSelection);
    auto* panel = static_cast<Corvane::Lair::CharacterSelectionPanel*>(root->Panel.Get());
    panel->ParentState = root;
    TapButton(root->GetGameObject(), "SelectButton", [] {
        if (auto* selection = Corvane::Lair::CharacterSelectionPanel::Instance()) selection->SelectButton();
    });
    GameObject::Create("SelectionCamera")->AddComponent<RunnerSelectionCamera>();
    GameObject::Create("SceneStarter")->AddComponent<Corvane::App::CharacterSelectionSceneStarter>();
    MenuCommon();
}

// The world map's nodes, one per location of the content, each tapped as its marker is.
void BuildNodes(GameObject* map) {
    auto* holder = Corvane::Utils::ConfigAssetHolder::Instance();
    auto locations = holder != nullptr ? holder->Get<Corvane::Level::Slots::Locations>() : nullptr;
    if (!locations) {
        Platform::Debug::LogWarning("world map: the content has no locations");
        return;
    }
    Platform::Debug::Log("world map: " + std::to_string(locations->size()) + " locations");
    int index = 0;
    for (auto& location : *locations) {
        const std::string name = "Node" + std::to_string(index++);
        GameObject* nodeObject = Child(map, name.c_str());
        nodeObject->SetActive(false);
        auto* node = nodeObject->AddComponent<Corvane::GUI::WorldMap::Node>();
        node->Location = &location;
        node->ActiveInfos = Child(nodeObject, "ActiveInfos");
        node->InactiveInfos = Child(nodeObject, "InactiveInfos");
        node->QuestMarker = Child(nodeObject, "QuestMarker");
        node->QuestMarkerOptional = Child(nodeObject, "QuestMarkerOptional");
        node->NodeCenter = &nodeObject->GetTransform();
        Platform::ObjectRef<Corvane::GUI::WorldMap::Node> weak(node);
        TapButton(nodeObject, (name + "Marker").c_str(), [weak] {
            if (auto* tapped = weak.Get()) tapped->OnTap();
        });
        nodeObject->SetActive(true);
    }
}

// The level list of a selected location, and the play and back buttons of the world map. Group g of
// the list holds g+1 level buttons ("LevelButton<k>", each beside its marker); only the group of the
// tapped location's last open level is shown, so the names a finger reads are those of one group.
void BuildLevelDetails(GameObject* worldMap, Corvane::GUI::WorldMap::MapPanel* mapPanel) {
    std::size_t mostLevels = 1;
    auto* holder = Corvane::Utils::ConfigAssetHolder::Instance();
    if (auto locations = holder != nullptr ? holder->Get<Corvane::Level::Slots::Locations>() : nullptr) {
        for (const auto& location : *locations) mostLevels = std::max(mostLevels, location.Levels.size());
    }
    GameObject* root = Child(worldMap, "LevelDetails");
    root->SetActive(false);
    auto* details = root->AddComponent<Corvane::GUI::WorldMap::MapNodeOpenPanel>();
    GameObject* templates = Child(root, "Templates");
    templates->SetActive(false);
    for (auto* slot : {&details->LevelDescriptionPrefab, &details->BonusDescriptionPrefab}) {
        GameObject* row = Child(templates, "Row");
        row->AddComponent<Platform::UI::Label>();
        *slot = row;
    }
    for (auto* slot : {&details->LevelObjectivePrefab, &details->LevelObjectiveCompletedPrefab}) {
        GameObject* row = Child(templates, "Objective");
        auto* item = row->AddComponent<Corvane::GUI::ObjectiveItemGui>();
        item->Label = row->AddComponent<Platform::UI::Label>();
        *slot = row;
    }
    details->LevelDescriptionTable = Child(root, "DescriptionTable")->AddComponent<Platform::UI::Table>();
    details->RewardsGrid = Child(root, "RewardsGrid")->AddComponent<Platform::UI::Grid>();
    for (std::size_t g = 0; g < mostLevels; ++g) {
        GameObject* group = Child(root, ("LevelGroup" + std::to_string(g)).c_str());
        for (std::size_t k = 0; k <= g; ++k) {
            GameObject* button = Child(group, ("LevelButton" + std::to_string(k)).c_str());
            button->SetActive(false);
            button->AddComponent<Platform::UI::TouchArea>();
            button->AddComponent<UIButtonEnhanced>();
            auto* levelButton = button->AddComponent<Corvane::GUI::WorldMap::LevelButtonGui>();
            levelButton->TitleLabel = button->AddComponent<Platform::UI::Label>();
            button->SetActive(true);
            Child(group, ("LevelMarker" + std::to_string(k)).c_str())->AddComponent<UIPassiveButtonEnhanced>();
        }
        details->LocationQuestButtons.emplace_back(group);
    }
    GameObject* raid = Child(root, "RaidButton");
    raid->AddComponent<Platform::UI::TouchArea>();
    details->RaidButton = raid->AddComponent<UIButtonEnhanced>();
    mapPanel->RaidButtonEnhanced = details->RaidButton;
    root->SetActive(true);
    mapPanel->InformationPanel = details;
    for (auto [name, slot] : {std::pair{"PlayButton", &mapPanel->PlayButtonEnhanced},
                              std::pair{"MapBackButton", &mapPanel->MapBackButton}}) {
        GameObject* button = Child(worldMap, name);
        button->AddComponent<Platform::UI::TouchArea>();
        *slot = button->AddComponent<UIButtonEnhanced>();
        button->AddComponent<Platform::UI::Label>()->SetText(name);
    }
}

// The lair: its main panel on the boss stand, the hub, the world map, and the navigation bar that
// switches between them.
void BuildLair() {
    CVUIState* root = BuildTree<Corvane::Lair::LairPanel>(CVUIPanelType::Lair);
    GameObject* rootObject = root->GetGameObject();
    auto* lairPanel = static_cast<Corvane::Lair::LairPanel*>(root->Panel.Get());
    lairPanel->BossDummy = Child(rootObject, "BossDummy");
    AddSubstate(root, StateObject(rootObject, CVUIPanelType::LairHub));
    CVUIState* worldMap = StateObject<Corvane::GUI::WorldMap::MapPanel>(rootObject, CVUIPanelType::LairWorldMap);
    AddSubstate(root, worldMap);
    auto* mapPanel = static_cast<Corvane::GUI::WorldMap::MapPanel*>(worldMap->Panel.Get());
    GameObject* map = Child(worldMap->GetGameObject(), "Map");
    auto* controller = map->AddComponent<Corvane::GUI::WorldMap::MapController>();
    mapPanel->CurrentMapController = controller;
    controller->Init(&map->GetTransform(), &Child(map, "CenterNode")->GetTransform());
    // The one map is the shown playthrough's: selected as the screen is built.
    controller->SetSelected();
    BuildNodes(map);
    BuildLevelDetails(worldMap->GetGameObject(), mapPanel);

    GameObject* bar = Child(rootObject, "NavigationBar");
    GameObject* entry = Child(bar, "WorldMapButton");
    // Fields are set before the entry is enabled, as a scene's are.
    entry->SetActive(false);
    auto* button = entry->AddComponent<Corvane::Lair::NavigationBarButton>();
    button->StateType = CVUIPanelType::LairWorldMap;
    button->ParentState = root;
    button->ButtonIndex = 0;
    entry->AddComponent<Platform::UI::TouchArea>();
    entry->AddComponent<UIButtonEnhanced>();
    Platform::ObjectRef<Corvane::Lair::NavigationBarButton> weak(button);
    entry->AddComponent<ButtonAction>()->Action = [weak] {
        if (auto* tapped = weak.Get()) tapped->OnButtonClicked();
    };
    entry->SetActive(true);
    Corvane::Game::SocialScreens::BuildInLair(root, bar);
    bar->AddComponent<Corvane::Lair::NavigationBarHandler>();

    GameObject::Create("SceneStarter")->AddComponent<MenuStarter>();
    MenuCommon();
}

// The success panel's reward grid: one plain widget template per kind of reward, each with its
// quantity label, icon and frame, under the grid they fill.
void SuccessRewardGrid(GameObject* panel, Corvane::GUI::Rewards::RewardIconCreator& creator) {
    GameObject* grid = Child(panel, "RewardsGrid");
    grid->AddComponent<Platform::UI::Grid>();
    creator.RewardsParent = grid;
    GameObject* templates = Child(panel, "RewardTemplates");
    templates->SetActive(false);
    const auto widget = [templates](const char* name) {
        GameObject* object = Child(templates, name);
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

// The game's level scene, with the panels its end-of-level states show bound to them as a scene
// binds them: the victory panel that reports a won level to its state, the defeat panel that reports
// a lost one, and the success state with
// its panel after it; and the scene's popups with the runner's player to answer them.
void BuildLevel() {
    Corvane::Game::LevelScene::Build();
    GameObject* holderObject = GameObject::Find("UIStateHolder");
    auto* holder = holderObject != nullptr ? holderObject->GetComponent<CVUIStateHolder>() : nullptr;
    CVUIState* gameplay = holder != nullptr ? holder->InitialSceneState.Get() : nullptr;
    if (gameplay == nullptr) {
        Platform::Debug::LogError("level scene: no gameplay state to bind the result panels to");
        return;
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
            GameObject* retry = Child(substate->GetGameObject(), "RetryButton");
            retry->AddComponent<Platform::UI::TouchArea>();
            failure->RetryButtonEnhanced = retry->AddComponent<UIButtonEnhanced>();
            retry->AddComponent<Platform::UI::Label>()->SetText("RetryButton");
        }
    }
    CVUIState* success = StateObject<Corvane::GUI::Panels::EndGamePanelSuccess>(gameplay->GetGameObject(),
                                                                                 CVUIPanelType::GameplaySuccessState);
    auto* successPanel = static_cast<Corvane::GUI::Panels::EndGamePanelSuccess*>(success->Panel.Get());
    // The double-loot button; its block slides away for a player before the inventory tutorial,
    // and the button stays where a finger finds it.
    GameObject* doubleLoot = Child(success->GetGameObject(), "DoubleLootButton");
    doubleLoot->AddComponent<Platform::UI::TouchArea>();
    successPanel->DoubleLootButtonEnhanced = doubleLoot->AddComponent<UIButtonEnhanced>();
    doubleLoot->AddComponent<Platform::UI::Label>()->SetText("DoubleLootButton");
    SuccessRewardGrid(success->GetGameObject(), successPanel->IconCreator);
    AddSubstate(gameplay, success);
    GameObject::Create("PopupHandler")->AddComponent<PopupHandler>()->SimplePopupTemplate = PopupTemplate("SimplePopup");
    GameObject::Create("Autopilot")->AddComponent<Autopilot>();
}

}  // namespace

void RegisterGameScenes(std::int32_t seed, bool autopilot) {
    Platform::SceneManager::RegisterSceneBuilder("Boot", [seed, autopilot](Platform::Scene&) { BuildBoot(seed, autopilot); });
    Platform::SceneManager::RegisterSceneBuilder(CVUIStateMachine::LoadingSceneName, [](Platform::Scene&) {});
    Platform::SceneManager::RegisterSceneBuilder("CharacterSelection", [](Platform::Scene&) { BuildCharacterSelection(); });
    Platform::SceneManager::RegisterSceneBuilder("Lair", [](Platform::Scene&) { BuildLair(); });
    // The game's own level scene, which the engine's reset before the boot has forgotten, with the
    // runner's bindings of its result panels.
    Platform::SceneManager::RegisterSceneBuilder(std::string(Corvane::Game::LevelScene::SceneName),
                                                 [](Platform::Scene&) { BuildLevel(); });
    Platform::SceneManager::RegisterSceneBuilder("InitialTutorial",
                                                 [](Platform::Scene&) { BuildMenu(CVUIPanelType::Gameplay); });
}
