#include "game/ArenaMatchEntry.h"

#include <string>

#include "platform/assets/AssetLoader.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/camera/Camera.h"
#include "platform/log/LogSink.h"
#include "platform/physics/LayerMask.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Widget.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "pvp/match/LifeBar.h"
#include "platform/ui/TouchArea.h"
#include "app/localization/LabelGroup.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Texture.h"
#include "pvp/ui/BuffUI.h"
#include "pvp/ui/ChooseTeamMinion.h"
#include "pvp/ui/ChooseTeamMinionGrid.h"
#include "pvp/ui/LeagueIconHolder.h"
#include "pvp/ui/MinionRenderer.h"
#include "pvp/ui/MinionSkillUI.h"
#include "pvp/ui/StatUI.h"
#include "pvp/ui/IndexButton.h"
#include "pvp/ui/InitialGameplayPanel.h"
#include "pvp/ui/MultiplayerEmptyPanel.h"
#include "pvp/ui/MultiplayerGameplayChooseScreen.h"
#include "pvp/ui/PartyGrid.h"
#include "tutorial/pvp/MultiplayerFirstFightTutorialReferences.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateTransition.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Game {

namespace {
Platform::GameObject* AddEntryChild(Platform::GameObject& parent, const std::string& name) {
    Platform::GameObject* child = Platform::GameObject::Create(name);
    child->GetTransform().SetParent(&parent.GetTransform(), false);
    return child;
}

Platform::UI::Label* LabelOn(Platform::GameObject& parent, const std::string& name) { return AddEntryChild(parent, name)->AddComponent<Platform::UI::Label>(); }

Platform::GameObject* Button(Platform::GameObject& parent, const std::string& name) {
    Platform::GameObject* button = AddEntryChild(parent, name);
    button->AddComponent<Platform::UI::TouchArea>();
    button->AddComponent<UI::UIButtonEnhanced>();
    return button;
}

Localization::LabelGroup* TwoLabels(Platform::GameObject& parent, const std::string& name) {
    Platform::GameObject* object = AddEntryChild(parent, name);
    auto* group = object->AddComponent<Localization::LabelGroup>();
    // The outline copy first, the main text above it.
    group->Labels = {LabelOn(*object, name + "Outline"), LabelOn(*object, name + "Main")};
    return group;
}

Platform::UI::Grid* GridOn(Platform::GameObject& parent, const std::string& name, float cellWidth, float cellHeight) {
    auto* grid = AddEntryChild(parent, name)->AddComponent<Platform::UI::Grid>();
    grid->CellWidth = cellWidth;
    grid->CellHeight = cellHeight;
    return grid;
}

// A minion card: its frame, icon, archetype and league skulls.
Platform::GameObject* MinionCard(Platform::GameObject& parent) {
    Platform::GameObject* card = AddEntryChild(parent, "ChooseMinionCard");
    auto* renderer = card->AddComponent<Multiplayer::MinionRenderer>();
    renderer->Background = card->AddComponent<Platform::UI::Sprite>();
    renderer->Sprite = AddEntryChild(*card, "MinionIcon")->AddComponent<Platform::UI::Sprite>();
    renderer->Archetype = AddEntryChild(*card, "MinionArchetype")->AddComponent<Platform::UI::Sprite>();
    renderer->SkullsGrid = GridOn(*card, "MinionSkulls", 55.5f, 40.0f);
    Platform::GameObject* skull = AddEntryChild(*renderer->SkullsGrid->GetGameObject(), "MinionSkull");
    skull->AddComponent<Platform::UI::Sprite>()->SpriteName = "Icon-Skull";
    skull->SetActive(false);
    renderer->SkullTemplate = skull;
    card->SetActive(false);
    return card;
}

// One line-up entry: where its card goes and its info block, whose statistic and skill widgets are
// made from the templates below it.
Platform::GameObject* LineUpEntry(Platform::GameObject& parent, const std::string& name) {
    Platform::GameObject* object = AddEntryChild(parent, name + "EntryTemplate");
    auto* entry = object->AddComponent<Multiplayer::ChooseTeamMinion>();
    entry->MinionParent = &AddEntryChild(*object, name + "EntryCard")->GetTransform();
    entry->Background = AddEntryChild(*object, name + "EntryBackground");
    entry->Background->AddComponent<Platform::UI::Sprite>();
    Multiplayer::GUI::MinionInfoReferences& info = entry->MinionInfoReferences;
    info.MinionName = TwoLabels(*object, name + "EntryName");
    info.ArchetypeName = LabelOn(*object, name + "EntryArchetype");
    info.PassiveSkillCount = 2;
    info.ActiveSkillCount = 4;
    info.PassiveSkillSize = 0.6f;
    info.ActiveSkillSize = 0.6f;
    info.UseDarkSprites = true;
    info.TooltipOffset = Platform::Vector3(0.0f, 80.0f, 0.0f);
    Platform::GameObject* buff = AddEntryChild(*object, name + "EntryBuff");
    auto* buffUI = buff->AddComponent<Multiplayer::GUI::BuffUI>();
    buffUI->AttributeIcon = AddEntryChild(*buff, name + "EntryBuffAttribute")->AddComponent<Platform::UI::Sprite>();
    buffUI->ArchetypeIcon = AddEntryChild(*buff, name + "EntryBuffArchetype")->AddComponent<Platform::UI::Sprite>();
    buffUI->Value = TwoLabels(*buff, name + "EntryBuffValue");
    info.BuffUI = buffUI;
    info.Stats = {POCO::Multiplayer::MinionStat::HEALTH, POCO::Multiplayer::MinionStat::ATTACK, POCO::Multiplayer::MinionStat::SPEED,
                  POCO::Multiplayer::MinionStat::CRITICAL};
    info.StatsContainer = GridOn(*object, name + "EntryStats", 90.0f, 40.0f);
    Platform::GameObject* stat = AddEntryChild(*object, name + "EntryStat");
    auto* statUI = stat->AddComponent<Multiplayer::GUI::StatUI>();
    statUI->Icon = AddEntryChild(*stat, name + "EntryStatIcon")->AddComponent<Platform::UI::Sprite>();
    statUI->Value = TwoLabels(*stat, name + "EntryStatValue");
    stat->SetActive(false);
    info.StatPrefab = stat;
    info.PassiveSkillsContainer = GridOn(*object, name + "EntryPassives", 70.0f, 70.0f);
    info.ActiveSkillsContainer = GridOn(*object, name + "EntryActives", 70.0f, 70.0f);
    Platform::GameObject* skill = Button(*object, name + "EntrySkill");
    auto* skillUI = skill->AddComponent<Multiplayer::GUI::MinionSkillUI>();
    skillUI->Icon = skill->AddComponent<Platform::UI::Sprite>();
    skillUI->Button = skill->GetComponent<UI::UIButtonEnhanced>();
    skill->GetComponent<UI::UIButtonEnhanced>()->LongClick = true;
    skill->SetActive(false);
    info.SkillPrefab = skill;
    object->SetActive(false);
    return object;
}

// The layer the choice screen's models draw on, from the project's layer names (read from the
// content's engine settings when nobody has named them yet: the arena may be the first scene that
// needs them).
int ModelLayer() {
    const char* name = Multiplayer::MultiplayerGameplayChooseScreen::UI_3D_LAYER_NAME;
    int layer = Platform::LayerMask::NameToLayer(name);
    if (layer >= 0) return layer;
    if (auto table = Platform::AssetLoader::ReadJson("engine", "layers")) Platform::LayerMask::LoadTable(table.Asset->dump());
    layer = Platform::LayerMask::NameToLayer(name);
    if (layer < 0) Platform::Debug::LogError("ArenaMatchEntry: the project's layers name no \"" + std::string(name) + "\"");
    return layer;
}

Multiplayer::ChooseTeamMinionGrid* LineUp(Platform::GameObject& parent, const std::string& name) {
    Platform::GameObject* object = AddEntryChild(parent, name);
    // The column is a widget anchored to the screen (a tall screen moves its anchor in).
    object->AddComponent<Platform::UI::Widget>();
    auto* grid = object->AddComponent<Multiplayer::ChooseTeamMinionGrid>();
    grid->Background = AddEntryChild(*object, name + "Background")->AddComponent<Platform::UI::Sprite>();
    Platform::GameObject* badge = AddEntryChild(*object, name + "League");
    auto* holder = badge->AddComponent<Multiplayer::GUI::LeagueIconHolder>();
    holder->LeagueTierLabel = TwoLabels(*badge, name + "LeagueTier");
    holder->LeagueIconTexture = AddEntryChild(*badge, name + "LeagueIcon")->AddComponent<Platform::UI::Texture>();
    grid->LeagueIconHolder = holder;
    grid->PrestigeContainer = AddEntryChild(*object, name + "Prestige");
    grid->PrestigeLabel = TwoLabels(*grid->PrestigeContainer.Get(), name + "PrestigeLabel");
    grid->Grid = GridOn(*object, name + "Entries", 400.0f, 150.0f);
    grid->ChooseTeamMinionTemplate = LineUpEntry(*object, name);
    return grid;
}
}  // namespace

namespace {
// The content's references of the mode's tutorials ("scenes/arena/MultiplayerFirstFightTutorialReferences"),
// placed on the scene state and pointed at the buttons built here; without them they are made here,
// so that the tutorials still find the choice screen's buttons.
Tutorials::MultiplayerFirstFightTutorialReferences* FirstFightReferences(Platform::GameObject& sceneState) {
    using References = Tutorials::MultiplayerFirstFightTutorialReferences;
    auto authored = Platform::SceneTemplate::Load("scenes/arena", "MultiplayerFirstFightTutorialReferences");
    Platform::GameObject* placed = authored ? authored.Asset->Instantiate() : nullptr;
    if (auto* references = placed != nullptr ? placed->GetComponent<References>() : nullptr) {
        placed->SetName("MultiplayerFirstFightTutorialReferences");
        placed->GetTransform().SetParent(&sceneState.GetTransform(), false);
        return references;
    }
    Platform::Debug::LogError("ArenaMatchEntry: " + (authored ? std::string("the first fight's tutorial references lack their component") : authored.Error));
    if (placed != nullptr) Platform::Object::Destroy(placed);
    return AddEntryChild(sceneState, "MultiplayerFirstFightTutorialReferences")->AddComponent<References>();
}
}  // namespace

void ArenaMatchEntry::Build(Platform::GameObject& sceneState, UI::CVUIState& root) {
    root.Panel = AddEntryChild(sceneState, "MatchEntry")->AddComponent<Multiplayer::InitialGameplayPanel>();
    // The mode's state of the battle scene: it holds the choice screen.
    Platform::GameObject* lair = AddEntryChild(sceneState, "Multiplayer_LairState");
    auto* lairState = lair->AddComponent<UI::CVUIState>();
    lairState->Type = UI::CVUIPanelType::Multiplayer_LairState;
    lairState->Panel = lair->AddComponent<Multiplayer::MultiplayerEmptyPanel>();
    Platform::GameObject* choose = AddEntryChild(*lair, "Multiplayer_ChooseTeamState");
    auto* chooseState = choose->AddComponent<UI::CVUIState>();
    chooseState->Type = UI::CVUIPanelType::Multiplayer_ChooseTeamState;
    auto* screen = choose->AddComponent<Multiplayer::MultiplayerGameplayChooseScreen>();
    chooseState->Panel = screen;
    lairState->SubStateList = {UI::CVUIStateTransition{chooseState}};
    // The backdrop first, under everything; the rows the hand-over slides away: the names on top, the
    // teams' health beneath them, the fight and the skip at the bottom.
    screen->Background = AddEntryChild(*choose, "ChooseBackground")->AddComponent<Platform::UI::Sprite>();
    Platform::GameObject* top = AddEntryChild(*choose, "ChooseTop");
    Platform::GameObject* lifeBars = AddEntryChild(*choose, "ChooseLifeBars");
    Platform::GameObject* bottom = AddEntryChild(*choose, "ChooseBottom");
    screen->TopContainer = &top->GetTransform();
    screen->LifeBarContainer = &lifeBars->GetTransform();
    screen->BottomContainer = &bottom->GetTransform();
    screen->PlayButton = Button(*bottom, PlayButtonName);
    Platform::GameObject* skip = Button(*bottom, SkipButtonName);
    screen->SkipButton = skip;
    screen->SkipPrice = LabelOn(*skip, "ChooseSkipPrice");
    screen->AllyNameLabel = LabelOn(*top, "ChooseAllyName");
    screen->OpponentNameLabel = LabelOn(*top, "ChooseOpponentName");
    screen->AllyHealthLabel = LabelOn(*lifeBars, "ChooseAllyHealth");
    screen->OpponentHealthLabel = LabelOn(*lifeBars, "ChooseOpponentHealth");
    for (auto [name, bar] : {std::pair{"ChooseLeftLifeBar", &screen->LeftLifeBar}, std::pair{"ChooseRightLifeBar", &screen->RightLifeBar}}) {
        Platform::GameObject* object = AddEntryChild(*lifeBars, name);
        auto* life = object->AddComponent<Multiplayer::LifeBar>();
        life->LifeSprite = AddEntryChild(*object, std::string(name) + "Life")->AddComponent<Platform::UI::Sprite>();
        life->DamageSprite = AddEntryChild(*object, std::string(name) + "Damage")->AddComponent<Platform::UI::Sprite>();
        *bar = life;
    }
    screen->RightLifeBar->SetInvert(true);
    screen->PartyUI = LineUp(*choose, "ChooseAllies");
    screen->OpponentUI = LineUp(*choose, "ChooseOpponents");
    screen->AlliesParty = &screen->PartyUI->GetGameObject()->GetTransform();
    screen->OpponentsParty = &screen->OpponentUI->GetGameObject()->GetTransform();
    screen->ModelPoolParent = &Platform::GameObject::Create("ChooseModels")->GetTransform();
    screen->MinionRendererTemplate = MinionCard(*choose);
    // The tapped card's mark, and the ring under its minion's model, drawn by the model camera.
    Platform::GameObject* mark = AddEntryChild(*choose, "ChooseSelectedSprite");
    mark->AddComponent<Platform::UI::Sprite>()->SpriteName = SelectedSpriteName;
    mark->SetActive(false);
    screen->SelectedSprite = &mark->GetTransform();
    Platform::GameObject* ring = AddEntryChild(*choose, "ChooseSelectedParticle");
    ring->AddComponent<Platform::ParticleSystem>();
    const int modelLayer = ModelLayer();
    if (modelLayer >= 0) ring->SetLayer(modelLayer);
    ring->SetActive(false);
    screen->SelectedParticle = &ring->GetTransform();
    // The marker effects' blueprints, one a side, the screen's own copies lent under the models.
    for (auto [name, blueprint] : {std::pair{"ChooseAllyMarker", &screen->AllyParticleTemplate}, std::pair{"ChooseOpponentMarker", &screen->OpponentParticleTemplate}}) {
        Platform::GameObject* marker = AddEntryChild(*choose, name);
        marker->AddComponent<Platform::ParticleSystem>();
        marker->SetActive(false);
        *blueprint = marker;
    }
    // The models' own camera, drawing only their layer; it waits below the interface until the
    // screen has opened.
    Platform::GameObject* modelCamera = AddEntryChild(*choose, "Camera3D");
    auto* camera3D = modelCamera->AddComponent<Platform::Camera>();
    camera3D->cullingMask = modelLayer >= 0 ? 1 << modelLayer : 0;
    camera3D->depth = -1;
    screen->Camera3D = camera3D;
    Platform::GameObject* slots = AddEntryChild(*choose, "ChooseSlots");
    auto* party = slots->AddComponent<Multiplayer::PartyGrid>();
    party->SelectPartyGrid = &slots->GetTransform();
    Platform::GameObject* blueprint = Button(*slots, "PartyButtonTemplate");
    auto* index = blueprint->AddComponent<Multiplayer::IndexButton>();
    index->Button = blueprint->GetComponent<UI::UIButtonEnhanced>();
    index->Background = blueprint->AddComponent<Platform::UI::Sprite>();
    index->Label = LabelOn(*blueprint, "PartyButtonNumber");
    blueprint->SetActive(false);
    party->PartyButtonTemplate = blueprint;
    screen->Party = party;
    screen->SlotChooser = &slots->GetTransform();
    // The mode's tutorials watch the choice screen's fight and skip through it.
    auto* tutorial = FirstFightReferences(sceneState);
    tutorial->ChooseFightButton = screen->PlayButton->GetComponent<UI::UIButtonEnhanced>();
    tutorial->ChooseSkipButton = skip->GetComponent<UI::UIButtonEnhanced>();
    choose->SetActive(false);
    lair->SetActive(false);
    // The battle's state follows the mode's: the hand-over opens it on the scene state.
    root.SubStateList.insert(root.SubStateList.begin() + 1, UI::CVUIStateTransition{lairState});
}

}  // namespace Corvane::Game
